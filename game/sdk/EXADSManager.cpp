/*
 * Forwards ad calls to an adapter kept in a per-run slot. The adapter is looked up on every call,
 * so installing or resetting one takes effect with the next call. The identifiers are ordinary
 * statics outside that slot, which is why ResetForRun restores them separately.
 */
#include "game/sdk/EXADSManager.h"

#include "game/framework/ZVRunLocal.h"

// ResetForRun repeats these four values; change them in both places.
std::string EXADSManager::BannerAdsID = "banner";
std::string EXADSManager::RectAdsID = "rect";
std::string EXADSManager::InterstitialAdsID = "interstitial";
std::string EXADSManager::RewardedvideoAdsID = "rewardedvideo";

namespace {

// The adapter belongs to the run, like the ad units it forwards to.
IADSAdapter* m_ADSAdapter() {
    // A borrowed pointer, null while no adapter is installed; the slot shares ownership, so
    // callers use it within one call and do not store it.
    return Zelvo::ZVRunLocal<IADSAdapter>::Find();
}

}  // namespace

void EXADSManager::Init(std::shared_ptr<IADSAdapter> adapter) {
    // Installing again replaces the earlier adapter.
    Zelvo::ZVRunLocal<IADSAdapter>::Slot() = std::move(adapter);
}

IADSAdapter* EXADSManager::Adapter() {
    return m_ADSAdapter();
}

void EXADSManager::ResetForRun() {
    // An adapter may have added its suffix during the last run; left in place, "banner-zh" could
    // become "banner-zh-zh" in the next.
    BannerAdsID = "banner";
    RectAdsID = "rect";
    InterstitialAdsID = "interstitial";
    RewardedvideoAdsID = "rewardedvideo";
    Zelvo::ZVRunLocal<IADSAdapter>::Slot().reset();
}

void EXADSManager::ShowBanner(const std::string& adsID) {
    if (IADSAdapter* adapter = m_ADSAdapter()) adapter->ShowBanner(adsID);
}

void EXADSManager::ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) {
    if (IADSAdapter* adapter = m_ADSAdapter()) adapter->ShowBanner(adsID, pos, camera);
}

void EXADSManager::HideBanner(const std::string& adsID) {
    if (IADSAdapter* adapter = m_ADSAdapter()) adapter->HideBanner(adsID);
}

void EXADSManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (IADSAdapter* adapter = m_ADSAdapter()) adapter->ForceUpdatePosition(adsID, x, y);
}

void EXADSManager::PreLoadInterstitial() {
    if (IADSAdapter* adapter = m_ADSAdapter()) adapter->PreLoadInterstitial();
}

void EXADSManager::PreLoadRewardedVideo() {
    if (IADSAdapter* adapter = m_ADSAdapter()) adapter->PreLoadRewardedVideo();
}

Zelvo::ZVAdsCode EXADSManager::ShowInterstitial() {
    IADSAdapter* adapter = m_ADSAdapter();
    // None here cannot be told apart from a None the adapter itself returns.
    return adapter ? adapter->ShowInterstitial() : Zelvo::ZVAdsCode::None;
}

Zelvo::ZVAdsCode EXADSManager::ShowRewardedVideo() {
    IADSAdapter* adapter = m_ADSAdapter();
    return adapter ? adapter->ShowRewardedVideo() : Zelvo::ZVAdsCode::None;
}

bool EXADSManager::AdsIsPermission(const std::string& adsID) {
    IADSAdapter* adapter = m_ADSAdapter();
    // With no adapter this is false, so AdsUtils shows its no-permission dialog rather than the
    // not-ready one.
    return adapter && adapter->AdsIsPermission(adsID);
}

bool EXADSManager::AdsIsReady(const std::string& adsID) {
    IADSAdapter* adapter = m_ADSAdapter();
    return adapter && adapter->AdsIsReady(adsID);
}
