// Zelvo::ZVRewardedvideoUnit: a rewarded video. A show needs permission and a loaded video; the
// plugin's reward callback becomes the event "RewardedVideoOverADS" with one boolean, true only
// for the reward type "complete" (a skipped video raises false). A closed video is loaded again.
#pragma once

#include "game/sdk/ZVAdsUnit.h"

namespace Zelvo {

class ZVRewardedvideoUnit : public ZVAdsUnit {
public:
    static constexpr const char* RewardedVideoOver_ADS = "RewardedVideoOverADS";

    explicit ZVRewardedvideoUnit(std::string adsID) : ZVAdsUnit(std::move(adsID), true) {}

    ZVAdsCode ShowAds() override;
    void onAdLoaded() override;
    void onAdFailedToLoad() override;
    void onAdClosed() override;
    void onAdStarted() override {}
    void onAdRewarded(const std::string& type) override;

protected:
    void rewardedVideoOver(bool isOK);
};

}  // namespace Zelvo
