// Registration of the mini-games, enumerations first.
#include "game/minigames/MiniGameTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/carousel/ItemPosData.h"
#include "game/minigames/carousel/ZZV_RotationDiagram2D.h"
#include "game/minigames/carousel/ZZV_RotationDiagramItem.h"
#include "game/minigames/dodging/AvoidObstaclesComponet.h"
#include "game/minigames/dodging/ObstacleBase.h"
#include "game/minigames/dodging/Obstacle_Horizontal.h"
#include "game/minigames/dodging/Obstacle_Slant.h"
#include "game/minigames/dodging/Obstacle_Vertical.h"
#include "game/minigames/furniture/GzOrCtClickComponent.h"
#include "game/minigames/levelhelpers/Level11Mgr.h"
#include "game/minigames/levelhelpers/RandomChildPicker.h"
#include "game/minigames/planeshooter/Bullet.h"
#include "game/minigames/planeshooter/DaFeiJiComponent.h"
#include "game/minigames/planeshooter/Enemy.h"
#include "game/minigames/protect/BaoHuGameComponet.h"
#include "game/minigames/protect/Brid_Bullet.h"
#include "game/minigames/protect/Gq_Bullet.h"
#include "game/minigames/scrolling/BGMove.h"
#include "game/minigames/scrolling/UiBGMove.h"
#include "game/minigames/slotmachine/LaoHuJiComponent.h"
#include "game/minigames/slotmachine/TuXing.h"

namespace game {

// Hands the mini-games' types to the engine's type registry, each under a text name spelled like
// its C++ identifier. The enumerations go in first, then the components together with two plain
// carousel records. Each Register call takes its class as a template argument, which is why the
// headers of those classes are included above. No field lists are kept here; the carousel's
// classes, for example, describe theirs in their own static Reflect. A new type needs both its
// header and a line in this function.
void RegisterMiniGameTypes() {
    using engine::TypeRegistry;
    // The name and number pairs are written out by hand, not derived from the C++ enum, so an
    // enumerator that is added or renumbered there has to be changed here as well. `All` is simply
    // the next number after `Three`, not a bit mask of the others.
    TypeRegistry::RegisterEnum<TxType>("TxType",
                                       {{"Null", 0}, {"One", 1}, {"Two", 2}, {"Three", 3}, {"All", 4}});
    TypeRegistry::RegisterEnum<JiaJuType>(
        "JiaJuType", {{"Gz", 0}, {"ChouTi", 1}, {"ChuangLian", 2}, {"BingXiang", 3}, {"Delete", 4}});
    TypeRegistry::RegisterEnum<MenBoxCountType>("MenBoxCountType", {{"ShuangKai", 0}, {"DanKai", 1}});

    TypeRegistry::RegisterEnum<BulletType>("BulletType", {{"ZiDan", 0}, {"ZhaDan", 1}});
    TypeRegistry::RegisterEnum<ObstaclesType>("ObstaclesType",
                                              {{"ObstacleVer", 0}, {"ObstacleHor", 1}, {"ObstacleSlant", 2}});

    TypeRegistry::Register<TuXing>("TuXing");
    TypeRegistry::Register<LaoHuJiComponent>("LaoHuJiComponent");
    TypeRegistry::Register<GzOrCtClickComponent>("GzOrCtClickComponent");
    // ItemPosData and RD_ItemData are plain structs, not behaviours. ItemPosData is the element
    // type of the carousel's reflected `_posData` field and is registered ahead of the carousel.
    TypeRegistry::Register<ItemPosData>("ItemPosData");
    TypeRegistry::Register<RD_ItemData>("RD_ItemData");
    TypeRegistry::Register<ZZV_RotationDiagramItem>("ZZV_RotationDiagramItem");
    TypeRegistry::Register<ZZV_RotationDiagram2D>("ZZV_RotationDiagram2D");
    TypeRegistry::Register<BGMove>("BGMove");
    TypeRegistry::Register<UiBGMove>("UiBGMove");
    TypeRegistry::Register<Level11Mgr>("Level11Mgr");
    TypeRegistry::Register<RandomChildPicker>("RandomChildPicker");
    TypeRegistry::Register<DaFeiJiComponent>("DaFeiJiComponent");
    TypeRegistry::Register<Bullet>("Bullet");
    TypeRegistry::Register<Enemy>("Enemy");
    TypeRegistry::Register<BaoHuGameComponet>("BaoHuGameComponet");
    TypeRegistry::Register<Brid_Bullet>("Brid_Bullet");
    TypeRegistry::Register<Gq_Bullet>("Gq_Bullet");
    TypeRegistry::Register<AvoidObstaclesComponet>("AvoidObstaclesComponet");
    // The dodging launcher asks its templates and their copies for an ObstacleBase component; a
    // template without one is left out of its pool.
    TypeRegistry::Register<ObstacleBase>("ObstacleBase");
    TypeRegistry::Register<Obstacle_Vertical>("Obstacle_Vertical");
    TypeRegistry::Register<Obstacle_Horizontal>("Obstacle_Horizontal");
    TypeRegistry::Register<Obstacle_Slant>("Obstacle_Slant");
}

}  // namespace game
