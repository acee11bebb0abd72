// The desktop ads plugin answers from a thread of its own, after game time has passed, and the
// game's ad layer takes every answer on the main thread: a completed rewarded video is granted once
// and a skipped one never; loads that do not fill are retried. These tests cross the plugin's thread
// and also run in the ThreadSanitizer build.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/platform/NativeBridge.h"
#include "engine/ui/Button.h"
#include "game/GameTypes.h"
#include "game/framework/ZVEventManager.h"
#include "game/sdk/EXADSManager.h"
#include "game/sdk/EXAnalysis.h"
#include "game/sdk/ZVAdsManager.h"
#include "game/sdk/ZVAdsUnit.h"
#include "game/sdk/ZvSdk.h"
#include "plugins/DesktopAdViews.h"
#include "plugins/DesktopCallbackThread.h"
#include "plugins/DesktopPlugins.h"
#include "plugins/DesktopSdk.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace {

using ::testing::ElementsAre;

// Steps frames until `done` holds, giving the plugin's thread real time to answer between them.
template <typename Done>
bool StepUntil(engine::testing::World& world, Done done, double maxGameSeconds = 10) {
    // A generous wall-clock bound: on a loaded machine a sanitizer build steps slowly.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    // Two limits apply: this one in game time, which the plugin's delays are measured in, and the
    // wall-clock one, which ends a run whose frames are too slow.
    const double until = engine::Time::timeAsDouble() + maxGameSeconds;
    // The condition is tested before the limits, so one that already holds returns true without
    // stepping a frame.
    while (!done()) {
        if (engine::Time::timeAsDouble() > until || std::chrono::steady_clock::now() > deadline) return false;
        world.Step();
        // Without this pause the loop could use up its game time before the other thread had been
        // scheduled to run at all.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

TEST(DesktopCallbackThread, CallsRunOnItsThreadInDueOrderOnceTheClockReachesThem) {
    plugins::DesktopCallbackThread thread;
    std::mutex mutex;
    std::vector<std::string> order;
    std::thread::id ranOn;
    auto note = [&](const char* what) {
        // The text is captured by value because it is a parameter that is gone once note returns;
        // the rest refers to locals of the test. The mutex guards both order and ranOn, which are
        // written on the callback thread.
        return [&, what] {
            std::lock_guard lock(mutex);
            order.push_back(what);
            ranOn = std::this_thread::get_id();
        };
    };
    // Posted out of order on purpose. The calls due at 1.0 have to run before the one due at 2.0,
    // and the two with equal times in the order they were posted.
    thread.Post(2.0, note("late"));
    thread.Post(1.0, note("early"));
    thread.Post(1.0, note("early, posted second"));
    thread.SetNow(0.5);
    // Real time, not game time: it gives the thread a chance to run something too early, which the
    // count below would reveal.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(thread.PendingCount(), 3u) << "nothing is due yet";
    thread.SetNow(2.0);
    // Polls for about a second at the least before giving up, so a call that never runs fails the
    // test instead of hanging it.
    for (int i = 0; i < 1000 && thread.PendingCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // An empty queue need not mean that the last call has returned, so it gets a moment more
    // before the results are read.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::lock_guard lock(mutex);
    EXPECT_THAT(order, ElementsAre("early", "early, posted second", "late"));
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

// A world with the desktop plugins and the shipped content. mainThread is the thread that builds
// it, and the tests compare the threads of callbacks with it.
struct PluginWorld {
    engine::testing::World world;
    std::thread::id mainThread = std::this_thread::get_id();

    explicit PluginWorld(plugins::AdFill fill = plugins::AdFill::Fill) {
        game::RegisterGameTypes();
        plugins::RegisterDesktopPlugins();
        // The world starts out on the fixture content; the facade needs the configurations the
        // game ships with.
        engine::Resources::SetContentRoot(engine::testing::World::ShippedContent());
        plugins::DesktopSdkSettings settings;
        // Decides how ad loads are answered; tests of the retry pass a value other than the
        // default.
        settings.fill = fill;
        plugins::DesktopSdk::Configure(world.engine(), settings);
    }
    plugins::DesktopSdk& plugin() { return world.engine().Service<plugins::DesktopSdk>(); }
};

TEST(DesktopAdsThread, LoadsAnswerOnThePluginsThreadAfterTheirDelay) {
    PluginWorld w;
    std::mutex mutex;
    // Filled on the plugin's thread and read by the stepping loop, so each access holds the mutex.
    std::vector<std::pair<std::string, std::thread::id>> calls;
    auto proxy = std::make_shared<engine::NativeProxy>("com.zelvo.zvpluginsdk.ZVADSListener");
    for (const char* method : {"onAdLoaded", "onAdFailedToLoad"}) {
        // The signature has to match the call: onAdLoaded takes one string, onAdFailedToLoad two.
        std::vector<engine::NativeType> parameters(std::string(method) == "onAdLoaded" ? 1 : 2,
                                                   engine::NativeType::String);
        // method is captured by value because the loop variable changes before the handler ever
        // runs.
        proxy->Method(method, parameters, [&, method](const engine::NativeArgs& args) {
            std::lock_guard lock(mutex);
            calls.emplace_back(std::string(method) + " " + args[0].asString(), std::this_thread::get_id());
            return engine::NativeValue();
        });
    }
    engine::NativeValue ads = engine::NativeBridge::CallStatic(plugins::DesktopSdk::kClassName, "InitAds",
                                                               {std::string("{}"), 1.0f, proxy});
    engine::NativeBridge::Call(ads, "Create", {std::string("banner")});
    engine::NativeBridge::Call(ads, "LoadAds", {std::string("banner")});
    // No frame is stepped between LoadAds and this line, so the load's delay is measured from the
    // right moment.
    const double start = engine::Time::timeAsDouble();
    ASSERT_TRUE(StepUntil(w.world, [&] {
        std::lock_guard lock(mutex);
        return !calls.empty();
    }));
    // The small allowance absorbs rounding in the summed frame times.
    EXPECT_GE(engine::Time::timeAsDouble() - start, plugins::DesktopAds::kLoadSeconds - 1e-6);
    std::lock_guard lock(mutex);
    EXPECT_EQ(calls[0].first, "onAdLoaded banner");
    EXPECT_NE(calls[0].second, w.mainThread) << "a phone's ad network answers on a thread of its own";
    EXPECT_TRUE(engine::NativeBridge::Call(ads, "AdsIsReady", {std::string("banner")}).asBool());
}

// The whole way: the SDK facade starts the ads from the shipped configuration, a rewarded video is
// asked for, shown by the plugin and either watched to the end or skipped.
struct RewardRun {
    PluginWorld w;
    ZvSdk* sdk = nullptr;
    std::vector<std::pair<bool, std::thread::id>> results;

    RewardRun() {
        engine::GameObject* object = engine::GameObject::Create("ZvSdk");
        sdk = object->AddComponent<ZvSdk>();
        // Set after the component has been added but before any frame is stepped, and so ahead of
        // the delayed start of the ads.
        sdk->IsInitAd = true;
        Zelvo::ZVEventManager::SP()->AddEvent(EXADSManager::RewardedVideoOver_ADS,
                                              Zelvo::ZVEventHandler(this, &RewardRun::On), this);
    }
    void On(const std::string&, const Zelvo::ZVEventArgs& args) {
        // Keeps the thread next to the result, since a reward on the wrong thread is as much a
        // failure as a wrong value. any_cast throws if the first argument is not a bool.
        results.emplace_back(std::any_cast<bool>(args.at(0)), std::this_thread::get_id());
    }
    bool Ready() { return EXADSManager::AdsIsReady(EXADSManager::RewardedvideoAdsID); }
    engine::GameObject* Overlay() {
        return engine::GameObject::Find(
            plugins::DesktopAdViews::AdObjectName(EXADSManager::RewardedvideoAdsID));
    }
};

TEST(DesktopAdsThread, AWatchedVideoRewardsOnceOnTheMainThreadAndASkippedOneNever) {
    RewardRun run;
    ASSERT_TRUE(StepUntil(run.w.world, [&] { return run.Ready(); })) << "the video loads";
    EXPECT_EQ(EXADSManager::ShowRewardedVideo(), Zelvo::ZVAdsCode::OK);
    // The request is accepted at once, but the overlay is looked for only after a frame has run.
    run.w.world.Step();
    ASSERT_NE(run.Overlay(), nullptr);
    EXPECT_FALSE(run.Ready()) << "a video on screen is not ready again";
    ASSERT_TRUE(StepUntil(run.w.world, [&] { return !run.results.empty(); }));
    // Half a second more, so a second reward for the same video would arrive before the count is
    // checked.
    run.w.world.StepSeconds(0.5);
    ASSERT_EQ(run.results.size(), 1u);
    EXPECT_TRUE(run.results[0].first);
    EXPECT_EQ(run.results[0].second, run.w.mainThread);
    EXPECT_EQ(run.Overlay(), nullptr);

    // Closing the video has to start a new load by itself; nothing in the test asks for one.
    ASSERT_TRUE(StepUntil(run.w.world, [&] { return run.Ready(); })) << "closed, it loads again";
    EXPECT_EQ(EXADSManager::ShowRewardedVideo(), Zelvo::ZVAdsCode::OK);
    run.w.world.Step();
    engine::GameObject* skip = engine::GameObject::Find(
        plugins::DesktopAdViews::AdObjectName(EXADSManager::RewardedvideoAdsID) + "/Panel/SkipButton");
    ASSERT_NE(skip, nullptr);
    // Presses the button directly, so the outcome does not depend on layout or pointer position.
    skip->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(StepUntil(run.w.world, [&] { return run.results.size() == 2; }));
    run.w.world.StepSeconds(0.5);
    ASSERT_EQ(run.results.size(), 2u);
    // Skipping still raises the event, with false, so a listener learns that the request has
    // ended.
    EXPECT_FALSE(run.results[1].first);
    EXPECT_EQ(run.results[1].second, run.w.mainThread);
}

TEST(DesktopAdsThread, AdsThatDoNotFillAreRetriedAndTheFirstFailureHeals) {
    struct Case {
        plugins::AdFill fill;
        bool readyAfterRetry;
    };
    // FailFirst fails one load and fills the next, so the retry heals it; NoFill goes on failing,
    // so the unit must still be failed after its retry.
    for (const Case& c : {Case{plugins::AdFill::FailFirst, true}, Case{plugins::AdFill::NoFill, false}}) {
        PluginWorld w(c.fill);
        engine::GameObject::Create("ZvSdk")->AddComponent<ZvSdk>()->IsInitAd = true;
        Zelvo::ZVAdsUnit* unit = nullptr;
        ASSERT_TRUE(StepUntil(w.world, [&] {
            unit = Zelvo::ZVAdsManager::SP().Find(EXADSManager::RewardedvideoAdsID);
            // The unit is null until the facade has started the ads, so the wait covers the
            // start-up as well as the first failure.
            return unit && unit->IsFailed();
        })) << plugins::AdFillName(c.fill);
        // The unit loads again 45 s later, on the scheduler the facade drives.
        // Ready means loaded in the plugin; the game hears of it a moment later, on the main thread.
        const bool ready = StepUntil(
            w.world,
            [unit] {
                // Both halves are needed: the plugin can be ready a moment before the unit has
                // heard of it. The limit is the reload time plus 2 s, so 47 s for a reload after
                // 45 s, and the NoFill case runs through all of it.
                return EXADSManager::AdsIsReady(EXADSManager::RewardedvideoAdsID) && !unit->IsFailed();
            },
            unit->ReLoadTime() + 2);
        EXPECT_EQ(ready, c.readyAfterRetry) << plugins::AdFillName(c.fill);
        EXPECT_EQ(unit->IsFailed(), !c.readyAfterRetry) << plugins::AdFillName(c.fill);
    }
}

TEST(DesktopAnalytics, EventsAreAppendedAsJsonLinesInTheDataFolder) {
    PluginWorld w;
    // No frame is stepped in this test: analytics has to be usable as soon as the component is
    // added, and events have to be in the file when the call returns.
    engine::GameObject::Create("ZvSdk")->AddComponent<ZvSdk>();
    EXAnalysis::CustomEvent("解锁关卡 1");
    // One number and one string, to show that each keeps its JSON type: 2.0 stays bare while "win"
    // is quoted.
    ZVPluginSDK::ZVAnalysisParameters parameters{{"day", 2.0}, {"result", std::string("win")}};
    EXAnalysis::CustomEvent("level", &parameters);
    const std::string lines =
        engine::testing::TempFolder::Read((w.world.dataDir() / "analytics.jsonl").string());
    EXPECT_THAT(lines, ::testing::HasSubstr(R"("event":"解锁关卡 1","params":null})"));
    EXPECT_THAT(lines, ::testing::HasSubstr(R"("event":"level","params":{"day":2.0,"result":"win"}})"));
    // Two newlines for two events: each line is ended, and the start-up wrote none of its own.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
}

}  // namespace
