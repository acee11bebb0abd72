/*
 * Builds the level select screen's day buttons and page dots and turns its pages. BuildDayButtons
 * sets the page count from the number of days, then lays out the dots, measures the page positions
 * and refreshes the arrows. An arrow click or a finished drag changes mCurrPageNum, which is
 * 1-based, restyles the dots through ChangePageNum and slides the grid through MoveGridToPage. The
 * slide's start and completion callbacks switch the arrows' hit testing off and on.
 * Scroll_ContentTranPosX and PagePoints are caches indexed by page minus one, so they have to be
 * refilled whenever the pages or dots change.
 */
#include "game/levels/Level_Panel.h"

#include <algorithm>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/presentation/LocalizedText.h"

void Level_Panel::Reflect(engine::TypeBuilder<Level_Panel>& type) {
    type.Base<BasePanel>()
        .Field("ChangLevel_Grid", &Level_Panel::ChangLevel_Grid)
        .Field("LeftPage_Bt", &Level_Panel::LeftPage_Bt)
        .Field("RightPage_Bt", &Level_Panel::RightPage_Bt)
        .Field("MaxPageNum", &Level_Panel::MaxPageNum)
        .Field("JianGe", &Level_Panel::JianGe)
        .Field("PageWidth", &Level_Panel::PageWidth)
        .Field("Archieve_Btn", &Level_Panel::Archieve_Btn)
        .Field("GreyTexture", &Level_Panel::GreyTexture)
        .Field("PagePointNode", &Level_Panel::PagePointNode)
        .Field("DayTemplate", &Level_Panel::DayTemplate)
        .Field("DaysPerRow", &Level_Panel::DaysPerRow)
        .Field("RowsPerPage", &Level_Panel::RowsPerPage)
        .Field("DayStep", &Level_Panel::DayStep)
        .Field("DotStep", &Level_Panel::DotStep)
        .Field("DotOnSprite", &Level_Panel::DotOnSprite)
        .Field("DotOffSprite", &Level_Panel::DotOffSprite)
        .Method("OnClickRightPageBtn", &Level_Panel::OnClickRightPageBtn)
        .Method("OnClickLeftPageBtn", &Level_Panel::OnClickLeftPageBtn)
        .Method("UpdateChangCard_GridByScrollRect", &Level_Panel::UpdateChangCard_GridByScrollRect)
        .Method("OnPageBtnStart", &Level_Panel::OnPageBtnStart)
        .Method("OnPageBtnComplite", &Level_Panel::OnPageBtnComplite);
}

void Level_Panel::Start() {
    BasePanel::Start();
    OwnCanvasGroup(canvasGroup);
    engine::Ref<Level_Panel> self(this);
    // Each listener holds a Ref to the panel and tests it before use, so a click that arrives
    // after the panel is gone does nothing. A button not set in the scene is skipped.
    auto bind = [&](engine::Button* button, void (Level_Panel::*action)(), bool sound) {
        if (!button) return;
        button->onClick.AddListener([self, action, sound] {
            if (!self) return;
            (self.get()->*action)();
            if (sound) self->PlayBtAudioSound();
        });
    };
    bind(LeftPage_Bt.get(), &Level_Panel::OnClickLeftPageBtn, true);
    bind(RightPage_Bt.get(), &Level_Panel::OnClickRightPageBtn, true);
    // No sound is requested here because OnClickArchieveBt plays it itself; passing true would
    // play it twice.
    bind(Archieve_Btn.get(), &Level_Panel::OnClickArchieveBt, false);

    FillPagePositions();
}

// Refills both page caches from scratch, so it can run after a build and again at Start. Without a
// grid, the positions count from 0.
void Level_Panel::FillPagePositions() {
    // Page 1 is wherever the grid stands in the scene; the others follow one page step apart.
    MaxPageNum = CheckedPageCount(MaxPageNum);
    Scroll_ContentTranPosX.clear();
    const float startX = ChangLevel_Grid ? ChangLevel_Grid->transform()->localPosition().x : 0.0f;
    // Later pages lie further left, since the grid moves left to reveal what is on its right. With
    // a start of 0, a gap of 50 and a width of 750, the pages stand at 0, -800 and -1600.
    for (int i = 0; i < MaxPageNum; ++i) Scroll_ContentTranPosX.push_back(startX - i * (JianGe + PageWidth));

    PagePoints.clear();
    if (PagePointNode) {
        // Passing true takes in inactive dots too, so the index of a dot does not depend on which
        // ones are showing.
        for (engine::Image* dot : PagePointNode->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
            PagePoints.push_back(dot);
        }
    }
}

namespace {

// Objects with a RectTransform are placed by anchored position; others get a local position that
// keeps their z.
void SetAnchoredPosition(engine::GameObject& object, engine::Vec2 at) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(object.transform())) {
        rect->set_anchoredPosition(at);
    } else {
        const engine::Vec3 p = object.transform()->localPosition();
        object.transform()->set_localPosition({at.x, at.y, p.z});
    }
}

// The offset of place `index` of `count` evenly spaced `step` apart around the middle.
float Centred(int index, int count, float step) {
    // Three places 230 apart give -230, 0 and 230; two places 280 apart give -140 and 140.
    // Dividing by 2.0f keeps the half step that integer division would lose for even counts.
    return (static_cast<float>(index) - (count - 1) / 2.0f) * step;
}

}  // namespace

void Level_Panel::BuildDayButtons(int days) {
    engine::GameObject* grid = ChangLevel_Grid.get();
    if (!DayTemplate || !grid) return;
    // Raising both layout counts to at least 1 keeps the divisions and remainders below from
    // dividing by zero.
    const int perRow = std::max(1, DaysPerRow);
    const int rows = std::max(1, RowsPerPage);
    const int perPage = perRow * rows;
    days = std::max(0, days);

    // A second build replaces the first: the old buttons leave the grid at once.
    std::vector<engine::GameObject*> old;
    // The buttons are gathered before any is destroyed, because removing children while walking
    // them by index would shift the rest and skip some.
    for (int i = 0; i < grid->transform()->childCount(); ++i)
        old.push_back(grid->transform()->GetChild(i)->gameObject());
    for (engine::GameObject* button : old) engine::Object::Destroy(button);

    for (int i = 0; i < days; ++i) {
        engine::GameObject* button = engine::GameObject::Instantiate(*DayTemplate, grid->transform());
        if (!button) continue;
        const std::string day = std::to_string(i + 1);
        button->set_name("Day" + day);
        // With 3 per row and 2 rows, a page holds 6, so index 7 (Day8) falls on page 1, row 0,
        // column 1, counting from zero. The column can use i directly because a page is a whole
        // number of rows. Y is negated so that row 0 is at the top: with a step of 280 it sits at
        // 140 and row 1 at -140.
        const int page = i / perPage;
        const int row = (i % perPage) / perRow;
        const int column = i % perRow;
        SetAnchoredPosition(*button, {page * (JianGe + PageWidth) + Centred(column, perRow, DayStep.x),
                                      -Centred(row, rows, DayStep.y)});
        if (engine::Transform* num = button->transform()->Find("Num")) {
            if (auto* text = num->gameObject()->GetComponent<engine::Text>()) text->text = day;
        }
        // Localized labels receive the day number as their argument, so the translated text can
        // include it.
        for (game::LocalizedText* label : button->GetComponentsInChildren<game::LocalizedText>(true)) {
            label->arg = day;
        }
        // Lets a template that is kept inactive in the scene still produce visible buttons.
        button->SetActive(true);
    }

    // Rounds up: 7 days at 6 per page give (7 + 5) / 6 = 2 pages. Zero days still count as one
    // page, which keeps the clamp's range valid.
    MaxPageNum = std::max(1, (days + perPage - 1) / perPage);
    mCurrPageNum = std::clamp(mCurrPageNum, 1, MaxPageNum);
    // Dots come before FillPagePositions, which collects their images, and that comes before
    // ChangePageNum, which styles the collected images.
    BuildPageDots();
    // Start measures the pages again from where the grid stands then; the dots are wanted now.
    FillPagePositions();
    ChangePageNum(mCurrPageNum);
    ShowPageArrows();
}

// Grows or trims the dot row to MaxPageNum children, using the first dot as the pattern. At least
// one dot has to be in the scene, otherwise there is nothing to copy.
void Level_Panel::BuildPageDots() {
    if (!PagePointNode || PagePointNode->childCount() == 0) return;
    engine::GameObject& first = *PagePointNode->GetChild(0)->gameObject();
    while (PagePointNode->childCount() < MaxPageNum) {
        // Stops on a failed copy, since the child count would not grow and the loop would never
        // end.
        if (!engine::GameObject::Instantiate(first, PagePointNode.get())) break;
    }
    std::vector<engine::GameObject*> extra;
    for (int i = MaxPageNum; i < PagePointNode->childCount(); ++i)
        extra.push_back(PagePointNode->GetChild(i)->gameObject());
    for (engine::GameObject* dot : extra) engine::Object::Destroy(dot);
    for (int i = 0; i < PagePointNode->childCount(); ++i) {
        engine::GameObject& dot = *PagePointNode->GetChild(i)->gameObject();
        dot.set_name("Dot" + std::to_string(i + 1));
        SetAnchoredPosition(dot, {Centred(i, MaxPageNum, DotStep), 0});
        dot.SetActive(true);
    }
}

void Level_Panel::ShowPageArrows() {
    if (LeftPage_Bt) LeftPage_Bt->gameObject()->SetActive(mCurrPageNum > 1);
    if (RightPage_Bt) RightPage_Bt->gameObject()->SetActive(mCurrPageNum < MaxPageNum);
}

void Level_Panel::OnEnter() {
    ShowCanvasGroup(canvasGroup);
    if (ChangLevel_Grid) ChangLevel_Grid->SetActive(true);
}

void Level_Panel::OnExit() {
    HideCanvasGroup(canvasGroup);
    if (ChangLevel_Grid) ChangLevel_Grid->SetActive(false);
}

void Level_Panel::OnClickRightPageBtn() {
    // On the last page the click only pins the number and returns without moving the grid; the
    // drag handler detects this by the unchanged page number.
    if (mCurrPageNum >= MaxPageNum) {
        mCurrPageNum = MaxPageNum;
        return;
    }
    ++mCurrPageNum;
    ChangePageNum(mCurrPageNum);
    if (mCurrPageNum == MaxPageNum && RightPage_Bt) RightPage_Bt->gameObject()->SetActive(false);
    if (LeftPage_Bt) LeftPage_Bt->gameObject()->SetActive(true);
    MoveGridToPage(mCurrPageNum);
}

void Level_Panel::OnClickLeftPageBtn() {
    if (mCurrPageNum <= 1) {
        mCurrPageNum = 1;
        return;
    }
    --mCurrPageNum;
    ChangePageNum(mCurrPageNum);
    if (mCurrPageNum == 1 && LeftPage_Bt) LeftPage_Bt->gameObject()->SetActive(false);
    if (RightPage_Bt) RightPage_Bt->gameObject()->SetActive(true);
    MoveGridToPage(mCurrPageNum);
}

// Slides the grid to an absolute local x, so leftover drag distance never adds up from page to
// page. pageNum is 1-based.
void Level_Panel::MoveGridToPage(int pageNum) {
    engine::GameObject* grid = ChangLevel_Grid.get();
    if (!grid) return;
    // Pages measured at start; before the panel started, one step from the page-1 position.
    const float x = static_cast<size_t>(pageNum - 1) < Scroll_ContentTranPosX.size()
                        ? Scroll_ContentTranPosX[static_cast<size_t>(pageNum - 1)]
                        : -(pageNum - 1) * (JianGe + PageWidth);
    engine::Ref<Level_Panel> self(this);
    // The callbacks go through a Ref because the tween may outlive the panel.
    engine::Tween::MoveTo(grid, engine::TweenAxis::X, x,
                          engine::TweenOptions()
                              .Time(0)
                              .Local()
                              .OnStart([self] {
                                  if (self) self->OnPageBtnStart();
                              })
                              .OnComplete([self] {
                                  if (self) self->OnPageBtnComplite();
                              }));
}

// With beginPos at -800, a grid now at -950 was dragged left and turns to the next page, while one
// at -700 turns back. Any distance counts, as there is no threshold.
void Level_Panel::UpdateChangCard_GridByScrollRect(float beginPos) {
    if (!ChangLevel_Grid) return;
    const float now = ChangLevel_Grid->transform()->localPosition().x;
    const int before = mCurrPageNum;
    if (now < beginPos) {
        OnClickRightPageBtn();
    } else if (now > beginPos) {
        OnClickLeftPageBtn();
    }
    // A drag that could not turn the page (past the first or last one) still snaps back onto it.
    if (now != beginPos && mCurrPageNum == before) MoveGridToPage(mCurrPageNum);
}

void Level_Panel::ChangePageNum(int currPageNum) {
    for (size_t i = 0; i < PagePoints.size(); ++i) {
        if (!PagePoints[i]) continue;
        // Dots count from 0 and pages from 1, so dot 0 is the current one on page 1. It is drawn
        // at one and a half times the size, even when no sprites are set.
        const bool current = static_cast<int>(i) + 1 == currPageNum;
        const float s = current ? 1.5f : 1.0f;
        PagePoints[i]->transform()->set_localScale({s, s, 0});
        const std::shared_ptr<engine::Sprite>& look = current ? DotOnSprite : DotOffSprite;
        if (look) PagePoints[i]->sprite = look;
    }
}

namespace {
// Only the image's raycast target changes, so the button stays active and keeps its look while it
// ignores clicks. A missing button or image is skipped.
void SetHitTest(engine::Button* button, bool on) {
    if (engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr)
        image->raycastTarget = on;
}
}  // namespace

void Level_Panel::OnPageBtnStart() {
    SetHitTest(LeftPage_Bt.get(), false);
    SetHitTest(RightPage_Bt.get(), false);
}

void Level_Panel::OnPageBtnComplite() {
    SetHitTest(LeftPage_Bt.get(), true);
    SetHitTest(RightPage_Bt.get(), true);
}

void Level_Panel::OnClickArchieveBt() {
    // The level panel is popped before the achievement panel is pushed, so the new panel does not
    // stack on top of this one.
    PlayBtAudioSound();
    UIManager::Instance().PopPanel();
    UIManager::Instance().PushPanel(UIPanelType::Achievement_Panel);
}
