/*
 * Gives the type registry the names under which the reward enum, the two hint records, the answer
 * page's component, the hint mall and the hint manager can be found.
 */
#include "game/hints/HintTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/hints/AnswerTip.h"
#include "game/hints/AnswerTipEvent.h"
#include "game/hints/RewardType.h"
#include "game/hints/TextTip.h"
#include "game/hints/TiShi_Mall_Panel.h"
#include "game/hints/TipMgr.h"

void RegisterHintTypes() {
    using engine::TypeRegistry;
    // The numbers repeat the values in RewardType.h by hand, so the two lists have to change
    // together.
    TypeRegistry::RegisterEnum<RewardType>("RewardType",
                                           {{"TextTip", 0}, {"AnwserTip", 1}, {"OpenTishiPanel", 2}});
    TypeRegistry::Register<TextTip>("TextTip");
    TypeRegistry::Register<AnswerTip>("AnswerTip");
    TypeRegistry::Register<AnswerTipEvent>("AnswerTipEvent");
    TypeRegistry::Register<TiShi_Mall_Panel>("TiShi_Mall_Panel");
    TypeRegistry::Register<TipMgr>("TipMgr");
}
