/*
 * Keeps the album's page number, grid position and page controls in step. SetPageCount takes the
 * number of built pages and works out one target x per page; the arrows and a finished drag change
 * CurrPageNum and tween the grid to the matching target. The targets start from the grid's x
 * before any movement, which is recorded once, by whichever of Start and SetPageCount runs first.
 * TipMgr's IsJieSuan flag decides which panel the album is layered above, whether the ad is
 * swapped and where the return button leads.
 */
#include "game/achievements/Achievement_Panel.h"

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/panels/JieSuan_Panel.h"
#include "game/hints/TipMgr.h"
#include "game/levels/Level_Panel.h"

void Achievement_Panel::Reflect(engine::TypeBuilder<Achievement_Panel>& type) {
    type.Base<BasePanel>()
        .Field("ChangCard_Grid", &Achievement_Panel::ChangCard_Grid)
        .Field("CardTemplate", &Achievement_Panel::CardTemplate)
        .Field("Return_Bt", &Achievement_Panel::Return_Bt)
        .Field("PageNum", &Achievement_Panel::PageNum)
        .Field("MaxPageNum", &Achievement_Panel::MaxPageNum)
        .Field("JianGe", &Achievement_Panel::JianGe)
        .Field("PageWidth", &Achievement_Panel::PageWidth)
        .Field("CurrPageNum", &Achievement_Panel::CurrPageNum)
        .Field("mMoveAniTime", &Achievement_Panel::mMoveAniTime)
        .Field("LeftPage_Bt", &Achievement_Panel::LeftPage_Bt)
        .Field("RightPage_Bt", &Achievement_Panel::RightPage_Bt)
        .Field("Empty_Go", &Achievement_Panel::Empty_Go)
        .Method("PushPanel", &Achievement_Panel::PushPanel)
        .Method("OnClickRightPageBtn", &Achievement_Panel::OnClickRightPageBtn)
        .Method("OnClickLeftPageBtn", &Achievement_Panel::OnClickLeftPageBtn)
        .Method("OnClickReturnBt", &Achievement_Panel::OnClickReturnBt)
        .Method("UpdateChangCard_Grid", &Achievement_Panel::UpdateChangCard_Grid);
}

void Achievement_Panel::Start() {
    BasePanel::Start();
    OwnCanvasGroup(canvasGroup);
    engine::Ref<Achievement_Panel> self(this);
    auto bind = [&](engine::Button* button, void (Achievement_Panel::*action)(), bool sound) {
        if (!button) return;
        // The Ref is tested before the action and again before the sound, so neither runs on a
        // panel that is gone by then.
        button->onClick.AddListener([self, action, sound] {
            if (!self) return;
            (self.get()->*action)();
            if (sound && self) self->PlayBtAudioSound();
        });
    };
    bind(Return_Bt.get(), &Achievement_Panel::OnClickReturnBt, false);  // it plays the sound itself
    // The arrows get their sound from the listener, so it is played even when the handler turns no
    // page.
    bind(LeftPage_Bt.get(), &Achievement_Panel::OnClickLeftPageBtn, true);
    bind(RightPage_Bt.get(), &Achievement_Panel::OnClickRightPageBtn, true);
    // If SetPageCount ran first, the grid may already stand on a later page; reading its x again
    // here would shift every target.
    if (!started_) {
        started_ = true;
        gridStartX_ = ChangCard_Grid ? ChangCard_Grid->localPosition().x : 0.0f;
    }
    FillPagePositions();
}

void Achievement_Panel::FillPagePositions() {
    MaxPageNum = CheckedPageCount(MaxPageNum);
    // Start and SetPageCount both come here, so the list is rebuilt from empty instead of growing
    // with each call.
    Scroll_ContentTranPosX.clear();
    // The grid moves left as pages advance: with gridStartX_ 0, JianGe 20 and PageWidth 500 the
    // targets are 0, -520 and -1040.
    for (int i = 0; i < MaxPageNum; ++i)
        Scroll_ContentTranPosX.push_back(gridStartX_ - i * (JianGe + PageWidth));
}

void Achievement_Panel::PlacePage(engine::GameObject* page, int pageNumber) const {
    if (!page) return;
    // The opposite of the grid's targets: with JianGe 20 and PageWidth 500, page 3 stands at 1040,
    // and a grid moved by -1040 brings it to where page 1 stood. Both formulas must change
    // together.
    const float x = (pageNumber - 1) * (JianGe + PageWidth);
    // Interface pages are placed by their anchored position, other objects by local position;
    // either way just x changes and the template's height is kept.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(page->transform())) {
        engine::Vec2 at = rect->anchoredPosition();
        rect->set_anchoredPosition({x, at.y});
    } else {
        engine::Vec3 at = page->transform()->localPosition();
        page->transform()->set_localPosition({x, at.y, at.z});
    }
}

void Achievement_Panel::SetPageCount(int pages) {
    if (!started_) {
        // The system may build the pages before the panel's first frame: the grid has not moved yet.
        started_ = true;
        gridStartX_ = ChangCard_Grid ? ChangCard_Grid->localPosition().x : 0.0f;
    }
    MaxPageNum = pages > 0 ? pages : 0;
    FillPagePositions();
    // Brings the page back into range: page 5 of an album that now has 3 becomes 3, and without
    // pages the number rests at 1.
    if (CurrPageNum > MaxPageNum) CurrPageNum = MaxPageNum > 0 ? MaxPageNum : 1;
    if (CurrPageNum < 1) CurrPageNum = 1;
    // Here the grid jumps to its page without a tween. The clamp above keeps CurrPageNum - 1
    // inside the list filled from the same MaxPageNum.
    if (ChangCard_Grid && MaxPageNum > 0) {
        engine::Vec3 at = ChangCard_Grid->localPosition();
        ChangCard_Grid->set_localPosition(
            {Scroll_ContentTranPosX[static_cast<size_t>(CurrPageNum - 1)], at.y, at.z});
    }
    ChangePageNum();
    // With a single page both arrows are hidden; in between the first and last page both are
    // shown.
    if (LeftPage_Bt) LeftPage_Bt->gameObject()->SetActive(MaxPageNum > 0 && CurrPageNum > 1);
    if (RightPage_Bt) RightPage_Bt->gameObject()->SetActive(CurrPageNum < MaxPageNum);
    if (PageNum) PageNum->gameObject()->SetActive(MaxPageNum > 0);
    if (Empty_Go) Empty_Go->SetActive(MaxPageNum == 0);
}

// The flag is read afresh on each call, so it must keep its value while the album is open;
// otherwise the ad hidden by OnEnter is not shown again by OnExit. Without a TipMgr the album
// counts as opened from the level select.
bool Achievement_Panel::OpenedOverResult() const {
    TipMgr* tips = TipMgr::Instance();
    return tips && tips->IsJieSuan;
}

void Achievement_Panel::OnEnter() {
    ShowCanvasGroup(canvasGroup);
    SetPanelNode();
    if (OpenedOverResult()) {
        if (GameFacade* facade = GameFacade::Instance()) {
            facade->HideCubeAd();
            facade->LoadCubeAd();
        }
    }
}

void Achievement_Panel::OnExit() {
    HideCanvasGroup(canvasGroup);
    if (OpenedOverResult()) {
        if (GameFacade* facade = GameFacade::Instance()) facade->ShowCubeAd();
    }
}

void Achievement_Panel::SetPanelNode() {
    // The first entry leaves the sibling order as it stands; the album is moved from the second
    // entry on.
    if (mFirstPush) {
        mFirstPush = false;
        return;
    }
    GameFacade* facade = GameFacade::Instance();
    if (!facade) return;
    // The casts give both branches one type, as pointers to two different panel classes have none
    // in common.
    BasePanel* below = OpenedOverResult() ? static_cast<BasePanel*>(facade->jieSuanPanel())
                                          : static_cast<BasePanel*>(facade->LevelPanel());
    // Sibling indices can be compared only under one parent, so the order is left alone when the
    // two panels have different ones.
    if (!below || below->transform()->parent() != transform()->parent()) return;
    // Index of the panel below as if the album were not among the siblings, so that the album
    // lands right above it whichever side of it the album stood.
    int index = below->transform()->GetSiblingIndex();
    // With the album at 2 and the other panel at 5, taking the album out moves that panel to 4, so
    // the album goes to 5. With the album at 7 the index stays 5 and the album goes to 6.
    if (transform()->GetSiblingIndex() < index) --index;
    transform()->SetSiblingIndex(index + 1);
}

void Achievement_Panel::PushPanel() {
    UIManager::Instance().PushPanel(UIPanelType::Achievement_Panel);
}

void Achievement_Panel::OnClickReturnBt() {
    // The pop has to come first: after the push it would take away the level select instead of the
    // album.
    UIManager::Instance().PopPanel();
    if (!OpenedOverResult()) UIManager::Instance().PushPanel(UIPanelType::Level_Panel);
    PlayBtAudioSound();
}

void Achievement_Panel::OnClickRightPageBtn() {
    // On the last page nothing moves and CurrPageNum keeps its value, which is how
    // UpdateChangCard_Grid notices that no page was turned.
    if (CurrPageNum >= MaxPageNum) {
        CurrPageNum = MaxPageNum > 0 ? MaxPageNum : 1;
        return;
    }
    ++CurrPageNum;
    ChangePageNum();
    if (CurrPageNum == MaxPageNum && RightPage_Bt) RightPage_Bt->gameObject()->SetActive(false);
    // After a step to the right there is a page on the left, so this arrow needs no check; the
    // right one goes only when the last page is reached.
    if (LeftPage_Bt) LeftPage_Bt->gameObject()->SetActive(true);
    MoveGridToPage();
}

void Achievement_Panel::OnClickLeftPageBtn() {
    // Mirror of the right turn: page 1 is the lower limit, and a step to the left brings the right
    // arrow back.
    if (CurrPageNum <= 1) {
        CurrPageNum = 1;
        return;
    }
    --CurrPageNum;
    ChangePageNum();
    if (CurrPageNum == 1 && LeftPage_Bt) LeftPage_Bt->gameObject()->SetActive(false);
    if (RightPage_Bt) RightPage_Bt->gameObject()->SetActive(true);
    MoveGridToPage();
}

void Achievement_Panel::UpdateChangCard_Grid(float beginPos) {
    if (!ChangCard_Grid) return;
    const float now = ChangCard_Grid->localPosition().x;
    const int before = CurrPageNum;
    // A smaller x means the grid was dragged left, towards later pages. With targets 520 apart, a
    // drag on page 2 from -520 to -600 turns to page 3, one to -450 back to page 1.
    if (now < beginPos) {
        OnClickRightPageBtn();
    } else if (now > beginPos) {
        OnClickLeftPageBtn();
    }
    // A drag past the first or last page turns nothing but still settles the grid on its page.
    if (now != beginPos && CurrPageNum == before && MaxPageNum > 0) MoveGridToPage();
}

void Achievement_Panel::MoveGridToPage() {
    if (!ChangCard_Grid) return;
    // Page numbers start at 1, list indices at 0. A page number of 0 would wrap to a huge unsigned
    // index, so the one check below rejects numbers on either side of the range.
    const auto index = static_cast<size_t>(CurrPageNum - 1);
    if (index >= Scroll_ContentTranPosX.size()) return;
    engine::Ref<Achievement_Panel> self(this);
    // Local() is needed because the targets were worked out from the grid's local x. The
    // completion callback runs after this method has returned, hence the Ref instead of a bare
    // pointer.
    engine::Tween::MoveTo(ChangCard_Grid->gameObject(), engine::TweenAxis::X, Scroll_ContentTranPosX[index],
                          engine::TweenOptions()
                              .Time(mMoveAniTime)
                              .Ease(engine::EaseType::easeOutQuad)
                              .Local()
                              .OnStart([self] {
                                  if (self) self->OnPageBtnStart();
                              })
                              .OnComplete([self] {
                                  if (self) self->OnPageBtnComplite();
                              }));
}

void Achievement_Panel::ChangePageNum() {
    if (PageNum) PageNum->text = std::to_string(CurrPageNum);
}

namespace {
// With raycastTarget off the arrow stays visible but its image takes no pointer hits. A null
// button or one without an Image is passed over.
void SetHitTest(engine::Button* button, bool on) {
    if (engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr)
        image->raycastTarget = on;
}
}  // namespace

// Must be paired with OnPageBtnComplite, the one place that lets the arrows take hits again.
void Achievement_Panel::OnPageBtnStart() {
    SetHitTest(LeftPage_Bt.get(), false);
    SetHitTest(RightPage_Bt.get(), false);
}

void Achievement_Panel::OnPageBtnComplite() {
    SetHitTest(LeftPage_Bt.get(), true);
    SetHitTest(RightPage_Bt.get(), true);
}
