// TiShi_Mall_Panel: the hint mall. Three views share the panel: the offer (the day's hint is still
// locked: watch a video to get it), the text hint (with the way to the answer) and the answer
// pictures, a strip paged left and right. Pushing the mall only asks for a rewarded video; the mall
// becomes visible when the video's reward is granted (ShowTishi_MallPanel). Which view shows is
// decided by the hint manager (TipMgr) on the same object.
//
// Paging: the arrows are the only bound. The right arrow hides on the last page, the left one on
// the first; the strip moves by one page width plus the gap per step. Page and arrows stay while
// the same day is played again and are reset when another day is loaded.
#pragma once

#include "game/core/CanvasGroupPanel.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class TiShi_Mall_Panel : public CanvasGroupPanel {
public:
    engine::Ref<engine::CanvasGroup> Mall_Panel;
    engine::Ref<engine::CanvasGroup> AnwserTip_Panel;
    engine::Ref<engine::CanvasGroup> TextTip_Panel;
    engine::Ref<engine::RectTransform> ChangTip_Grid;
    engine::Ref<engine::GameObject> TiShi_Left_Bt;
    engine::Ref<engine::GameObject> TiShi_Right_Bt;
    engine::Ref<engine::Button> GetTextTip_Bt;
    engine::Ref<engine::Button> GetAnswerTip_Bt;
    engine::Ref<engine::Button> CheckAnswerTipBt;
    engine::Ref<engine::Text> TextTip_Text;
    engine::Ref<engine::Image> Hint_Img;
    engine::Ref<engine::Image> GetAnswerTip_Img_static;
    engine::Ref<engine::Image> Xts_yw_Img;
    engine::Ref<engine::Image> MoreGame_Img;
    int MaxPageNum = 0;
    float JianGe = 0;
    float PageWidth = 0;
    int CurrPageNum = 1;

    void OnEnter() override;
    void OnExit() override;

    // The reward of the mall's video was granted: the mall shows, in front of the top bar (or of the
    // result screen, whose rect ad is then reloaded), with the world behind it covered.
    void ShowTishi_MallPanel();
    void ShowMallPanel();
    void ShowTextTipPanel();
    void ShowAnwserTipPanel();
    void SetTiShi_Mall_PanelNode();
    void OnClickLeft_Bt();
    void OnClickRight_Bt();
    void ResetTiShiInfo();
    void HideL_R_Bt();

    // The video asked for when the mall was pushed was refused, not completed or granted nothing:
    // the mall, still invisible, leaves the stack, so it does not sit there hiding later panels.
    // Does nothing once the mall has shown or when it is not the top panel.
    void CloseIfNotShown();

    // The mall was pushed and waits for its video's reward.
    bool waitingForReward() const { return mWaitingForReward; }

    static void Reflect(engine::TypeBuilder<TiShi_Mall_Panel>& type);

protected:
    void Start() override;

private:
    engine::Routine CloseWhenNoRewardCanCome();

    bool mFirstPush = true;
    bool mWaitingForReward = false;
};
