// Zelvo::ZVAdsUnit: one ad of the ad manager, known to the plugin by its identifier. The base holds
// what every kind shares: creating and loading the ad through the plugin's ad object, and retrying
// a failed load on a scheduler timer (every m_ReLoadTime seconds until a load succeeds). The kinds
// (ZVBannerUnit, ZVInterstitialUnit, ZVRewardedvideoUnit) decide how a show goes.
//
// The plugin's callbacks reach a unit only on the main thread (the manager queues them), since a
// unit touches the scheduler, which belongs to the main thread.
#pragma once

#include <string>

#include "game/sdk/ZVAdsCode.h"

namespace ZVPluginSDK {
class ZVADSPlugin;
}

namespace Zelvo {

class ZVAdsUnit {
public:
    ZVAdsUnit(std::string adsID, bool isRewardedVideoAds);
    ZVAdsUnit(const ZVAdsUnit&) = delete;
    ZVAdsUnit& operator=(const ZVAdsUnit&) = delete;
    virtual ~ZVAdsUnit() = default;

    const std::string& AdsID() const { return m_AdsID; }
    bool IsRewardedVideoAds() const { return m_IsRewardedVideoAds; }
    bool IsFailed() const { return m_IsFailed; }
    float ReLoadTime() const { return m_ReLoadTime; }
    void SetReLoadTime(float time) { m_ReLoadTime = time; }

    // Takes the plugin's ad object and asks it to create the ad under the identifier.
    void Create();
    // Asks the plugin to load the ad; the outcome comes back as onAdLoaded or onAdFailedToLoad.
    void Load();
    // Takes the unit's timers out of the scheduler (before the unit is dropped).
    void RemoveSchedules();

    virtual ZVAdsCode ShowAds();
    virtual void HideAds();
    virtual bool AdsIsReady();
    virtual void ForceUpdatePosition(int x, int y);
    virtual void Destory();
    virtual bool IsPermission();
    virtual void onAdLoaded();
    virtual void onAdFailedToLoad();
    virtual void onAdOpened() {}
    virtual void onAdClosed() {}
    virtual void onAdLeftApplication() {}
    virtual void onAdStarted() {}
    virtual void onAdRewarded(const std::string& type) { (void)type; }
    virtual void onAdCompleted() {}

protected:
    void timerLoadAds(float dlt);

    std::string m_AdsID;
    bool m_IsRewardedVideoAds;
    ZVPluginSDK::ZVADSPlugin* m_ZVADSPlugin = nullptr;
    float m_ReLoadTime = 45;
    bool m_IsFailed = false;
};

}  // namespace Zelvo
