// XinShouJiaoCheng_Panel: the beginner tutorial, an animation over the level under the world
// cover. It opens by itself on the first level entry of an install (the facade's LoadLevel) and
// from a help button (PushPanel); its close button pops it. The registration pass's entry only
// consumes mFirstPush.
#pragma once

#include "game/core/CanvasGroupPanel.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

class XinShouJiaoCheng_Panel : public CanvasGroupPanel {
public:
    engine::Ref<engine::Button> Close_Bt;
    bool FirstPlayXinShouAnied = false;

    void OnEnter() override;
    void OnExit() override;
    void PlayAni();
    void StopAni();
    void PushPanel();

    engine::Animator* animator() const { return animator_.get(); }

    static void Reflect(engine::TypeBuilder<XinShouJiaoCheng_Panel>& type);

protected:
    void Start() override;

private:
    void OnClickClose_Bt();
    void FindAnimator();

    engine::Ref<engine::Animator> animator_;
    bool mFirstPush = true;
};
