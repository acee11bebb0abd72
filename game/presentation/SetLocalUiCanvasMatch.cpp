// Matching a level's canvas to the main one; see SetLocalUiCanvasMatch.h.
#include "game/presentation/SetLocalUiCanvasMatch.h"

#include "engine/core/Core.h"
#include "engine/platform/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/ScreenMgr.h"

namespace game {

// The two halves are independent: a missing Canvas only warns and the match is still copied, while
// a missing scaler or ScreenMgr ends the method.
void SetLocalUiCanvasMatch::Start() {
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        canvas->worldCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    } else {
        engine::Debug::LogWarning(
            engine::Str("SetLocalUiCanvasMatch on \"", gameObject()->name(), "\": no Canvas on the object"));
    }
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Debug::LogWarning(engine::Str("SetLocalUiCanvasMatch on \"", gameObject()->name(),
                                              "\": no CanvasScaler on the object"));
        return;
    }
    if (!ScreenMgr::Instance) {
        engine::Debug::LogWarning(engine::Str("SetLocalUiCanvasMatch on \"", gameObject()->name(),
                                              "\": there is no ScreenMgr; the canvas keeps its own match"));
        return;
    }
    // Copied once, so ScreenMgr must have adapted by now; its Awake sets Instance and adapts
    // together. A later ScreenAdapte does not reach this canvas. Asking for the match, rather than
    // working it out again, keeps both canvases scaling by the same side.
    scaler->matchWidthOrHeight = ScreenMgr::Instance->GetMatchWidthOrHeight();
}

void SetLocalUiCanvasMatch::Reflect(engine::TypeBuilder<SetLocalUiCanvasMatch>& type) {
    type.Base<engine::Behaviour>();
}

}  // namespace game
