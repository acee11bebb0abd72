// The hint mall: entering asks for its video and nothing else, a mall whose video cannot come leaves
// the stack, the grant shows it in front of the top bar or the result screen, and the paging of the
// answer strip with its arrows, kept for the same day and reset for another (and for the first).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/core/panels/JieSuan_Panel.h"
#include "game/core/panels/Top_Panel.h"
#include "game/sdk/EXADSManager.h"
#include "game/sdk/ZvSdk.h"
#include "tests/game/hints/HintsWorld.h"

namespace {

using hints_test::HintsWorld;

// Ads that have a rewarded video ready and play it: its answer comes later, if at all.
struct PendingVideoAds : IADSAdapter {
    void ShowBanner(const std::string&) override {}
    void ShowBanner(const std::string&, engine::Vec2, const engine::Camera*) override {}
    void HideBanner(const std::string&) override {}
    void ForceUpdatePosition(const std::string&, int, int) override {}
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    Zelvo::ZVAdsCode ShowInterstitial() override { return Zelvo::ZVAdsCode::None; }
    Zelvo::ZVAdsCode ShowRewardedVideo() override { return Zelvo::ZVAdsCode::OK; }
    bool AdsIsPermission(const std::string&) override { return true; }
    bool AdsIsReady(const std::string&) override { return true; }
};

int Requests(const char* what) {
    const auto& all = ZvSdk::Instance()->adRequests();
    return static_cast<int>(std::count(all.begin(), all.end(), what));
}

constexpr const char* kOpenVideo = "OnWatchAd_ByOpenTishiPanelAndTextTip";

TEST(TiShiMall, TheRegistrationPushAsksForNoVideoAndLeavesItHidden) {
    HintsWorld w;
    ASSERT_NE(w.mall, nullptr);
    EXPECT_EQ(Requests(kOpenVideo), 0);
    EXPECT_EQ(w.mall->transform()->GetSiblingIndex(), 3) << "where the scene put it";
    auto* group = w.mall->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST(TiShiMall, AMallWhoseVideoCannotComeLeavesTheStack) {
    HintsWorld w;
    w.Play(1);
    UIManager::Instance().PushPanel(UIPanelType::TiShi_Mall_Panel);
    EXPECT_EQ(Requests(kOpenVideo), 1);
    EXPECT_TRUE(w.mall->waitingForReward());
    w.world.Step(2);  // ads are off: no reward will ever come
    EXPECT_EQ(w.Stack(), (std::vector<std::string>{"ItemInventoryTab_Panel", "AD_Panel", "Top_Panel"}));
    EXPECT_FALSE(w.mall->waitingForReward());
}

TEST(TiShiMall, TheGrantShowsItInFrontOfTheTopBarCovered) {
    HintsWorld w;
    w.Play(1);
    ZvSdk::Instance()->IsInitAd = true;  // a video that answers later
    EXADSManager::Init(std::make_shared<PendingVideoAds>());
    UIManager::Instance().PushPanel(UIPanelType::TiShi_Mall_Panel);
    w.world.Step(2);
    ASSERT_EQ(w.Stack().back(), "TiShi_Mall_Panel");
    w.mall->ShowTishi_MallPanel();
    auto* group = w.mall->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_TRUE(w.facade->ZZ->activeSelf());
    EXPECT_EQ(w.mall->transform()->GetSiblingIndex(),
              w.facade->TopPanel()->transform()->GetSiblingIndex() + 2);
    w.mall->CloseIfNotShown();  // a late "not completed" for a mall that shows changes nothing
    EXPECT_EQ(w.Stack().back(), "TiShi_Mall_Panel");

    UIManager::Instance().PopPanel();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(w.facade->ZZ->activeSelf());
    EXPECT_FALSE(w.Shown(w.mall->Mall_Panel));
    EXPECT_FALSE(w.Shown(w.mall->TextTip_Panel));
    EXPECT_FALSE(w.Shown(w.mall->AnwserTip_Panel));
}

TEST(TiShiMall, OverTheResultScreenItDrawsJustInFrontAndReloadsTheRectAd) {
    HintsWorld w;
    w.Play(1);
    w.facade->ShowJieSuan_PanelInfo("lose-day1_lose-null");
    w.world.Step();
    ASSERT_TRUE(w.tips->IsJieSuan);
    ZvSdk::Instance()->IsInitAd = true;
    UIManager::Instance().PushPanel(UIPanelType::TiShi_Mall_Panel);
    const int hides = Requests("HideCubeAd"), loads = Requests("LoadCubeAd"), shows = Requests("ShowCubeAd");
    w.mall->ShowTishi_MallPanel();
    EXPECT_EQ(w.mall->transform()->GetSiblingIndex(),
              w.facade->jieSuanPanel()->transform()->GetSiblingIndex() + 1);
    EXPECT_EQ(Requests("HideCubeAd"), hides + 1);
    EXPECT_EQ(Requests("LoadCubeAd"), loads + 1);
    UIManager::Instance().PopPanel();
    EXPECT_EQ(Requests("ShowCubeAd"), shows + 1);
    EXPECT_TRUE(w.tips->IsJieSuan) << "the result screen is still open under it";
}

TEST(TiShiMall, ArrowsPageThroughThreePicturesAndBoundThePaging) {
    HintsWorld w;
    w.Play(3);
    const float step = w.mall->JianGe + w.mall->PageWidth;
    EXPECT_EQ(w.mall->MaxPageNum, 3);
    EXPECT_TRUE(w.Active(w.mall->TiShi_Right_Bt));
    EXPECT_FALSE(w.Active(w.mall->TiShi_Left_Bt));
    struct Case {
        void (TiShi_Mall_Panel::*arrow)();
        int page;
        bool left, right;
    };
    const Case walk[] = {{&TiShi_Mall_Panel::OnClickRight_Bt, 2, true, true},
                         {&TiShi_Mall_Panel::OnClickRight_Bt, 3, true, false},
                         {&TiShi_Mall_Panel::OnClickLeft_Bt, 2, true, true},
                         {&TiShi_Mall_Panel::OnClickLeft_Bt, 1, false, true}};
    for (const Case& c : walk) {
        (w.mall->*c.arrow)();
        EXPECT_EQ(w.mall->CurrPageNum, c.page);
        EXPECT_FLOAT_EQ(w.StripX(), -(c.page - 1) * step) << "page " << c.page;
        EXPECT_EQ(w.Active(w.mall->TiShi_Left_Bt), c.left) << "page " << c.page;
        EXPECT_EQ(w.Active(w.mall->TiShi_Right_Bt), c.right) << "page " << c.page;
    }
}

TEST(TiShiMall, TheSameDayKeepsItsPageAndAnotherStartsAgain) {
    HintsWorld w;
    w.Play(3);
    w.mall->OnClickRight_Bt();
    w.Play(3);
    EXPECT_EQ(w.mall->CurrPageNum, 2);
    EXPECT_TRUE(w.Active(w.mall->TiShi_Left_Bt));
    w.Play(1);
    EXPECT_EQ(w.mall->CurrPageNum, 1);
    EXPECT_EQ(w.mall->MaxPageNum, 2);
    EXPECT_FLOAT_EQ(w.StripX(), 0);
    EXPECT_FALSE(w.Active(w.mall->TiShi_Left_Bt));
    EXPECT_TRUE(w.Active(w.mall->TiShi_Right_Bt));
}

TEST(TiShiMall, TheFirstDayOfARunStartsWithFreshPaging) {
    // Before any day is played, the facade's current day is already day 1: loading day 1 first must
    // still count its pages and drop whatever paging the mall had.
    HintsWorld w;
    w.mall->CurrPageNum = 4;
    w.mall->ChangTip_Grid->set_anchoredPosition({-999, 0});
    w.Play(1);
    EXPECT_EQ(w.mall->CurrPageNum, 1);
    EXPECT_EQ(w.mall->MaxPageNum, 2);
    EXPECT_FLOAT_EQ(w.StripX(), 0);
    EXPECT_TRUE(w.Active(w.mall->TiShi_Right_Bt));
}

}  // namespace
