// What a rewarded video grants, through the shipped scene's hint manager and mall: each reward kind
// unlocks and shows its hint, the test mode grants at once even with ads off, only a boolean true
// counts as a completed video, and each completed video grants once.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>

#include "game/framework/ZVEventManager.h"
#include "game/sdk/AdsUtils.h"
#include "game/sdk/EXADSManager.h"
#include "game/sdk/ZvSdk.h"
#include "tests/game/hints/HintsWorld.h"

namespace {

using hints_test::HintsWorld;

// Ads with a rewarded video ready, whose result the test raises itself.
struct ReadyVideoAds : IADSAdapter {
    int shown = 0;
    void ShowBanner(const std::string&) override {}
    void ShowBanner(const std::string&, engine::Vec2, const engine::Camera*) override {}
    void HideBanner(const std::string&) override {}
    void ForceUpdatePosition(const std::string&, int, int) override {}
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    Zelvo::ZVAdsCode ShowInterstitial() override { return Zelvo::ZVAdsCode::None; }
    // The comma counts the show and then answers OK, so the caller takes the video as started. No
    // result follows until the test raises one.
    Zelvo::ZVAdsCode ShowRewardedVideo() override { return ++shown, Zelvo::ZVAdsCode::OK; }
    bool AdsIsPermission(const std::string&) override { return true; }
    bool AdsIsReady(const std::string&) override { return true; }
};

// The base class is built first, so the scene exists when the SDK instance is fetched and level 1
// is played. The checks below therefore look at the tips of level 1.
struct GrantWorld : HintsWorld {
    ZvSdk* sdk = ZvSdk::Instance();
    GrantWorld() { Play(1); }
    // A level without a tip reads as locked, so a missing record fails an expectation of true
    // instead of crashing.
    bool TextUnlocked() {
        for (const auto& tip : tips->TextTips())
            if (tip->Level == 1) return tip->UnLock;
        return false;
    }
    bool AnswerUnlocked() {
        for (const auto& tip : tips->AnwserTips())
            if (tip->Level == 1) return tip->UnLock;
        return false;
    }
    // This raises the result through the event manager, the way a real one arrives, so it reaches
    // whoever is listening at that moment.
    void VideoOver(const Zelvo::ZVEventArgs& args) {
        Zelvo::ZVEventManager::SP()->ExecuteEvent(EXADSManager::RewardedVideoOver_ADS, args);
    }
};

TEST(RewardGrant, TheTestModeGrantsEachRewardAtOnceEvenWithAdsOff) {
    struct Case {
        void (ZvSdk::*request)();
        bool text, answer, mallShown;
    };
    // The third request is the only one with two effects: it unlocks the text hint and also opens
    // the mall. The false columns matter as much, since they catch a request that grants another
    // kind's reward.
    const Case cases[] = {
        {&ZvSdk::OnWatchAd_ByGetTextTipBtn, true, false, false},
        {&ZvSdk::OnWatchAd_ByGetAnswerTipBtn, false, true, false},
        {&ZvSdk::OnWatchAd_ByOpenTishiPanelAndTextTip, true, false, true},
    };
    for (const Case& c : cases) {
        // Each case gets a new world, because a hint unlocked by one request would still be
        // unlocked for the next.
        GrantWorld w;
        w.sdk->IsInitAd = false;
        w.sdk->OpenTestMode_RewardeAd = true;
        (w.sdk->*c.request)();
        EXPECT_EQ(w.TextUnlocked(), c.text);
        EXPECT_EQ(w.AnswerUnlocked(), c.answer);
        EXPECT_EQ(w.Shown(engine::Ref<engine::CanvasGroup>(w.mall->GetComponent<engine::CanvasGroup>())),
                  c.mallShown);
        if (c.text) {
            EXPECT_NE(w.Saved("TextTip.json").find("\"UnLock\":true"), std::string::npos) << "saved";
        }
    }
}

TEST(RewardGrant, OpeningTheMallWithBothHintsUnlockedShowsTheAnswerWithoutSaving) {
    GrantWorld w;
    // Unlocking both hints first also writes their files, which must exist before their times are
    // read: last_write_time throws for a missing file.
    w.tips->UpdateTextTipInfo(1);
    w.tips->UpdateAnwserTipInfo(1);
    const auto textTime = std::filesystem::last_write_time(w.world.dataDir() / "TextTip.json");
    const auto answerTime = std::filesystem::last_write_time(w.world.dataDir() / "AnswerTip.json");
    w.sdk->RewardAdResultCallBack(RewardType::OpenTishiPanel);
    EXPECT_TRUE(w.Shown(w.mall->AnwserTip_Panel));
    // Saving again would write the same contents, so the file's time is compared and not its text.
    EXPECT_EQ(std::filesystem::last_write_time(w.world.dataDir() / "TextTip.json"), textTime);
    EXPECT_EQ(std::filesystem::last_write_time(w.world.dataDir() / "AnswerTip.json"), answerTime);
}

TEST(RewardGrant, OnlyABooleanTrueIsACompletedVideo) {
    struct Case {
        const char* what;
        Zelvo::ZVEventArgs args;
        bool granted;
    };
    // Event arguments are type-erased, so 1 stays an int and "true" stays a string. Neither may be
    // converted to a boolean, and the empty list must be handled without reading a first argument.
    const Case cases[] = {
        {"true", {true}, true},       {"false", {false}, false},
        {"nothing", {}, false},       {"the text true", {std::string("true")}, false},
        {"the number 1", {1}, false},
    };
    for (const Case& c : cases) {
        GrantWorld w;
        // No request is made here, so the reward kind is set by hand. Otherwise a granted case
        // would have nothing definite to unlock.
        w.sdk->mcuRewardType = RewardType::TextTip;
        w.sdk->OnCallback(EXADSManager::RewardedVideoOver_ADS, c.args);
        EXPECT_EQ(w.TextUnlocked(), c.granted) << c.what;
    }
}

TEST(RewardGrant, EachCompletedVideoGrantsOnceAndANotCompletedOneLeavesTheNextRequestFree) {
    GrantWorld w;
    auto ads = std::make_shared<ReadyVideoAds>();
    // The adapter is installed before the first request, so that request is counted by it.
    EXADSManager::Init(ads);
    w.sdk->IsInitAd = true;
    w.sdk->OnWatchAd_ByGetTextTipBtn();
    EXPECT_EQ(ads->shown, 1);
    EXPECT_TRUE(AdsUtils::SP().HasPendingHandler());
    // A result of false uses up the waiting handler without granting, which is what leaves room
    // for the second request.
    w.VideoOver({false});
    EXPECT_FALSE(AdsUtils::SP().HasPendingHandler());
    EXPECT_FALSE(w.TextUnlocked());

    w.sdk->OnWatchAd_ByGetAnswerTipBtn();
    EXPECT_EQ(ads->shown, 2);
    w.VideoOver({true});
    EXPECT_TRUE(w.AnswerUnlocked()) << "the latest request's reward";
    EXPECT_FALSE(w.TextUnlocked());
    // The answer hint is already unlocked, so granting it again would go unnoticed. Switching the
    // kind to the text hint makes a second grant visible.
    w.sdk->mcuRewardType = RewardType::TextTip;
    w.VideoOver({true});  // a second report of the same video
    EXPECT_FALSE(w.TextUnlocked()) << "the request was answered once";
}

}  // namespace
