// The hint mall; see TiShi_Mall_Panel.h.
#include "game/hints/TiShi_Mall_Panel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/panels/JieSuan_Panel.h"
#include "game/core/panels/Top_Panel.h"
#include "game/hints/TipMgr.h"
#include "game/sdk/ZvSdk.h"

// Members are bound by string, so renaming one in C++ does not rename it for the scene data; the
// string has to go on matching what the scene uses.
void TiShi_Mall_Panel::Reflect(engine::TypeBuilder<TiShi_Mall_Panel>& type) {
    type.Base<CanvasGroupPanel>()
        .Field("Mall_Panel", &TiShi_Mall_Panel::Mall_Panel)
        .Field("AnwserTip_Panel", &TiShi_Mall_Panel::AnwserTip_Panel)
        .Field("TextTip_Panel", &TiShi_Mall_Panel::TextTip_Panel)
        .Field("ChangTip_Grid", &TiShi_Mall_Panel::ChangTip_Grid)
        .Field("TiShi_Left_Bt", &TiShi_Mall_Panel::TiShi_Left_Bt)
        .Field("TiShi_Right_Bt", &TiShi_Mall_Panel::TiShi_Right_Bt)
        .Field("GetTextTip_Bt", &TiShi_Mall_Panel::GetTextTip_Bt)
        .Field("GetAnswerTip_Bt", &TiShi_Mall_Panel::GetAnswerTip_Bt)
        .Field("CheckAnswerTipBt", &TiShi_Mall_Panel::CheckAnswerTipBt)
        .Field("TextTip_Text", &TiShi_Mall_Panel::TextTip_Text)
        .Field("Hint_Img", &TiShi_Mall_Panel::Hint_Img)
        .Field("GetAnswerTip_Img_static", &TiShi_Mall_Panel::GetAnswerTip_Img_static)
        .Field("Xts_yw_Img", &TiShi_Mall_Panel::Xts_yw_Img)
        .Field("MoreGame_Img", &TiShi_Mall_Panel::MoreGame_Img)
        .Field("MaxPageNum", &TiShi_Mall_Panel::MaxPageNum)
        .Field("JianGe", &TiShi_Mall_Panel::JianGe)
        .Field("PageWidth", &TiShi_Mall_Panel::PageWidth)
        .Field("CurrPageNum", &TiShi_Mall_Panel::CurrPageNum)
        .Method("ShowTishi_MallPanel", &TiShi_Mall_Panel::ShowTishi_MallPanel)
        .Method("ShowMallPanel", &TiShi_Mall_Panel::ShowMallPanel)
        .Method("ShowTextTipPanel", &TiShi_Mall_Panel::ShowTextTipPanel)
        .Method("ShowAnwserTipPanel", &TiShi_Mall_Panel::ShowAnwserTipPanel)
        .Method("SetTiShi_Mall_PanelNode", &TiShi_Mall_Panel::SetTiShi_Mall_PanelNode)
        .Method("OnClickLeft_Bt", &TiShi_Mall_Panel::OnClickLeft_Bt)
        .Method("OnClickRight_Bt", &TiShi_Mall_Panel::OnClickRight_Bt)
        .Method("ResetTiShiInfo", &TiShi_Mall_Panel::ResetTiShiInfo)
        .Method("HideL_R_Bt", &TiShi_Mall_Panel::HideL_R_Bt)
        .Method("CloseIfNotShown", &TiShi_Mall_Panel::CloseIfNotShown);
}

namespace {

// A view is hidden through its group and its object stays active. Alpha alone would leave an
// invisible view catching clicks, so blocksRaycasts changes with it.
void ShowView(engine::CanvasGroup* view, bool show) {
    if (!view) return;
    view->alpha = show ? 1.0f : 0.0f;
    view->blocksRaycasts = show;
}

void SetActive(engine::Image* image, bool active) {
    if (image) image->gameObject()->SetActive(active);
}

// Without a hint manager this is false, so the mall takes its place by the top bar and leaves the
// rect ad alone.
bool ResultScreenOpen() {
    TipMgr* tips = TipMgr::Instance();
    return tips && tips->IsJieSuan;
}

}  // namespace

void TiShi_Mall_Panel::Start() {
    CanvasGroupPanel::Start();
    OwnCanvasGroup(canvasGroup);
    engine::Ref<TiShi_Mall_Panel> self(this);
    // The action is a plain function pointer, so the lambdas below cannot capture anything; each
    // looks up its manager at the moment of the click and does nothing when there is none.
    auto bind = [&](engine::Button* button, void (*action)()) {
        if (!button) return;
        button->onClick.AddListener([self, action] {
            if (!self) return;
            action();
            self->PlayBtAudioSound();
        });
    };
    bind(GetTextTip_Bt.get(), [] {
        if (GameFacade* facade = GameFacade::Instance()) facade->OnWatchAd_ByGetTextTipBtn();
    });
    bind(GetAnswerTip_Bt.get(), [] {
        if (GameFacade* facade = GameFacade::Instance()) facade->OnWatchAd_ByGetAnswerTipBtn();
    });
    bind(CheckAnswerTipBt.get(), [] {
        if (TipMgr* tips = TipMgr::Instance()) tips->OnClickCheckAnwserTipBtn();
    });
}

// Runs in one of two ways: the first push just uses up mFirstPush, and later ones ask for the
// video and wait. SetTiShi_Mall_PanelNode tests the same flag, so whichever of the two runs first
// consumes it.
void TiShi_Mall_Panel::OnEnter() {
    OwnCanvasGroup(canvasGroup);
    if (mFirstPush) {
        // The start-up's registration push: no video, no move.
        mFirstPush = false;
        return;
    }
    // Entering asks for the mall's video; the mall shows only when its reward is granted.
    mWaitingForReward = true;
    // The waiting flag must be set before this call, because a reward can be granted inside it.
    // ShowTishi_MallPanel would then clear the flag; setting it afterwards would mark a visible
    // mall as waiting, and the routine below would close it a frame later.
    if (GameFacade* facade = GameFacade::Instance()) facade->OnWatchAd_ByOpenTishiPanelAndTextTip();
    StartRoutine(CloseWhenNoRewardCanCome());
}

engine::Routine TiShi_Mall_Panel::CloseWhenNoRewardCanCome() {
    // The panel stack is still busy with the push; decide on the next frame. With ads off, or in
    // the rewarded-video test mode (which grants at once), the answer has come by then, so a mall
    // still waiting will never be shown. A real video answers later, through CloseIfNotShown.
    co_await engine::NextFrame{};
    ZvSdk* sdk = ZvSdk::Instance();
    // The flag is read after the wait, so a mall shown in the meantime stays open. With ads on and
    // the test mode off, the routine ends here and the panel goes on waiting.
    if (mWaitingForReward && (!sdk->IsInitAd || sdk->OpenTestMode_RewardeAd)) CloseIfNotShown();
}

// The flag drops before the pop, so a repeated call stops at the guard and one failed video cannot
// pop two panels.
void TiShi_Mall_Panel::CloseIfNotShown() {
    if (!mWaitingForReward) return;
    mWaitingForReward = false;
    UIManager& ui = UIManager::Instance();
    // PopPanel takes no argument, so the mall first checks that it is the top entry; otherwise the
    // pop would hit whatever panel was pushed over it.
    if (!ui.panelStack().empty() && ui.panelStack().back().get() == this) ui.PopPanel();
}

// Clearing the flag also disarms a CloseWhenNoRewardCanCome routine that has not resumed yet, so
// it cannot close a later panel.
void TiShi_Mall_Panel::OnExit() {
    mWaitingForReward = false;
    HideCanvasGroup(canvasGroup);
    if (GameFacade* facade = GameFacade::Instance()) {
        if (facade->ZZ) facade->ZZ->SetActive(false);
    }
    // ShowTishi_MallPanel does not turn any of the views back on; one appears when ShowMallPanel,
    // ShowTextTipPanel or ShowAnwserTipPanel is called.
    ShowView(AnwserTip_Panel.get(), false);
    ShowView(TextTip_Panel.get(), false);
    ShowView(Mall_Panel.get(), false);
    // Counterpart of HideCubeAd in ShowTishi_MallPanel. It depends on the result screen alone, so
    // it also runs when the mall leaves without having been visible.
    if (ResultScreenOpen()) {
        if (GameFacade* facade = GameFacade::Instance()) facade->ShowCubeAd();
    }
}

// Ends the wait first: from here on CloseIfNotShown does nothing, and the mall closes by an
// ordinary pop.
void TiShi_Mall_Panel::ShowTishi_MallPanel() {
    mWaitingForReward = false;
    ShowCanvasGroup(canvasGroup);
    GameFacade* facade = GameFacade::Instance();
    if (facade && facade->ZZ) facade->ZZ->SetActive(true);
    SetTiShi_Mall_PanelNode();
    if (ResultScreenOpen() && facade) {
        facade->HideCubeAd();
        facade->LoadCubeAd();
    }
}

void TiShi_Mall_Panel::SetTiShi_Mall_PanelNode() {
    if (mFirstPush) {
        mFirstPush = false;
        return;
    }
    GameFacade* facade = GameFacade::Instance();
    if (!facade) return;
    // The index is where the mall ends up: just after the result panel, or two after the top bar
    // (in front of it and the ad frame). Taking the mall out first shifts the panels after it.
    auto moveTo = [this](engine::Transform* anchor, int offset) {
        // With the mall at 3 and the top bar at 6, offset 2 gives 8. Taking the mall out moves the
        // top bar to 5, so the target drops to 7, again two after it. With the mall at 9 and the
        // result panel at 4, offset 1 gives 5 and nothing shifts.
        const int from = transform()->GetSiblingIndex();
        int to = anchor->GetSiblingIndex() + offset;
        if (from < to) --to;
        transform()->SetSiblingIndex(to);
    };
    // The top bar is not a fallback here: with the result screen open but its panel missing, the
    // mall keeps its place.
    if (ResultScreenOpen()) {
        if (JieSuan_Panel* result = facade->jieSuanPanel()) moveTo(result->transform(), 1);
    } else if (Top_Panel* top = facade->TopPanel()) {
        moveTo(top->transform(), 2);
    }
}

// Sets all three views, so it can be called from whichever is showing. ShowTextTipPanel and
// ShowAnwserTipPanel each hide just one other view and count on the third being hidden already.
void TiShi_Mall_Panel::ShowMallPanel() {
    ShowView(AnwserTip_Panel.get(), false);
    ShowView(TextTip_Panel.get(), false);
    ShowView(Mall_Panel.get(), true);
    SetActive(Xts_yw_Img.get(), true);
    SetActive(MoreGame_Img.get(), true);
}

void TiShi_Mall_Panel::ShowTextTipPanel() {
    ShowView(Mall_Panel.get(), false);
    ShowView(TextTip_Panel.get(), true);
    SetActive(Xts_yw_Img.get(), true);
    SetActive(MoreGame_Img.get(), true);
}

void TiShi_Mall_Panel::ShowAnwserTipPanel() {
    ShowView(TextTip_Panel.get(), false);
    ShowView(AnwserTip_Panel.get(), true);
    // The other two views switch these images on again, so OnExit has nothing to restore.
    SetActive(Xts_yw_Img.get(), false);
    SetActive(MoreGame_Img.get(), false);
}

namespace {
// The move is relative, so the strip matches CurrPageNum as long as each step changes both. With a
// gap of 40 and a page width of 600, page 1 is at x = 0 and page 3 at -1280.
void MoveStrip(engine::RectTransform* strip, float by) {
    if (!strip) return;
    const engine::Vec2 at = strip->anchoredPosition();
    strip->set_anchoredPosition({at.x + by, at.y});
}
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// Compares for equality and does not clamp, so it must not be called on the last page. With
// MaxPageNum 3, the step to page 2 keeps the right arrow and the step to page 3 hides it.
void TiShi_Mall_Panel::OnClickRight_Bt() {
    ++CurrPageNum;
    if (CurrPageNum == MaxPageNum) SetActive(TiShi_Right_Bt.get(), false);
    SetActive(TiShi_Left_Bt.get(), true);
    MoveStrip(ChangTip_Grid.get(), -(JianGe + PageWidth));
}

// Mirror of the right step, with page 1 as the end; it must not be called there. Leaving any page
// to the left means there is one to the right, so that arrow comes back.
void TiShi_Mall_Panel::OnClickLeft_Bt() {
    --CurrPageNum;
    if (CurrPageNum == 1) SetActive(TiShi_Left_Bt.get(), false);
    SetActive(TiShi_Right_Bt.get(), true);
    MoveStrip(ChangTip_Grid.get(), JianGe + PageWidth);
}

// Leaves MaxPageNum at 0 and both arrows hidden until TipMgr::CountPages fills in the day's count.
// Just x returns to 0; the strip keeps its height.
void TiShi_Mall_Panel::ResetTiShiInfo() {
    CurrPageNum = 1;
    MaxPageNum = 0;
    HideL_R_Bt();
    if (ChangTip_Grid) ChangTip_Grid->set_anchoredPosition({0, ChangTip_Grid->anchoredPosition().y});
}

void TiShi_Mall_Panel::HideL_R_Bt() {
    SetActive(TiShi_Left_Bt.get(), false);
    SetActive(TiShi_Right_Bt.get(), false);
}
