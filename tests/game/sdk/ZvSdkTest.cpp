// The SDK facade: its start-up order, configurations that are missing or broken, ad calls gated by
// the ads switch, the channel's table, the placement of banner and rect ads, rewarded-video
// requests and their failure dialog, and the back key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/platform/PlatformServices.h"
#include "game/framework/ZVEventManager.h"
#include "game/framework/ZVSchedule.h"
#include "game/sdk/AdsUtils.h"
#include "game/sdk/EXADSManager.h"
#include "game/sdk/EXAnalysis.h"
#include "game/sdk/ZvSdk.h"
#include "tests/game/sdk/FakeSdkPlugin.h"
#include "tests/game/sdk/SdkContent.h"
#include "tests/support/World.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kAds = R"({"bannerSize": [730, 116]})";
constexpr const char* kAnalytics = R"({"file": "analytics.jsonl"})";
constexpr const char* kOther = R"({"sdks": []})";

// The world is declared first, so the content, plugin and dialog handler are set up in a live
// engine and destroyed before it. The dialog handler captures this, so an SdkWorld must stay where
// it was built.
struct SdkWorld {
    engine::testing::World world;
    sdktest::SdkContent content;
    sdktest::FakeSdkPlugin plugin;
    std::vector<std::string> dialogs;  // "message|close" of every close-only dialog shown
    ZvSdk* sdk = nullptr;

    SdkWorld() {
        using engine::NativeArgs;
        using engine::NativeType;
        constexpr NativeType S = NativeType::String;
        engine::NativeBridge::Current()
            ->RegisterClass("com.dravik.zvnative.dialog.ZVDialogManager")
            .Method("ZVShowDialogClose", {S, S, S}, [this](const NativeArgs& args) {
                // args[0] is not recorded, so the expectations cover only the message and the
                // button label. The returned number is the count after the push: the first dialog
                // gets 1, the second 2.
                dialogs.push_back(args[1].asString() + "|" + args[2].asString());
                return engine::NativeValue(static_cast<int>(dialogs.size()));
            });
    }
    void AllConfigs() {
        content.Config("ZVADSCfg", kAds);
        content.Config("ZVAnalyticsCfg", kAnalytics);
        content.Config("ZVOtherSDKCfg", kOther);
    }
    // The facade wakes with the scene object it sits on.
    ZvSdk& Wake(bool isInitAd = true) {
        // The object is built detached so that IsInitAd is already set when AttachTree wakes the
        // component. The raw pointer in sdk stays usable after the move, since only the ownership
        // changes hands.
        auto object = std::unique_ptr<engine::GameObject>(engine::GameObject::NewDetached("ZvSdk"));
        sdk = static_cast<ZvSdk*>(object->AddComponentInstance(engine::GameObject::NewComponent<ZvSdk>()));
        sdk->IsInitAd = isInitAd;
        engine::GameObject::AttachTree(std::move(object), nullptr);
        return *sdk;
    }
    // Compares whole strings, so a call recorded with an argument has to be given with it, as in
    // "ShowAds " plus the ad's ID.
    long Count(const std::string& call) const {
        const auto calls = plugin.calls();
        return std::count(calls.begin(), calls.end(), call);
    }
};

// A component's timer in the shared scheduler.
struct Ticker {
    // The scheduler calls back into this object, so it has to live for as long as the world is
    // being stepped. With an interval of 0.5 s, a step of 1.0 s leaves room for at least one tick.
    int ticks = 0;
    void Tick(float) { ++ticks; }
    void Register() {
        Zelvo::ZVSchedule::SP()->AddScheduleTimer(Zelvo::ZVLoopHandler(this, &Ticker::Tick), this, 0.5f,
                                                  false);
    }
};

TEST(ZvSdkStartUp, ConnectsStartsTheServicesAndTheAdsATenthOfASecondLater) {
    SdkWorld w;
    w.AllConfigs();
    Ticker early;
    early.Register();  // before the facade wakes: the scheduler it finds is this one
    w.Wake();
    // No frame has been stepped yet, so these two calls come from the wake itself. ElementsAre
    // also fixes their order and shows that InitAds is not among them.
    EXPECT_THAT(w.plugin.calls(), ElementsAre("InitOtherSDK", "InitAnalysis"));
    EXPECT_EQ(w.plugin.otherConfig, kOther) << "the deciphered text goes to the plugin unchanged";
    EXPECT_EQ(w.plugin.analyticsConfig, kAnalytics);
    // 0.05 s is short of the tenth of a second the ads wait; the next step brings the total to
    // about 0.15 s, which is past it.
    w.world.StepSeconds(0.05);
    EXPECT_FALSE(w.plugin.Called("InitAds"));
    w.world.StepSeconds(0.1);
    EXPECT_TRUE(w.plugin.Called("InitAds"));
    EXPECT_EQ(w.plugin.adsConfig, kAds);
    EXPECT_TRUE(w.plugin.Called("LoadAds rewardedvideo"));
    EXPECT_TRUE(w.sdk->adsStarted());
    w.world.StepSeconds(1.0);
    EXPECT_GE(early.ticks, 1) << "a timer registered before the start-up keeps running";

    // The event name is not ASCII on purpose: it has to reach the plugin with its bytes unchanged.
    EXAnalysis::CustomEvent("解锁关卡 1");
    EXPECT_TRUE(w.plugin.Called("CustomEvent 解锁关卡 1"));
    // Checked last, so that the log covers the whole start-up, the late start of the ads included.
    for (const char* text : {kAds, kAnalytics, kOther})
        EXPECT_FALSE(w.world.log().Contains(text)) << "a deciphered configuration was logged";
}

TEST(ZvSdkStartUp, AConfigurationThatIsMissingOrBrokenSkipsOnlyItsService) {
    struct Case {
        const char* what;
        std::function<void(sdktest::SdkContent&)> analytics;  // how the analytics asset looks
        const char* warning;                                  // "" for none
    };
    // Only the analytics asset varies; the ads and other-SDK assets are good in every case. An
    // absent asset is a silent skip, while one that is there but unusable has to be warned about.
    const Case cases[] = {
        {"missing", [](sdktest::SdkContent&) {}, ""},
        {"another key",
         [](sdktest::SdkContent& c) {
             // Properly enciphered, but with a different key, so the failure comes from the key
             // and not from the shape of the file.
             const Zelvo::ZVBytes bytes =
                 Zelvo::ZVEncrypt::Encrypt(std::string(kAnalytics), "not-the-key-0000");
             // Built from a begin and end pair, so zero bytes in the ciphertext do not cut the
             // string short.
             c.Raw("ZVAnalyticsCfg.bytes", std::string(bytes.begin(), bytes.end()));
         },
         "does not decipher"},
        {"not enciphered", [](sdktest::SdkContent& c) { c.Raw("ZVAnalyticsCfg.bytes", kAnalytics); },
         "does not decipher"},
        {"not JSON", [](sdktest::SdkContent& c) { c.Config("ZVAnalyticsCfg", "file = analytics.jsonl"); },
         "is not JSON"},
    };
    // A new world for each case keeps calls and log lines of one case from satisfying or failing
    // the next.
    for (const Case& c : cases) {
        SdkWorld w;
        w.content.Config("ZVADSCfg", kAds);
        w.content.Config("ZVOtherSDKCfg", kOther);
        c.analytics(w.content);
        w.Wake();
        w.world.StepSeconds(0.2);
        EXPECT_FALSE(w.plugin.Called("InitAnalysis")) << c.what;
        EXPECT_TRUE(w.plugin.Called("InitOtherSDK")) << c.what;
        EXPECT_TRUE(w.plugin.Called("InitAds")) << c.what;
        EXAnalysis::CustomEvent("解锁关卡 1");
        EXPECT_FALSE(w.plugin.Called("CustomEvent 解锁关卡 1"))
            << c.what << ": no adapter, the event is dropped";
        // A case that names a warning must find it at warning level together with the asset's
        // name; a case that names none must leave no warnings at all.
        if (*c.warning) {
            EXPECT_TRUE(w.world.log().Contains(c.warning, engine::LogLevel::Warning)) << c.what;
            EXPECT_TRUE(w.world.log().Contains("ZVAnalyticsCfg"))
                << c.what << ": the warning names the asset";
        } else {
            EXPECT_EQ(w.world.log().Count(engine::LogLevel::Warning), 0u) << c.what;
        }
        // A bad configuration is something the game carries on from, so it may warn but must not
        // log an error.
        EXPECT_EQ(w.world.log().Count(engine::LogLevel::Error), 0u) << c.what;
    }
}

TEST(ZvSdkStartUp, WithoutTheAdsConfigurationAdsStayOff) {
    SdkWorld w;
    w.content.Config("ZVAnalyticsCfg", kAnalytics);
    w.Wake();
    // Well past the tenth of a second after which ads would start, so the missing InitAds is not
    // just a matter of timing.
    w.world.StepSeconds(0.5);
    EXPECT_FALSE(w.plugin.Called("InitAds"));
    // Callers get a code and a refusal instead of a crash, even though the ads were never set up.
    EXPECT_EQ(EXADSManager::ShowRewardedVideo(), Zelvo::ZVAdsCode::None);
    EXPECT_FALSE(EXADSManager::AdsIsPermission(EXADSManager::RewardedvideoAdsID));
}

TEST(ZvSdkAds, WithAdsOffNoAdCallReachesThePluginButTheSchedulerRuns) {
    SdkWorld w;
    w.AllConfigs();
    ZvSdk& sdk = w.Wake(false);
    w.world.StepSeconds(0.2);
    // The start-up calls are finished by now and are dropped, so the empty list below speaks only
    // for the ad calls made in this test.
    w.plugin.ClearCalls();
    Ticker ticker;
    ticker.Register();
    sdk.ShowBannerAd();
    sdk.HideBannerAd();
    sdk.ShowCubeAd();
    sdk.HideCubeAd();
    sdk.ShowIntertertalAd();
    sdk.OnWatchAd_ByGetTextTipBtn();
    // The key is only queued here; the frames stepped next are what deliver it.
    engine::Input::QueueBack();
    w.world.StepSeconds(1.0);
    EXPECT_THAT(w.plugin.calls(), ElementsAre()) << "nothing but what the ad units ask on their own";
    EXPECT_TRUE(w.dialogs.empty());
    // The shared scheduler must not depend on the ads switch, because other timers of the game run
    // on it.
    EXPECT_GE(ticker.ticks, 1);
}

TEST(ZvSdkAds, TheBackKeyAsksThePluginToExitOnlyWithAdsOn) {
    for (bool isInitAd : {true, false}) {
        SdkWorld w;
        // No configurations are written, so the exit request depends on the switch alone and not
        // on ads having started.
        w.Wake(isInitAd);
        engine::Input::QueueBack();
        w.world.Step();
        EXPECT_EQ(w.Count("ExiteGame"), isInitAd ? 1 : 0) << isInitAd;
    }
}

TEST(ZvSdkAds, TheChannelNamePicksItsTable) {
    // Names match exactly and by case: "googleplay" has a table, while "GooglePlay" falls to the
    // default one. Two channels may share a table, as oppo and meizu do.
    const std::pair<const char*, const char*> cases[] = {
        {"appstore", "Configs/ChannelAppStoreCfg"}, {"googleplay", "Configs/ChannelGooglePlayCfg"},
        {"taptap", "Configs/ChannelTapTapCfg"},     {"oppo", "Configs/ChannelOppoCfg"},
        {"meizu", "Configs/ChannelOppoCfg"},        {"vivo", "Configs/ChannelVivoCfg"},
        {"m4399", "Configs/ChannelM4399Cfg"},       {"review", "Configs/ChannelReviewNoAdsCfg"},
        {"", "Configs/ChannelDefualtCfg"},          {"GooglePlay", "Configs/ChannelDefualtCfg"},
        {"desktop", "Configs/ChannelDefualtCfg"},
    };
    for (const auto& [channel, path] : cases)
        EXPECT_STREQ(ZvSdk::ChannelConfigPath(channel), path) << channel;
}

TEST(ZvSdkAds, RewardedRequestsThatCannotShowSayWhyInTheDeviceLanguage) {
    struct Case {
        engine::SystemLanguage language;
        bool permitted;
        const char* dialog;
    };
    // The permitted cases fail because no video is ready, the others because the plugin refuses
    // permission, and each reason has its own text. German stands for the languages without a
    // translation, which get English.
    const Case cases[] = {
        {engine::SystemLanguage::Korean, true,
         "리워드드 비디오 없음! 인터넷 연결을 확인하거나 나중에 다시 시도하십시오.|닫기"},
        {engine::SystemLanguage::ChineseSimplified, false, "没有权限，无法获得广告！|关闭"},
        {engine::SystemLanguage::ChineseTraditional, true, "視頻廣告未填充！請稍後再試或檢查網絡.|關閉"},
        {engine::SystemLanguage::Japanese, false, "アクセスできません|とじる"},
        {engine::SystemLanguage::German, true,
         "No RewardedVideo! Please try again later or check the network.|Close"},
    };
    for (const Case& c : cases) {
        SdkWorld w;
        w.world.engine().platform().SetLanguage(c.language);
        w.AllConfigs();
        ZvSdk& sdk = w.Wake();
        w.world.StepSeconds(0.2);
        // Forbidden only after the start-up, so the ads themselves start normally and it is the
        // request that meets the refusal.
        if (!c.permitted) w.plugin.forbidden.insert(EXADSManager::RewardedvideoAdsID);
        sdk.OnWatchAd_ByGetAnswerTipBtn();
        EXPECT_THAT(w.dialogs, ElementsAre(c.dialog));
        // The request has to stop before the plugin is asked to show something it cannot.
        EXPECT_EQ(w.Count("ShowAds " + EXADSManager::RewardedvideoAdsID), 0);
    }
}

TEST(ZvSdkAds, BeforeTheAdsStartARewardedRequestHasNoPermission) {
    SdkWorld w;
    w.AllConfigs();
    ZvSdk& sdk = w.Wake();
    // No time has been stepped since the wake, so the ads have not started. The text is English
    // because a World sets that language unless a test changes it.
    sdk.OnWatchAd_ByGetTextTipBtn();
    EXPECT_THAT(w.dialogs, ElementsAre("No Permission!|Close"));
}

TEST(ZvSdkAds, OnSimplifiedChineseDesktopsTheAdsAreTheChineseOnes) {
    SdkWorld w;
    // The language is set before the wake, so it is in place when the ad units are created.
    w.world.engine().platform().SetLanguage(engine::SystemLanguage::ChineseSimplified);
    w.AllConfigs();
    ZvSdk& sdk = w.Wake();
    w.world.StepSeconds(0.2);
    EXPECT_TRUE(w.plugin.Called("Create banner-zh"));
    EXPECT_TRUE(w.plugin.Called("Create rewardedvideo-zh"));
    sdk.HideBannerAd();
    sdk.HideCubeAd();
    // Hiding has to use the same suffixed IDs the ads were created under, or the call would miss
    // the ad on screen.
    EXPECT_TRUE(w.plugin.Called("HideAds banner-zh"));
    EXPECT_TRUE(w.plugin.Called("HideAds rect-zh"));
}

}  // namespace
