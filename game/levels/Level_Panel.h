// Level_Panel: the level select screen: one button per day on a horizontally paged grid, two arrow
// buttons and a drag to turn pages, a row of page dots, and a button to the achievement album.
//
// Paging always lands the grid on the new page's own position (Scroll_ContentTranPosX, taken when
// the panel starts) rather than one page step from wherever the grid is: after a drag the grid
// stands wherever the finger left it, and a relative step from there would leave every later page
// off by the length of the drag.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BasePanel.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Material;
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

    std::vector<float> Scroll_ContentTranPosX;
    std::vector<engine::Ref<engine::Image>> PagePoints;

    void OnEnter() override;
    void OnExit() override;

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
    void MoveGridToPage(int pageNum);
    void OnPageBtnStart();
    void OnPageBtnComplite();
    void OnClickArchieveBt();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    int mCurrPageNum = 1;
};
