// Showing and hiding interface groups from a block.
#include "game/commands/HideOrShowParticleSystem.h"

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "game/commands/MotionCommandTypes.h"
#include "game/core/GameFacade.h"

// Shows or hides an interface object by setting the alpha and raycast blocking of its CanvasGroup;
// the object's active state is not touched. Both failed checks return before Continue, so the
// block waits there.
void HideOrShowParticleSystem::OnEnter() {
    if (!UI) {
        engine::Debug::LogError(Where() + ": no interface object (UI) is set; the block waits here");
        return;
    }
    auto* group = UI->gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) {
        engine::Debug::LogError(UI->gameObject()->name() + "物体CanvasGroup组件为空");
        return;
    }
    if (IsShow) {
        if (UI->gameObject()->name() == "DoorTri") {
            // The block is started before the group becomes visible. Without a facade it is
            // skipped and the group is still shown.
            if (GameFacade* facade = GameFacade::Instance()) facade->BlockStartExecution("KaiMenClip");
        }
        group->alpha = 1;
        group->blocksRaycasts = true;
    } else {
        // The two flags count only when hiding and are independent: NeedRaycasts on with NeedAlpha
        // off leaves an invisible group that still blocks raycasts.
        group->blocksRaycasts = NeedRaycasts;
        group->alpha = NeedAlpha ? 1.0f : 0.0f;
    }
    Continue();
}

std::string HideOrShowParticleSystem::GetSummary() const {
    if (!UI) return "Error: No target UI specified";
    return UI->gameObject()->name() + (IsShow ? " : 显示" : "：隐藏");
}

engine::Color HideOrShowParticleSystem::GetButtonColor() const {
    return game::kCommandColor;
}

void HideOrShowParticleSystem::Reflect(engine::TypeBuilder<HideOrShowParticleSystem>& t) {
    t.Base<engine::Command>()
        .Field("UI", &HideOrShowParticleSystem::UI)
        .Field("IsShow", &HideOrShowParticleSystem::IsShow)
        .Field("NeedAlpha", &HideOrShowParticleSystem::NeedAlpha)
        .Field("NeedRaycasts", &HideOrShowParticleSystem::NeedRaycasts);
    engine::CommandInfo(t, "UI", "HideOrShowParticleSystem", "显示或隐藏UI界面,必须有CanvasGroup组件");
}
