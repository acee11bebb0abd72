// The preferences file as the game reads it at start: any bytes load (a damaged file is moved
// aside and the store starts empty), and what the store then writes loads back to the same file.
#include "engine/platform/PrefsStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = fuzz::FreshScratch();
    const std::filesystem::path file = folder / "prefs.json";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    const engine::PrefsStore store(file);
    const std::string written = store.Serialize();
    const std::filesystem::path copy = folder / "again.json";
    fuzz::WriteFile(copy, written);
    const engine::PrefsStore again(copy);
    fuzz::Check(again.Serialize() == written, "what the store writes loads back the same");
    return 0;
}
