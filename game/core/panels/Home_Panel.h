// Home_Panel: the home screen, the only panel on the stack after start-up. Its start button leads
// to the level select (unless the opening animation is due); coming back to it later removes any
// level left in the scene. The first entry, made by the start-up's registration pass, only
// consumes firestPush. The opening is due when "_FirstPlayOpeningAni" is 1 and the scene has an
// opening animation: without one nothing would ever take the screen over, so the home screen
// stays and its start button works.
#pragma once

#include <memory>

#include "game/core/CanvasGroupPanel.h"

namespace engine {
class Button;
class Prefab;
}  // namespace engine

class Home_Panel : public CanvasGroupPanel {
public:
    engine::Ref<engine::GameObject> OpeningAni;
    bool firestPush = true;
    engine::Ref<engine::Button> Start_Bt;
    engine::Ref<engine::GameObject> HomeAni_empty;

    void OnEnter() override;
    void OnExit() override;
    // Hides the home screen (without popping it), moves the camera to the opening's place and puts
    // a copy of the opening animation at the origin. Without an opening animation it does nothing
    // (logged) rather than leave a blank screen.
    void PlayOpenigAni();

    static void Reflect(engine::TypeBuilder<Home_Panel>& type);

protected:
    void Start() override;

private:
    void FirsrtPlayOpeningAni();
    void OnStart_BtChange();
    void OnClickStartBtn();
    bool OpeningDue();

    bool warnedNoOpening_ = false;
};
