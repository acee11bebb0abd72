// Creating, loading and the reload timer of an ad unit.
#include "game/sdk/ZVAdsUnit.h"

#include "game/framework/ZVSchedule.h"
#include "game/sdk/ZVADSPlugin.h"
#include "game/sdk/ZVPluginSDKMgr.h"

namespace Zelvo {

ZVAdsUnit::ZVAdsUnit(std::string adsID, bool isRewardedVideoAds)
    : m_AdsID(std::move(adsID)), m_IsRewardedVideoAds(isRewardedVideoAds) {}

// The service is fetched once and kept. If it is null at this point, the later plugin calls of
// this unit do nothing and its queries answer false.
void ZVAdsUnit::Create() {
    m_ZVADSPlugin = ZVPluginSDK::ZVPluginSDKMgr::ZVADSPlugin();
    if (m_ZVADSPlugin) m_ZVADSPlugin->Create(m_AdsID);
}

void ZVAdsUnit::Load() {
    if (m_ZVADSPlugin) m_ZVADSPlugin->LoadAds(m_AdsID);
}

void ZVAdsUnit::RemoveSchedules() {
    if (ZVSchedule* schedule = ZVSchedule::FindSP()) schedule->RemoveAllSchedule(this);
}

// Sends nothing to the plugin; None means there is nothing to report.
ZVAdsCode ZVAdsUnit::ShowAds() {
    return ZVAdsCode::None;
}

void ZVAdsUnit::HideAds() {
    if (m_ZVADSPlugin) m_ZVADSPlugin->HideAds(m_AdsID);
}

bool ZVAdsUnit::AdsIsReady() {
    return m_ZVADSPlugin && m_ZVADSPlugin->AdsIsReady(m_AdsID);
}

void ZVAdsUnit::ForceUpdatePosition(int x, int y) {
    if (m_ZVADSPlugin) m_ZVADSPlugin->ForceUpdatePosition(m_AdsID, x, y);
}

void ZVAdsUnit::Destory() {
    if (m_ZVADSPlugin) m_ZVADSPlugin->Destory(m_AdsID);
}

bool ZVAdsUnit::IsPermission() {
    return m_ZVADSPlugin && m_ZVADSPlugin->IsPermission(m_AdsID);
}

void ZVAdsUnit::onAdLoaded() {
    m_IsFailed = false;
    // A successful load cancels a pending retry. Handler and owner are the same pair that
    // onAdFailedToLoad registers, which is how the timer is matched.
    ZVSchedule::SP()->RemoveSchedule(ZVLoopHandler(this, &ZVAdsUnit::timerLoadAds), this);
}

// A failed load is retried after m_ReLoadTime, not at once: the timer calls Load, whose result
// comes back through onAdLoaded or here again.
void ZVAdsUnit::onAdFailedToLoad() {
    m_IsFailed = true;
    // Registering again while the timer runs restarts its wait from zero.
    ZVSchedule::SP()->AddScheduleTimer(ZVLoopHandler(this, &ZVAdsUnit::timerLoadAds), this, m_ReLoadTime,
                                       false);
}

// The float the schedule passes is not needed; the retry is a plain Load of the same identifier,
// without a new Create.
void ZVAdsUnit::timerLoadAds(float) {
    Load();
}

}  // namespace Zelvo
