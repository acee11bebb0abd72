// ZvSdk: the game's way to the ads, analytics and store-channel plugin, a scene singleton. This is
// its ad-switch face: with IsInitAd off (the desktop build, tests) every ad call does nothing at
// all, which is the behaviour the game relies on when ads are disabled. The calls the game made
// are counted, so a run can tell whether it asked for ads at all.
#pragma once

#include <string>
#include <vector>

#include "game/core/MonoSingleton.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

class ZvSdk : public MonoSingleton<ZvSdk> {
public:
    bool IsInitAd = false;
    bool OpenTestMode_RewardeAd = false;

    void ShowBannerAd();
    void HideBannerAd();
    void ShowCubeAd();
    void HideCubeAd();
    void LoadCubeAd();
    void ShowIntertertalAd();
    // Rewarded videos for the hints: the day's text hint, its answer pictures, the opening of the
    // hint mall. With ads off nothing is asked for and nothing is granted.
    void OnWatchAd_ByGetTextTipBtn();
    void OnWatchAd_ByGetAnswerTipBtn();
    void OnWatchAd_ByOpenTishiPanelAndTextTip();

    // The ad operations asked of this facade, oldest first (whether ads are on or not).
    const std::vector<std::string>& adRequests() const { return adRequests_; }

    static void Reflect(engine::TypeBuilder<ZvSdk>& type);

private:
    // Notes the request; true when ads are on and the call should go on to the ad layer.
    bool Request(const char* what);

    std::vector<std::string> adRequests_;
};
