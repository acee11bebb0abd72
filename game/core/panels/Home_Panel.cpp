/*
 * Drives the home screen's showing and hiding, its start button and the hand-over to the opening
 * animation. OpeningDue is the gate both routes share: a click on the start button goes on to the
 * level select only when it is false, and FirsrtPlayOpeningAni goes on to PlayOpenigAni only when
 * it is true. OnStart_BtChange stands apart and only swaps the button's sprites by system
 * language.
 */
#include "game/core/panels/Home_Panel.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/ChineseLanguage.h"
#include "game/core/GameFacade.h"
#include "game/core/TagTool.h"
#include "game/core/UIManager.h"
#include "game/levels/Level_Panel.h"

void Home_Panel::Reflect(engine::TypeBuilder<Home_Panel>& type) {
    type.Base<CanvasGroupPanel>()
        .Field("OpeningAni", &Home_Panel::OpeningAni)
        .Field("Start_Bt", &Home_Panel::Start_Bt)
        .Field("HomeAni_empty", &Home_Panel::HomeAni_empty)
        .Method("PlayOpenigAni", &Home_Panel::PlayOpenigAni)
        .Method("FirsrtPlayOpeningAni", &Home_Panel::FirsrtPlayOpeningAni)
        .Method("OnStart_BtChange", &Home_Panel::OnStart_BtChange);
}

void Home_Panel::Start() {
    CanvasGroupPanel::Start();
    if (!Start_Bt) return;
    engine::Ref<Home_Panel> self(this);
    // The listener tests its reference before the call, so a click does nothing once self is
    // empty.
    Start_Bt->onClick.AddListener([self] {
        if (self) self->OnClickStartBtn();
    });
}

void Home_Panel::OnEnter() {
    CanvasGroupPanel::OnEnter();
    if (firestPush) {
        firestPush = false;
    } else if (GameFacade* facade = GameFacade::Instance()) {
        facade->RemoveLevelGo();
    }
    // OnExit deactivates the object, so each entry, the first included, has to activate it again.
    gameObject()->SetActive(true);
}

void Home_Panel::OnExit() {
    CanvasGroupPanel::OnExit();
    gameObject()->SetActive(false);
}

// Needs both the stored 1 and an animation to play. With the 1 but no animation it answers false,
// so callers carry on as if no opening were wanted.
bool Home_Panel::OpeningDue() {
    if (engine::Prefs::GetInt(TagTool::FirstPlayOpeningAni) != 1) return false;
    if (OpeningAni) return true;
    // This runs on each start click, so the flag keeps the warning to one per panel object.
    if (!warnedNoOpening_) {
        warnedNoOpening_ = true;
        engine::Debug::LogWarning(
            "Home_Panel: \"_FirstPlayOpeningAni\" is 1 but the scene sets no opening animation "
            "(OpeningAni); the home screen stays and its start button opens the level select");
    }
    return false;
}

void Home_Panel::OnClickStartBtn() {
    PlayBtAudioSound();
    // While the opening is due, a click makes its sound and changes no panel.
    if (OpeningDue()) return;
    // The pop comes before the push, so that the level select takes the place of the top panel
    // instead of lying over it.
    UIManager::Instance().PopPanel();
    UIManager::Instance().PushPanel(UIPanelType::Level_Panel);
    GameFacade* facade = GameFacade::Instance();
    if (facade && facade->IsTest) facade->HideBannerAds();
}

void Home_Panel::FirsrtPlayOpeningAni() {
    if (!OpeningDue()) return;
    GameFacade* facade = GameFacade::Instance();
    // Calls the level panel's exit directly, not through UIManager, before the opening takes the
    // screen.
    if (Level_Panel* levelPanel = facade ? facade->LevelPanel() : nullptr) levelPanel->OnExit();
    PlayOpenigAni();
}

void Home_Panel::PlayOpenigAni() {
    if (!OpeningAni) {
        engine::Debug::LogWarning(
            "Home_Panel.PlayOpenigAni: the scene sets no opening animation (OpeningAni)");
        return;
    }
    OnExit();
    if (engine::Camera* camera = engine::Camera::main()) camera->transform()->set_position({0, -0.98f, -10});
    if (engine::GameObject* copy = engine::GameObject::Instantiate(*OpeningAni)) {
        copy->transform()->set_position({0, 0, 0});
        std::string name = copy->name();
        // Removes the 7 characters of the copy's suffix: "Opening(Clone)" becomes "Opening". A
        // name without the suffix stays as it is.
        if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
        copy->set_name(name);
    }
}

void Home_Panel::OnStart_BtChange() {
    if (!Start_Bt) return;
    auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(
        engine::Resources::Load("atlas", TagTool::Res_Atlas_MainAtlas));
    if (!atlas) {
        engine::Debug::LogError(
            engine::Str("Home_Panel: the atlas \"", TagTool::Res_Atlas_MainAtlas, "\" is missing"));
        return;
    }
    // Set only after the atlas has been found, so a missing atlas leaves the button's transition
    // and sprites untouched.
    Start_Bt->transition = engine::Transition::SpriteSwap;
    if (IsChineseSystemLanguage()) {
        Start_Bt->spriteState.highlightedSprite = atlas->GetSprite("vk7_fm_an1_cn");
        Start_Bt->spriteState.pressedSprite = atlas->GetSprite("vk7_fm_an2_cn");
        // The Chinese set has two pictures, so the disabled state shares the pressed one.
        Start_Bt->spriteState.disabledSprite = atlas->GetSprite("vk7_fm_an2_cn");
    } else {
        // For other languages a single picture serves all three states.
        auto sprite = atlas->GetSprite("vk7_fm_an1_en");
        Start_Bt->spriteState.highlightedSprite = sprite;
        Start_Bt->spriteState.pressedSprite = sprite;
        Start_Bt->spriteState.disabledSprite = sprite;
    }
}
