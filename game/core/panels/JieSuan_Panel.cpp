/*
 * Handles the result screen's new-card pop-up and tells TipMgr whether the screen is open.
 * UpdateNewCardData stores the pictures and raises mHasNewCard; the next OnEnter after the first
 * scales the pop-up in, and OnExit shrinks it and lowers the flag. So the card data has to arrive
 * before the entry that is to show it.
 */
#include "game/core/panels/JieSuan_Panel.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/achievements/Achievement_Panel.h"
#include "game/core/GameFacade.h"
#include "game/hints/TipMgr.h"

void JieSuan_Panel::Reflect(engine::TypeBuilder<JieSuan_Panel>& type) {
    type.Base<CanvasGroupPanel>()
        .Field("Result_Img1", &JieSuan_Panel::Result_Img1)
        .Field("Result_Img2", &JieSuan_Panel::Result_Img2)
        .Field("NextStage_Bt", &JieSuan_Panel::NextStage_Bt)
        .Field("ZhuYe_Bt", &JieSuan_Panel::ZhuYe_Bt)
        .Field("ResetLevel_Bt", &JieSuan_Panel::ResetLevel_Bt)
        .Field("New_Card", &JieSuan_Panel::New_Card)
        .Field("New_Card1", &JieSuan_Panel::New_Card1)
        .Field("New_CardName", &JieSuan_Panel::New_CardName);
}

void JieSuan_Panel::Start() {
    CanvasGroupPanel::Start();
    StartRoutine(_Init());
}

engine::Routine JieSuan_Panel::_Init() {
    // The card's click listener is added half a second after Start; until then a click on it does
    // not open the album here.
    co_await engine::Seconds{0.5};
    engine::Button* card = New_Card1 ? New_Card1->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!card) co_return;
    card->onClick.AddListener([] {
        // The facade and the album are looked up at click time, so they need not exist when the
        // listener is added.
        GameFacade* facade = GameFacade::Instance();
        if (Achievement_Panel* album = facade ? facade->AchievementPanel() : nullptr) album->PushPanel();
    });
}

void JieSuan_Panel::OnEnter() {
    CanvasGroupPanel::OnEnter();
    // The first entry stops here: it neither opens the pop-up nor sets IsJieSuan.
    if (mFirstPush) {
        mFirstPush = false;
        return;
    }
    if (mHasNewCard && New_Card) {
        engine::Tween::ScaleTo(New_Card->gameObject(), {1, 1, 0}, engine::TweenOptions().Time(0.3f));
    }
    if (TipMgr* tips = TipMgr::Instance()) tips->IsJieSuan = true;
}

void JieSuan_Panel::OnExit() {
    CanvasGroupPanel::OnExit();
    if (Result_Img2) {
        if (auto* animator = Result_Img2->GetComponent<engine::Animator>()) animator->set_enabled(false);
    }
    if (TipMgr* tips = TipMgr::Instance()) tips->IsJieSuan = false;
    if (mHasNewCard) {
        if (New_Card) {
            // The tween must stop before the scale is reset; one still inside its 0.3 seconds
            // could otherwise enlarge the pop-up again.
            engine::Tween::Stop(New_Card->gameObject());
            New_Card->set_localScale({0, 0, 0});
        }
        // Cleared so that the next result without a new card opens no pop-up.
        mHasNewCard = false;
    }
}

void JieSuan_Panel::UpdateNewCardData(std::shared_ptr<engine::Sprite> s, std::shared_ptr<engine::Sprite> s2) {
    // Raised before the check on New_Card1, so hasNewCard() is true even when there is nowhere to
    // put the pictures.
    mHasNewCard = true;
    if (!New_Card1) return;
    // Gives null for a missing child or one without an Image. With one child, only the picture at
    // index 0 is set and the background is skipped.
    auto imageOfChild = [this](int index) -> engine::Image* {
        return New_Card1->childCount() > index
                   ? New_Card1->GetChild(index)->gameObject()->GetComponent<engine::Image>()
                   : nullptr;
    };
    if (engine::Image* picture = imageOfChild(0)) picture->sprite = std::move(s);
    if (engine::Image* background = imageOfChild(1)) background->sprite = std::move(s2);
}

void JieSuan_Panel::UpdateNewCardName(const std::string& name) {
    if (New_CardName) New_CardName->text = name;
}
