// The presentation services' registered types.
#include "game/presentation/PresentationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/AnimatorOverCall.h"
#include "game/presentation/ClickAnim.h"
#include "game/presentation/ContinueClickDownEventTrigger.h"
#include "game/presentation/HitSecondTimeEvent.h"
#include "game/presentation/HoldRing.h"
#include "game/presentation/LocalizedText.h"
#include "game/presentation/LongPressOrClickEventTrigger.h"
#include "game/presentation/PlaySoundByAni.h"
#include "game/presentation/ScreenMgr.h"
#include "game/presentation/SetLocalUiCanvasMatch.h"
#include "game/presentation/UILocalizedConfig.h"
#include "game/presentation/VisibilityAtStart.h"
#include "game/presentation/ZVButtonScale.h"
#include "game/presentation/ZVLayoutSafeArea.h"
#include "game/presentation/ZVUIFlippable.h"
#include "game/presentation/ZZV_CircleImage.h"
#include "game/presentation/ZZV_ImgOnlyRay.h"
#include "game/presentation/ZZV_UIPolygon.h"

namespace game {

// Each type is entered under a string written out by hand, so renaming a class does not change its
// registered name, and changing a string breaks whatever looks the type up by the old one. A new
// type needs its header included above and a line here. Fields and methods are not listed here:
// HoldRing and PlaySoundByAni, for example, describe theirs in their own Reflect.
void RegisterPresentationTypes() {
    using engine::TypeRegistry;
    // Pairs each label with its number as a literal, so this list does not follow the enum by
    // itself: reordering or adding enumerators means changing it as well.
    TypeRegistry::RegisterEnum<ScreenAdaptationEnum>("ScreenAdaptationEnum",
                                                     {{"FixHeight", 0}, {"FixWidth", 1}});
    TypeRegistry::Register<ScreenMgr>("ScreenMgr");
    TypeRegistry::Register<ZVLayoutSafeArea>("ZVLayoutSafeArea");
    TypeRegistry::Register<SetLocalUiCanvasMatch>("SetLocalUiCanvasMatch");
    TypeRegistry::Register<UILocalizedConfig>("UILocalizedConfig");
    // Registered without its namespace: the class is game::LocalizedText, the name only
    // "LocalizedText".
    TypeRegistry::Register<LocalizedText>("LocalizedText");
    TypeRegistry::Register<ClickAnim>("ClickAnim");
    TypeRegistry::Register<AnimatorOverCall>("AnimatorOverCall");
    TypeRegistry::Register<PlaySoundByAni>("PlaySoundByAni");
    TypeRegistry::Register<ContinueClickDownEventTrigger>("ContinueClickDownEventTrigger");
    TypeRegistry::Register<LongPressOrClickEventTrigger>("LongPressOrClickEventTrigger");
    TypeRegistry::Register<HitSecondTimeEvent>("HitSecondTimeEvent");
    TypeRegistry::Register<HoldRing>("HoldRing");
    TypeRegistry::Register<ZVButtonScale>("ZVButtonScale");
    TypeRegistry::Register<ZVUIFlippable>("ZVUIFlippable");
    TypeRegistry::Register<ZZV_CircleImage>("ZZV_CircleImage");
    TypeRegistry::Register<ZZV_UIPolygon>("ZZV_UIPolygon");
    TypeRegistry::Register<ZZV_ImgOnlyRay>("ZZV_ImgOnlyRay");
    // These last three have no include named after them; their declarations come in through the
    // headers above.
    TypeRegistry::Register<HideObjectScript>("HideObjectScript");
    TypeRegistry::Register<ShowObjectScript>("ShowObjectScript");
    TypeRegistry::Register<HideRaycastScript>("HideRaycastScript");
}

}  // namespace game
