// The table mapper on the records the game reads from tables and saves: the first byte picks the
// record type, the rest is the table's text. Any text maps or is refused with a reason; a table that
// mapped is written as text that maps again to the same text.
#include <string>
#include <vector>

#include "engine/reflect/JsonMapper.h"
#include "fuzz/FuzzSupport.h"
#include "game/achievements/Card.h"
#include "game/core/UIManager.h"
#include "game/hints/AnswerTip.h"
#include "game/hints/TextTip.h"
#include "game/levels/Level.h"
#include "game/sdk/ChannelInfoVo.h"

namespace {

template <typename T>
void MapAndBack(std::string_view text) {
    T records{};
    std::string error;
    if (!engine::JsonMapper::FromJson(text, &records, &error)) {
        fuzz::Check(!error.empty(), "a refused table says why");
        return;
    }
    const std::string written = engine::JsonMapper::ToJson(records);
    T again{};
    fuzz::Check(engine::JsonMapper::FromJson(written, &again, &error), "a written table maps again");
    fuzz::Check(engine::JsonMapper::ToJson(again) == written, "a written table maps back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::Engine();  // the record types are registered with the engine's types
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 6) {
        case 0:
            MapAndBack<std::vector<Level>>(text);
            break;
        case 1:
            MapAndBack<std::vector<Card>>(text);
            break;
        case 2:
            MapAndBack<std::vector<AnswerTip>>(text);
            break;
        case 3:
            MapAndBack<std::vector<TextTip>>(text);
            break;
        case 4:
            MapAndBack<UIManager::UIPanelTypeJson>(text);
            break;
        case 5:
            MapAndBack<std::vector<ZVChannel::ChannelInfoVo>>(text);
            break;
    }
    return 0;
}
