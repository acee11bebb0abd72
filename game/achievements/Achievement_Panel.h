// Achievement_Panel: the album of achievement cards, one day per page. The pages are copies of the
// page template that the achievement system makes under the grid (ChangCard_Grid) at start-up; the
// player turns them with the two arrows or by dragging the scroll view (AchievementScrollRectEvent),
// and a text shows the page number. A page turn tweens the grid to the new page's own x in 0.3 s
// (quadratic ease-out); the arrows take no hits while it runs.
//
// The album opens from the level select (which pops itself first) or over the result screen from
// its new-card pop-up. Over the result screen it is drawn just above that panel and swaps the
// rectangular ad (hidden and reloaded on entry, shown again on exit); otherwise it is drawn just
// above the level select. Its return button goes back where it came from.
//
// MaxPageNum is the number of pages the achievement system built, so a table that grows by a day
// grows the album without a scene edit; without pages the album shows its empty note instead.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/BasePanel.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

class Achievement_Panel : public BasePanel {
public:
    engine::Ref<engine::Transform> ChangCard_Grid;
    engine::Ref<engine::GameObject> CardTemplate;
    engine::Ref<engine::Button> Return_Bt;
    engine::Ref<engine::Text> PageNum;
    int MaxPageNum = 1;
    float JianGe = 0;
    float PageWidth = 0;
    int CurrPageNum = 1;
    float mMoveAniTime = 0.3f;
    engine::Ref<engine::Button> LeftPage_Bt;
    engine::Ref<engine::Button> RightPage_Bt;
    // Shown instead of the pages when the card table built none.
    engine::Ref<engine::GameObject> Empty_Go;
    std::vector<float> Scroll_ContentTranPosX;

    void OnEnter() override;
    void OnExit() override;

    // Pushes the album (the result screen's new card is bound to this).
    void PushPanel();
    void OnClickRightPageBtn();
    void OnClickLeftPageBtn();
    // Pops the album; unless it was opened over the result screen, the level select comes back.
    void OnClickReturnBt();
    // After a drag that began with the grid at local x beginPos: left turns to the next page,
    // right to the previous one, no movement keeps the page.
    void UpdateChangCard_Grid(float beginPos);

    // The achievement system's side: where page `pageNumber` (1-based) stands on the grid, and how
    // many pages were built (the page positions, arrows, page text and empty note follow).
    void PlacePage(engine::GameObject* page, int pageNumber) const;
    void SetPageCount(int pages);

    static void Reflect(engine::TypeBuilder<Achievement_Panel>& type);

protected:
    void Start() override;

private:
    void SetPanelNode();
    void ChangePageNum();
    void MoveGridToPage();
    void OnPageBtnStart();
    void OnPageBtnComplite();
    void FillPagePositions();
    bool OpenedOverResult() const;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool mFirstPush = true;
    bool started_ = false;
    float gridStartX_ = 0;
};
