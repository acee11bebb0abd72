// The interstitial's time gate; see ZVInterstitialUnit.h.
#include "game/sdk/ZVInterstitialUnit.h"

#include "game/framework/ZVSchedule.h"
#include "game/sdk/ZVADSPlugin.h"

namespace Zelvo {

// Without a positive time no entry is registered, and a manual request then goes straight to
// showInterstitial with no waiting.
void ZVInterstitialUnit::Init(bool autoShow, float time) {
    m_TimeFullAuto = autoShow;
    m_FullTime = time;
    if (time > 0) {
        m_Timing = true;
        ZVSchedule::SP()->AddScheduleEntry(ZVLoopHandler(this, &ZVInterstitialUnit::interstitialTime), this,
                                           false);
    }
}

ZVAdsCode ZVInterstitialUnit::showInterstitial() {
    if (!AdsIsReady()) return ZVAdsCode::NoReady;
    m_ZVADSPlugin->ShowAds(m_AdsID);
    return ZVAdsCode::OK;
}

ZVAdsCode ZVInterstitialUnit::ShowAds() {
    if (m_TimeFullAuto) return ZVAdsCode::None;
    if (m_FullTime <= 0) return showInterstitial();
    if (!m_TimeFull) return ZVAdsCode::None;
    const ZVAdsCode code = showInterstitial();
    // Only a shown ad restarts the count. On NoReady m_TimeFull stays set, so the next request may
    // try again at once instead of waiting another m_FullTime.
    if (code == ZVAdsCode::OK) {
        m_Timing = true;
        m_TimeFull = false;
    }
    return code;
}

void ZVInterstitialUnit::interstitialTime(float dlt) {
    if (!m_Timing) return;
    m_CurTime += dlt;
    if (m_CurTime < m_FullTime) return;
    if (!m_TimeFullAuto) {
        m_Timing = false;
        m_TimeFull = true;
        m_CurTime = 0;
        return;
    }
    // A failed attempt leaves m_CurTime at or above m_FullTime, so the next frame gets here again.
    // While m_IsFailed is set the plugin is not even asked to show.
    if (m_IsFailed || showInterstitial() != ZVAdsCode::OK) return;
    m_CurTime = 0;
}

void ZVInterstitialUnit::onAdLoaded() {
    ZVAdsUnit::onAdLoaded();
}

void ZVInterstitialUnit::onAdFailedToLoad() {
    ZVAdsUnit::onAdFailedToLoad();
}

void ZVInterstitialUnit::onAdClosed() {
    Load();
}

}  // namespace Zelvo
