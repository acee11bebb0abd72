// The ad units and their manager against a recording plugin: loads and reloads, the interstitial's
// time gate, the show rules of each kind, rewards, switching ads off, and the hand-over of every
// plugin callback to the main-thread queue.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "game/framework/ZVEventManager.h"
#include "game/framework/ZVSchedule.h"
#include "game/sdk/ZVAdsManager.h"
#include "game/sdk/ZVBannerUnit.h"
#include "game/sdk/ZVInterstitialUnit.h"
#include "game/sdk/ZVPluginSDKMgr.h"
#include "game/sdk/ZVRewardedvideoUnit.h"
#include "tests/game/sdk/FakeSdkPlugin.h"
#include "tests/support/World.h"

namespace {

using ::testing::ElementsAre;
using Zelvo::ZVAdsCode;
using Zelvo::ZVAdsManager;
using Zelvo::ZVAdsUnit;

struct AdsWorld {
    engine::testing::World world;
    sdktest::FakeSdkPlugin plugin;
    Zelvo::ZVInterstitialUnit* interstitial = nullptr;

    // The units the game makes, in its order: banner, rect, interstitial (manual, 180 s), video.
    explicit AdsWorld(bool start = true) {
        ZVPluginSDK::ZVPluginSDKMgr::Init();
        ZVAdsManager::SP();  // made on first use, listening for "RemoveADS" from then on
        if (start) Start();
    }
    void Start() {
        std::vector<std::unique_ptr<ZVAdsUnit>> units;
        units.push_back(std::make_unique<Zelvo::ZVBannerUnit>("banner"));
        units.push_back(std::make_unique<Zelvo::ZVBannerUnit>("rect"));
        auto gate = std::make_unique<Zelvo::ZVInterstitialUnit>("interstitial");
        gate->Init(false, 180);
        interstitial = gate.get();
        units.push_back(std::move(gate));
        units.push_back(std::make_unique<Zelvo::ZVRewardedvideoUnit>("rewardedvideo"));
        ZVAdsManager::SP().Init(std::move(units), "{}", 1.0f);
    }
    // Plugin callbacks wait in the main-thread queue until a frame drains it.
    void Deliver(const std::string& method, const engine::NativeArgs& args) {
        plugin.Callback(method, args);
        world.Step();
    }
    // The scheduler as the SDK facade drives it, `seconds` at a time.
    static void Pass(float seconds) { Zelvo::ZVSchedule::SP()->Update(seconds); }
    long Count(const std::string& call) const {
        const auto calls = plugin.calls();
        return std::count(calls.begin(), calls.end(), call);
    }
};

// Records the booleans raised as "RewardedVideoOverADS".
struct RewardListener {
    std::vector<bool> results;
    RewardListener() {
        Zelvo::ZVEventManager::SP()->AddEvent(ZVAdsManager::RewardedVideoOver_ADS,
                                              Zelvo::ZVEventHandler(this, &RewardListener::On), this);
    }
    void On(const std::string&, const Zelvo::ZVEventArgs& args) {
        results.push_back(std::any_cast<bool>(args.at(0)));
    }
};

TEST(AdManager, CreatesAndLoadsTheUnitsInOrderAfterStartingThePlugin) {
    AdsWorld w;
    EXPECT_THAT(w.plugin.calls(), ElementsAre("InitAds", "Create banner", "LoadAds banner", "Create rect",
                                              "LoadAds rect", "Create interstitial", "LoadAds interstitial",
                                              "Create rewardedvideo", "LoadAds rewardedvideo"));
}

TEST(AdManager, ACallbackDuringThePluginsStartReachesItsUnit) {
    // The plugin may report a load before InitAds has even returned: the listener and the queue are
    // in place first, and the unit is looked up only when the queue runs.
    AdsWorld w(false);
    w.plugin.onInitAds = [&w] {
        w.plugin.Callback("onAdFailedToLoad", {std::string("rewardedvideo"), std::string("no fill")});
    };
    w.Start();
    EXPECT_FALSE(ZVAdsManager::SP().Find("rewardedvideo")->IsFailed()) << "not before the queue runs";
    w.world.Step();
    EXPECT_TRUE(ZVAdsManager::SP().Find("rewardedvideo")->IsFailed());
}

TEST(AdManager, AFailedLoadRetriesEvery45SecondsUntilALoadSucceeds) {
    AdsWorld w;
    w.Deliver("onAdFailedToLoad", {std::string("banner"), std::string("no fill")});
    EXPECT_TRUE(ZVAdsManager::SP().Find("banner")->IsFailed());
    w.Pass(30);
    EXPECT_EQ(w.Count("LoadAds banner"), 1);
    // A second failure before the 45 s are up starts the wait again.
    w.Deliver("onAdFailedToLoad", {std::string("banner"), std::string("no fill")});
    w.Pass(30);
    EXPECT_EQ(w.Count("LoadAds banner"), 1);
    w.Pass(15);
    EXPECT_EQ(w.Count("LoadAds banner"), 2);
    w.Deliver("onAdLoaded", {std::string("banner")});
    EXPECT_FALSE(ZVAdsManager::SP().Find("banner")->IsFailed());
    w.Pass(45);
    w.Pass(45);
    EXPECT_EQ(w.Count("LoadAds banner"), 2) << "a loaded ad is not retried";
}

TEST(AdManager, ClosingAFullScreenAdLoadsItAgainButNotABanner) {
    struct Case {
        const char* id;
        long loadsAfterClose;
    };
    for (const Case& c :
         {Case{"interstitial", 2}, Case{"rewardedvideo", 2}, Case{"banner", 1}, Case{"rect", 1}}) {
        AdsWorld w;
        w.Deliver("onAdClosed", {std::string(c.id)});
        EXPECT_EQ(w.Count(std::string("LoadAds ") + c.id), c.loadsAfterClose) << c.id;
    }
}

TEST(AdManager, TheInterstitialShowsOnlyOnce180SecondsHavePassed) {
    AdsWorld w;
    w.plugin.ready.insert("interstitial");
    ZVAdsManager& ads = ZVAdsManager::SP();
    w.Pass(100);
    EXPECT_EQ(ads.ShowAds("interstitial"), ZVAdsCode::None);
    w.Pass(100);  // 200 s
    EXPECT_EQ(ads.ShowAds("interstitial"), ZVAdsCode::OK);
    EXPECT_EQ(w.Count("ShowAds interstitial"), 1);
    w.Pass(50);  // 250 s: the wait starts again from the last show
    EXPECT_EQ(ads.ShowAds("interstitial"), ZVAdsCode::None);
    w.Pass(180);
    w.plugin.ready.clear();
    EXPECT_EQ(ads.ShowAds("interstitial"), ZVAdsCode::NoReady);
    EXPECT_TRUE(w.interstitial->TimeFull()) << "a request that could not show keeps the time full";
    w.plugin.ready.insert("interstitial");
    EXPECT_EQ(ads.ShowAds("interstitial"), ZVAdsCode::OK);
}

TEST(AdManager, EachKindAnswersAShowRequestByItsOwnRules) {
    AdsWorld w;
    ZVAdsManager& ads = ZVAdsManager::SP();
    EXPECT_EQ(ads.ShowAds("banner"), ZVAdsCode::None) << "a banner reports nothing, loaded or not";
    EXPECT_EQ(w.Count("ShowAds banner"), 1);

    w.plugin.forbidden.insert("rewardedvideo");
    w.plugin.ClearCalls();
    EXPECT_EQ(ads.ShowAds("rewardedvideo"), ZVAdsCode::NoPermission);
    EXPECT_THAT(w.plugin.calls(), ElementsAre("IsPermission rewardedvideo")) << "readiness is not asked";
    w.plugin.forbidden.clear();
    EXPECT_EQ(ads.ShowAds("rewardedvideo"), ZVAdsCode::NoReady);
    w.plugin.ready.insert("rewardedvideo");
    EXPECT_EQ(ads.ShowAds("rewardedvideo"), ZVAdsCode::OK);

    EXPECT_EQ(ads.ShowAds("rect-zh"), ZVAdsCode::Null);
    EXPECT_FALSE(ads.AdsIsReady("rect-zh"));
    EXPECT_FALSE(ads.AdsIsPermission("rect-zh"));
}

TEST(AdManager, APositionedShowMovesTheAdToItsPixelsFromTheTopLeft) {
    AdsWorld w;
    // Without a camera the position is screen pixels from the bottom left (the screen is 1334 high).
    EXPECT_EQ(ZVAdsManager::SP().ShowAds("banner", {375.6f, 58.9f}, nullptr), ZVAdsCode::None);
    const auto calls = w.plugin.calls();
    EXPECT_THAT(std::vector<std::string>(calls.end() - 2, calls.end()),
                ElementsAre("ShowAds banner", "ForceUpdatePosition banner 375 1275"));
}

TEST(AdManager, OnlyACompletedVideoRaisesTrueAndOnlyOnTheMainThreadsTurn) {
    AdsWorld w;
    RewardListener listener;
    for (const char* type : {"complete", "skip", "Complete", ""}) {
        const size_t before = listener.results.size();
        w.plugin.Callback("onAdRewarded", {std::string("rewardedvideo"), std::string(type), 1.0f});
        EXPECT_EQ(listener.results.size(), before) << type << ": queued, not raised on the plugin's call";
        w.world.Step();
    }
    EXPECT_THAT(listener.results, ElementsAre(true, false, false, false));
}

TEST(AdManager, SwitchingAdsOffDropsAllButTheRewardedVideoAndItsTimers) {
    AdsWorld w;
    w.Deliver("onAdFailedToLoad", {std::string("rect"), std::string("no fill")});
    Zelvo::ZVEventManager::SP()->ExecuteEvent(ZVAdsManager::Remove_ADS, {});
    for (const char* id : {"banner", "rect", "interstitial"}) {
        EXPECT_EQ(w.Count(std::string("Destory ") + id), 1) << id;
        EXPECT_EQ(ZVAdsManager::SP().Find(id), nullptr) << id;
    }
    EXPECT_NE(ZVAdsManager::SP().Find("rewardedvideo"), nullptr);
    w.Pass(0.1f);  // the purge of the dropped units' schedules
    EXPECT_EQ(Zelvo::ZVSchedule::SP()->ScheduleCount(), 0u) << "no timer of a dropped unit is left";
    w.Pass(60);
    EXPECT_EQ(w.Count("LoadAds rect"), 1);
}

TEST(AdManager, SwitchingAdsOffBeforeTheStartCreatesOnlyTheRewardedVideo) {
    AdsWorld w(false);
    Zelvo::ZVEventManager::SP()->ExecuteEvent(ZVAdsManager::Remove_ADS, {});
    w.Start();
    EXPECT_THAT(w.plugin.calls(), ElementsAre("InitAds", "Create rewardedvideo", "LoadAds rewardedvideo"));
}

}  // namespace
