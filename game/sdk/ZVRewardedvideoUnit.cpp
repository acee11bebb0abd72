/*
 * Shows a video after a permission check and then a readiness check, so a unit that fails both
 * answers NoPermission. The reward callback is turned into an event for listeners elsewhere, while
 * the close callback only starts the next load.
 */
#include "game/sdk/ZVRewardedvideoUnit.h"

#include "game/framework/ZVEventManager.h"
#include "game/sdk/ZVADSPlugin.h"

namespace Zelvo {

ZVAdsCode ZVRewardedvideoUnit::ShowAds() {
    if (!IsPermission()) return ZVAdsCode::NoPermission;
    if (!AdsIsReady()) return ZVAdsCode::NoReady;
    m_ZVADSPlugin->ShowAds(m_AdsID);
    return ZVAdsCode::OK;
}

void ZVRewardedvideoUnit::onAdLoaded() {
    ZVAdsUnit::onAdLoaded();
}

void ZVRewardedvideoUnit::onAdFailedToLoad() {
    ZVAdsUnit::onAdFailedToLoad();
}

void ZVRewardedvideoUnit::onAdClosed() {
    Load();
}

void ZVRewardedvideoUnit::onAdRewarded(const std::string& type) {
    rewardedVideoOver(type == "complete");
}

void ZVRewardedvideoUnit::rewardedVideoOver(bool isOK) {
    ZVEventManager::SP()->ExecuteEvent(RewardedVideoOver_ADS, {isOK});
}

}  // namespace Zelvo
