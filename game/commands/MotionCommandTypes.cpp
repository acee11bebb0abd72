// Registration of the transform and motion commands, enumerations first.
#include "game/commands/MotionCommandTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/commands/AxisEnum.h"
#include "game/commands/ChangeTransform.h"
#include "game/commands/CircleMove.h"
#include "game/commands/ColorToByCustom.h"
#include "game/commands/FloatVarToV3.h"
#include "game/commands/GetPosValue.h"
#include "game/commands/MoveToByCustom.h"
#include "game/commands/MoveToBySpeed.h"
#include "game/commands/RadomPos.h"
#include "game/commands/RandomMove.h"
#include "game/commands/RotateBy.h"
#include "game/commands/ScreenProperty.h"

namespace game {

void RegisterMotionCommandTypes() {
    using engine::TypeRegistry;
    // The numbers are written by hand and must equal the enumerators' values, as World 0 and Self
    // 1 do for Space in RotateBy.h. A new enumerator needs an entry here too.
    TypeRegistry::RegisterEnum<AxisEnum>("AxisEnum", {{"X", 0}, {"Y", 1}, {"Z", 2}});
    TypeRegistry::RegisterEnum<Space>("Space", {{"World", 0}, {"Self", 1}});
    ScreenProperty::RegisterEnums();

    // These strings are the "type" values that level templates use, so changing one breaks the
    // content that names it, odd spellings such as RadomPos included. They are separate from the
    // titles given to CommandInfo: MoveToBySpeed is registered under that name but titled "Move To
    // BySpeed".
    TypeRegistry::Register<MoveToByCustom>("MoveToByCustom");
    TypeRegistry::Register<MoveToBySpeed>("MoveToBySpeed");
    TypeRegistry::Register<RotateBy>("RotateBy");
    TypeRegistry::Register<RandomMove>("RandomMove");
    TypeRegistry::Register<ColorToByCustom>("ColorToByCustom");

    TypeRegistry::Register<ChangeTransform>("ChangeTransform");
    TypeRegistry::Register<RadomPos>("RadomPos");
    TypeRegistry::Register<RadomV3>("RadomV3");
    TypeRegistry::Register<FloatVarToV3>("FloatVarToV3");
    TypeRegistry::Register<GetPosValue>("GetPosValue");
    TypeRegistry::Register<ScreenProperty>("ScreenProperty");
    TypeRegistry::Register<CircleMove>("CircleMove");
}

}  // namespace game
