/*
 * Plays the tutorial animation while its panel is open and stops it on exit, raising and lowering
 * the world cover with it. The animator is looked up on demand and then kept, so entering, exiting
 * and the scene-bound methods work whether or not Start has run.
 */
#include "game/core/panels/XinShouJiaoCheng_Panel.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"

void XinShouJiaoCheng_Panel::Reflect(engine::TypeBuilder<XinShouJiaoCheng_Panel>& type) {
    type.Base<CanvasGroupPanel>()
        .Field("Close_Bt", &XinShouJiaoCheng_Panel::Close_Bt)
        .Field("FirstPlayXinShouAnied", &XinShouJiaoCheng_Panel::FirstPlayXinShouAnied)
        .Method("PlayAni", &XinShouJiaoCheng_Panel::PlayAni)
        .Method("StopAni", &XinShouJiaoCheng_Panel::StopAni)
        .Method("PushPanel", &XinShouJiaoCheng_Panel::PushPanel);
}

namespace {
void SetWorldCover(bool on) {
    GameFacade* facade = GameFacade::Instance();
    if (facade && facade->ZZ) facade->ZZ->SetActive(on);
}
}  // namespace

void XinShouJiaoCheng_Panel::FindAnimator() {
    // Only the first child is searched. A failed search leaves animator_ empty, so the next call
    // tries again.
    if (!animator_ && transform()->childCount() > 0)
        animator_ = transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>();
}

void XinShouJiaoCheng_Panel::Start() {
    CanvasGroupPanel::Start();
    FindAnimator();
    if (!Close_Bt) return;
    engine::Ref<XinShouJiaoCheng_Panel> self(this);
    Close_Bt->onClick.AddListener([self] {
        if (self) self->OnClickClose_Bt();
    });
}

void XinShouJiaoCheng_Panel::OnEnter() {
    CanvasGroupPanel::OnEnter();
    // Raised on the first entry too; the matching OnExit lowers it.
    SetWorldCover(true);
    if (mFirstPush) {
        mFirstPush = false;
    } else {
        PlayAni();
    }
}

void XinShouJiaoCheng_Panel::OnExit() {
    CanvasGroupPanel::OnExit();
    StopAni();
    SetWorldCover(false);
}

void XinShouJiaoCheng_Panel::PlayAni() {
    FindAnimator();
    if (!animator_) return;
    // StopAni leaves the animator disabled, so it has to be enabled again before playing.
    animator_->set_enabled(true);
    animator_->Play("xinShouJiaoCheng", -1, 0);
}

void XinShouJiaoCheng_Panel::StopAni() {
    FindAnimator();
    if (animator_) animator_->set_enabled(false);
}

void XinShouJiaoCheng_Panel::OnClickClose_Bt() {
    UIManager::Instance().PopPanel();
    PlayBtAudioSound();
}

// Opens the tutorial through UIManager by its type, so the panel goes onto the stack that
// OnClickClose_Bt later pops.
void XinShouJiaoCheng_Panel::PushPanel() {
    UIManager::Instance().PushPanel(UIPanelType::XinShouJiaoCheng_Panel);
    PlayBtAudioSound();
}
