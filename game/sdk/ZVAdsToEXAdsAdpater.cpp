/*
 * Puts an initialised check in front of the ad calls and passes them to the shared ZVAdsManager.
 * Init settles the four identifiers in EXADSManager first and builds the units from them, so those
 * strings and the manager's map keys agree. The interstitial and rewarded calls read their
 * identifiers from EXADSManager at each call; changing one after Init would make the lookup fail
 * and answer Null.
 */
#include "game/sdk/ZVAdsToEXAdsAdpater.h"

#include <memory>
#include <vector>

#include "game/sdk/EXADSManager.h"
#include "game/sdk/EXHelpUtils.h"
#include "game/sdk/ZVAdsManager.h"
#include "game/sdk/ZVBannerUnit.h"
#include "game/sdk/ZVInterstitialUnit.h"
#include "game/sdk/ZVRewardedvideoUnit.h"

using Zelvo::ZVAdsCode;
using Zelvo::ZVAdsManager;

void ZVAdsToEXAdsAdpater::Init(const std::string& adsConfig, float scaleFactor, bool isZhAds) {
    // Without this check a second call could suffix an identifier twice, turning "a-zh" into
    // "a-zh-zh", and build the units again.
    if (m_Init) return;
    if (isZhAds && EXHelpUtils::SystemLanguage() == "zh-cn") {
        // The loop goes through pointers to change the shared strings in place, so it must run
        // before any unit copies its identifier.
        for (std::string* id : {&EXADSManager::BannerAdsID, &EXADSManager::RectAdsID,
                                &EXADSManager::InterstitialAdsID, &EXADSManager::RewardedvideoAdsID}) {
            *id += "-zh";
        }
    }
    std::vector<std::unique_ptr<Zelvo::ZVAdsUnit>> units;
    units.push_back(std::make_unique<Zelvo::ZVBannerUnit>(EXADSManager::BannerAdsID));
    units.push_back(std::make_unique<Zelvo::ZVBannerUnit>(EXADSManager::RectAdsID));
    auto interstitial = std::make_unique<Zelvo::ZVInterstitialUnit>(EXADSManager::InterstitialAdsID);
    interstitial->Init(false, kInterstitialInterval);
    units.push_back(std::move(interstitial));
    units.push_back(std::make_unique<Zelvo::ZVRewardedvideoUnit>(EXADSManager::RewardedvideoAdsID));
    ZVAdsManager::SP().Init(std::move(units), adsConfig, scaleFactor);
    // Set last, so the calls below stay closed until the manager has its units.
    m_Init = true;
}

// The outcome code is dropped, so a caller cannot tell an unknown identifier from a banner that
// was shown.
void ZVAdsToEXAdsAdpater::ShowBanner(const std::string& adsID) {
    if (m_Init) ZVAdsManager::SP().ShowAds(adsID);
}

void ZVAdsToEXAdsAdpater::ShowBanner(const std::string& adsID, engine::Vec2 pos,
                                     const engine::Camera* camera) {
    if (m_Init) ZVAdsManager::SP().ShowAds(adsID, pos, camera);
}

void ZVAdsToEXAdsAdpater::HideBanner(const std::string& adsID) {
    if (m_Init) ZVAdsManager::SP().HideAds(adsID);
}

void ZVAdsToEXAdsAdpater::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (m_Init) ZVAdsManager::SP().ForceUpdatePosition(adsID, x, y);
}

// Error is produced here, before the manager is asked; after Init the code is whatever the manager
// returns.
ZVAdsCode ZVAdsToEXAdsAdpater::ShowInterstitial() {
    return m_Init ? ZVAdsManager::SP().ShowAds(EXADSManager::InterstitialAdsID) : ZVAdsCode::Error;
}

ZVAdsCode ZVAdsToEXAdsAdpater::ShowRewardedVideo() {
    return m_Init ? ZVAdsManager::SP().ShowAds(EXADSManager::RewardedvideoAdsID) : ZVAdsCode::Error;
}

bool ZVAdsToEXAdsAdpater::AdsIsPermission(const std::string& adsID) {
    return m_Init && ZVAdsManager::SP().AdsIsPermission(adsID);
}

bool ZVAdsToEXAdsAdpater::AdsIsReady(const std::string& adsID) {
    return m_Init && ZVAdsManager::SP().AdsIsReady(adsID);
}
