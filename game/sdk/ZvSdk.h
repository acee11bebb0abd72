// ZvSdk: the game's one way to ads, analytics and the store channel, a scene singleton (on the
// object "ZvSdk" of the main scene). When it wakes it makes sure of the framework's event manager
// and scheduler, connects to the native plugin, starts the "other SDK" and analytics services from
// their enciphered configuration assets, loads the store channel's table and, 0.1 s later, the ad
// units. During play it places the banner and rect ads over the ad panel's anchors, shows
// interstitials, runs rewarded-video requests for hints and grants the reward of a completed video,
// drives the scheduler in every late update and turns the back key into the plugin's exit call.
//
// IsInitAd gates every ad call (and the back key); the scheduler runs either way, so the timers of
// other components do too. A configuration that is missing, does not decipher or is not JSON skips
// its service with a warning; deciphered texts go to the plugin and nowhere else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/framework/ZVEventEntry.h"
#include "game/hints/RewardType.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

class ZvSdk : public MonoSingleton<ZvSdk> {
public:
    static const std::string_view key;
    static std::vector<std::uint8_t> m_Key;

    RewardType mcuRewardType = RewardType::TextTip;
    bool IsInitAd = false;
    bool OpenTestMode_RewardeAd = false;

    // The channel table for a channel name ("meizu" shares the Oppo table; anything unknown gets
    // the default table).
    static const char* ChannelConfigPath(std::string_view channelName);

    void ShowBannerAd();
    void HideBannerAd();
    void ShowCubeAd();
    void HideCubeAd();
    void ShowIntertertalAd();
    // Loading is automatic (the ad units reload by themselves); these stay for their callers.
    void LoadInterteristalAd() { Note("LoadInterteristalAd"); }
    void LoadCubeAd() { Note("LoadCubeAd"); }
    void LoadRewardVideoAd() { Note("LoadRewardVideoAd"); }

    void OnWatchAd_ByGetTextTipBtn();
    void OnWatchAd_ByGetAnswerTipBtn();
    void OnWatchAd_ByOpenTishiPanelAndTextTip();
    // The rewarded video's result: a first argument that is true grants mcuRewardType; false, a
    // missing or a non-boolean one is "not completed" and does nothing.
    void OnCallback(const std::string& tag, const Zelvo::ZVEventArgs& args);
    // Grants `ty` for the current day through the hint manager: unlocks and saves the day's text or
    // answer hint and shows it; the mall-opening reward unlocks what the player needs next (the
    // text hint, else the answer hint) and opens the mall on it.
    void RewardAdResultCallBack(RewardType ty);

    int GetDeviceHeight() const;

    // The ad operations asked of this facade, oldest first (whether ads are on or not), so a run
    // can tell which ads it asked for.
    const std::vector<std::string>& adRequests() const { return adRequests_; }

    // True once the ad units are set up (0.1 s after start, with ads on and a configuration).
    bool adsStarted() const { return adsStarted_; }

    std::string TypeName() const override { return "ZvSdk"; }
    static void Reflect(engine::TypeBuilder<ZvSdk>& type);

protected:
    void Awake() override;
    void OnSingletonInit() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Init();
    void _initOtherSDKCfg();
    void _initAnalytics();
    engine::Routine delayInitADS();
    void _initChannel();
    engine::Routine _showBannerAd();
    engine::Routine _showRectAd();
    void WatchAd(RewardType reward);
    engine::Routine NoRewardNextFrame();
    void Note(const char* what) { adRequests_.emplace_back(what); }

    bool adsStarted_ = false;
    std::vector<std::string> adRequests_;
};
