// plugins::DesktopSdk: the desktop stand-in of the ads, analytics and store-channel plugin. It
// registers the entry class "com.zelvo.zvpluginsdk.ZVPluginSDK" behind the native bridge with the
// phone's call forms:
//   "InitAds"(config, scale factor, listener proxy) -> the ad object      (DesktopAds)
//   "InitAnalysis"(config) -> the analytics object                         (DesktopAnalytics)
//   "InitOtherSDK"(config) -> an object whose "CustomMethod"(sdk, method) has no store SDK
//                             behind it on the desktop: the call is logged and remembered
//   "GetChannelName"() -> the channel of the settings (--channel; "desktop" by default)
//   "ExiteGame"() -> asks, in a dialog of the engine's own, whether to quit: quitting ends the
//                    run, cancelling (or the back key again) leaves the game as it was
// One per engine (a service), with the settings the front end gave before the game started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/DesktopAds.h"
#include "plugins/DesktopAnalytics.h"
#include "plugins/DesktopSdkSettings.h"

namespace engine {
class Engine;
}

namespace plugins {

class DesktopSdk {
public:
    static constexpr const char* kClassName = "com.zelvo.zvpluginsdk.ZVPluginSDK";

    static void Install(engine::Engine& engine);
    // The settings of the engine's plugin; change them before the game starts its services.
    static void Configure(engine::Engine& engine, const DesktopSdkSettings& settings);

    DesktopSdkSettings settings;
    DesktopAds ads;
    DesktopAnalytics analytics;

    // The exit question: asked, or (asked again while it shows) taken down as a cancel.
    void ExiteGame();
    bool exitQuestionOpen() const { return exitDialog_ >= 0; }
    // "sdk.method" of every other-SDK call, oldest first.
    const std::vector<std::string>& otherSdkCalls() const { return otherSdkCalls_; }

private:
    int exitDialog_ = -1;
    std::vector<std::string> otherSdkCalls_;
};

}  // namespace plugins
