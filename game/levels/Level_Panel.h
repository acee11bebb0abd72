// Level_Panel: the level select screen: one button per day on a horizontally paged grid, two arrow
// buttons and a drag to turn pages, a row of page dots, and a button to the achievement album.
//
// The day buttons are copies of DayTemplate that the level system has the panel lay out from the
// level table (BuildDayButtons), DaysPerRow x RowsPerPage to a page, so a day ships by adding its
// level record; the page count, the dots and the arrows follow the table. A scene without a template
// keeps the buttons placed in it.
//
// Paging always lands the grid on the new page's own position (Scroll_ContentTranPosX, taken when
// the panel starts) rather than one page step from wherever the grid is: after a drag the grid
// stands wherever the finger left it, and a relative step from there would leave every later page
// off by the length of the drag.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/BasePanel.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Material;
class Sprite;
}  // namespace engine

class Level_Panel : public BasePanel {
public:
    engine::Ref<engine::GameObject> ChangLevel_Grid;
    engine::Ref<engine::Button> LeftPage_Bt;
    engine::Ref<engine::Button> RightPage_Bt;
    int MaxPageNum = 1;
    float JianGe = 0;
    float PageWidth = 0;
    engine::Ref<engine::Button> Archieve_Btn;
    std::shared_ptr<engine::Material> GreyTexture;
    engine::Ref<engine::Transform> PagePointNode;
    // The generated layout: the day button copied per level, how many sit in a row and a page,
    // the distance between neighbouring buttons, and between page dots. The current page's dot is
    // drawn with DotOnSprite, the others with DotOffSprite (when they are set).
    engine::Ref<engine::GameObject> DayTemplate;
    int DaysPerRow = 3;
    int RowsPerPage = 2;
    engine::Vec2 DayStep{230, 280};
    float DotStep = 44;
    std::shared_ptr<engine::Sprite> DotOnSprite;
    std::shared_ptr<engine::Sprite> DotOffSprite;

    std::vector<float> Scroll_ContentTranPosX;
    std::vector<engine::Ref<engine::Image>> PagePoints;

    void OnEnter() override;
    void OnExit() override;

    // One button per day, named "Day" + its number, laid out page by page; then as many page dots
    // as pages and the arrows for the current page. Nothing happens without DayTemplate or a grid.
    void BuildDayButtons(int days);

    void OnClickRightPageBtn();
    void OnClickLeftPageBtn();
    // After a drag that began with the grid at local x beginPos: left turns to the next page,
    // right to the previous one, no movement keeps the page.
    void UpdateChangCard_GridByScrollRect(float beginPos);

    int currPageNum() const { return mCurrPageNum; }

    static void Reflect(engine::TypeBuilder<Level_Panel>& type);

protected:
    void Start() override;

private:
    void ChangePageNum(int currPageNum);
    void FillPagePositions();
    void BuildPageDots();
    void ShowPageArrows();
    void MoveGridToPage(int pageNum);
    void OnPageBtnStart();
    void OnPageBtnComplite();
    void OnClickArchieveBt();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    int mCurrPageNum = 1;
};
