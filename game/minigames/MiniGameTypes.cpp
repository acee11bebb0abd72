// Registration of the mini-games, enumerations first.
#include "game/minigames/MiniGameTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/carousel/ItemPosData.h"
#include "game/minigames/carousel/ZZV_RotationDiagram2D.h"
#include "game/minigames/carousel/ZZV_RotationDiagramItem.h"
#include "game/minigames/furniture/GzOrCtClickComponent.h"
#include "game/minigames/levelhelpers/Level11Mgr.h"
#include "game/minigames/levelhelpers/RandomChildPicker.h"
#include "game/minigames/scrolling/BGMove.h"
#include "game/minigames/scrolling/UiBGMove.h"
#include "game/minigames/slotmachine/LaoHuJiComponent.h"
#include "game/minigames/slotmachine/TuXing.h"

namespace game {

void RegisterMiniGameTypes() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterEnum<TxType>("TxType",
                                       {{"Null", 0}, {"One", 1}, {"Two", 2}, {"Three", 3}, {"All", 4}});
    TypeRegistry::RegisterEnum<JiaJuType>(
        "JiaJuType", {{"Gz", 0}, {"ChouTi", 1}, {"ChuangLian", 2}, {"BingXiang", 3}, {"Delete", 4}});
    TypeRegistry::RegisterEnum<MenBoxCountType>("MenBoxCountType", {{"ShuangKai", 0}, {"DanKai", 1}});

    TypeRegistry::Register<TuXing>("TuXing");
    TypeRegistry::Register<LaoHuJiComponent>("LaoHuJiComponent");
    TypeRegistry::Register<GzOrCtClickComponent>("GzOrCtClickComponent");
    TypeRegistry::Register<ItemPosData>("ItemPosData");
    TypeRegistry::Register<RD_ItemData>("RD_ItemData");
    TypeRegistry::Register<ZZV_RotationDiagramItem>("ZZV_RotationDiagramItem");
    TypeRegistry::Register<ZZV_RotationDiagram2D>("ZZV_RotationDiagram2D");
    TypeRegistry::Register<BGMove>("BGMove");
    TypeRegistry::Register<UiBGMove>("UiBGMove");
    TypeRegistry::Register<Level11Mgr>("Level11Mgr");
    TypeRegistry::Register<RandomChildPicker>("RandomChildPicker");
}

}  // namespace game
