// plugins::DesktopAds: the ad service of the desktop plugin, behind the ad object that "InitAds"
// returns. It behaves like a phone's ad network: loads finish late (or fail, by the fill setting),
// and every callback to the game's listener proxy is made from the plugin's own thread
// (DesktopCallbackThread), never from the main thread.
//
// Frame by frame (the plugin's frame hook, main thread):
//   the engine time is published to the answering thread;
//   a banner-like ad that is asked to show and has loaded is drawn at its pixel position; one that
//     is hidden, destroyed or not loaded is taken down;
//   a full-screen ad counts down; at 0 it completes (rewarded: "complete"), its skip button ends it
//     early (rewarded: "skip"); either way the overlay goes and the ad must be loaded again.
//
// The ads' state is shared with the answering thread under one lock; views are main-thread only.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/NativeBridge.h"
#include "plugins/DesktopAdViews.h"
#include "plugins/DesktopCallbackThread.h"
#include "plugins/DesktopSdkSettings.h"

namespace engine {
class GameObject;
}

namespace plugins {

class DesktopAds {
public:
    // Delays in seconds of game time.
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kSlowLoadSeconds = 6;
    static constexpr double kAnswerSeconds = 0.05;

    // The kind of an ad by its identifier ("banner", "rect-zh", "rewardedvideo", ...).
    static AdKind KindOf(const std::string& adsID);

    // Starts the service: the configuration (JSON: sizes in canvas units, countdowns) is read, the
    // scale turns canvas units into pixels, and `listener` gets every callback.
    void Start(const std::string& config, float scaleFactor, std::shared_ptr<engine::NativeProxy> listener,
               AdFill fill);
    // The ad object handed to the game.
    std::shared_ptr<engine::NativeObject> MakeObject();

    void Create(const std::string& id);
    void LoadAds(const std::string& id);
    void ShowAds(const std::string& id);
    void HideAds(const std::string& id);
    bool AdsIsReady(const std::string& id);
    void ForceUpdatePosition(const std::string& id, int x, int y);
    void Destory(const std::string& id);
    bool IsPermission(const std::string& id);

    // The plugin's frame hook.
    void Frame(double now);

    DesktopCallbackThread& thread() { return thread_; }
    bool started() const { return listener_ != nullptr; }

private:
    struct Ad {
        AdKind kind = AdKind::Banner;
        bool loading = false;
        bool loaded = false;
        int loads = 0;
        bool wanted = false;   // a banner-like ad asked to show
        bool showing = false;  // a full-screen ad on screen
        double endsAt = 0;
        int x = 0, y = 0;
    };
    struct View {
        engine::Ref<engine::GameObject> root;
        int x = -1, y = -1;
    };

    // Calls the listener's method on the answering thread, `delay` seconds from now.
    void Answer(double delay, std::string method, engine::NativeArgs args);
    void Finish(const std::string& id, bool completed);
    engine::Vec2 StripSize(AdKind kind) const;
    double Now() const;

    std::shared_ptr<engine::NativeProxy> listener_;
    AdFill fill_ = AdFill::Fill;
    float scaleFactor_ = 1;
    engine::Vec2 bannerSize_{730, 116};
    engine::Vec2 rectSize_{600, 116};
    double interstitialSeconds_ = 3;
    double rewardedSeconds_ = 5;

    std::mutex mutex_;  // guards ads_
    std::map<std::string, Ad> ads_;
    std::map<std::string, View> views_;  // main thread only
    double now_ = 0;                     // main thread only
    DesktopCallbackThread thread_;       // last: stopped first, while the rest still exists
};

}  // namespace plugins
