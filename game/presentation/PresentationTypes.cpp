// The presentation services' registered types.
#include "game/presentation/PresentationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/LocalizedText.h"
#include "game/presentation/ScreenMgr.h"
#include "game/presentation/SetLocalUiCanvasMatch.h"
#include "game/presentation/UILocalizedConfig.h"
#include "game/presentation/ZVLayoutSafeArea.h"

namespace game {

void RegisterPresentationTypes() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterEnum<ScreenAdaptationEnum>("ScreenAdaptationEnum",
                                                     {{"FixHeight", 0}, {"FixWidth", 1}});
    TypeRegistry::Register<ScreenMgr>("ScreenMgr");
    TypeRegistry::Register<ZVLayoutSafeArea>("ZVLayoutSafeArea");
    TypeRegistry::Register<SetLocalUiCanvasMatch>("SetLocalUiCanvasMatch");
    TypeRegistry::Register<UILocalizedConfig>("UILocalizedConfig");
    TypeRegistry::Register<LocalizedText>("LocalizedText");
}

}  // namespace game
