// The saved tables (levels, cards, both hint tables) as the game loads them at start: the first
// byte picks the table, the rest is the saved copy's bytes. Whatever the copy holds, the shipped
// table plays; the copy left on disk (kept, completed, or replaced after it was moved aside) loads
// again as the same records.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/PlatformServices.h"
#include "fuzz/FuzzSupport.h"
#include "game/achievements/Card.h"
#include "game/core/PersistedTable.h"
#include "game/hints/AnswerTip.h"
#include "game/hints/TextTip.h"
#include "game/levels/Level.h"

namespace {

template <typename Record>
std::string Written(const PersistedTable<Record>& table) {
    std::vector<Record> plain;
    for (const auto& record : table.records()) plain.push_back(*record);
    return engine::JsonMapper::ToJson(plain);
}

template <typename Record>
void LoadSaved(const char* resource, const char* fileName, std::string_view saved) {
    const std::filesystem::path& folder = fuzz::FreshScratch();
    fuzz::Engine().platform().SetPersistentDataPath(folder.string());
    fuzz::WriteFile(folder / (fileName + 1), saved);
    PersistedTable<Record> table(resource, fileName);
    fuzz::Check(table.Load(), "the shipped table plays whatever the saved copy holds");
    fuzz::Check(table.saveable(), "a copy in a writable folder can be saved over");
    fuzz::Check(table.Save(), "the table saves");
    PersistedTable<Record> again(resource, fileName);
    fuzz::Check(again.Load(), "the saved table loads again");
    fuzz::Check(Written(again) == Written(table), "the saved table loads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view saved = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            LoadSaved<Level>("Jsons/Level", "/Level.json", saved);
            break;
        case 1:
            LoadSaved<Card>("Jsons/Card", "/Card.json", saved);
            break;
        case 2:
            LoadSaved<AnswerTip>("Jsons/AnswerTip", "/AnswerTip.json", saved);
            break;
        case 3:
            LoadSaved<TextTip>("Jsons/TextTip", "/TextTip.json", saved);
            break;
    }
    return 0;
}
