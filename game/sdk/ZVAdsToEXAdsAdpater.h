// ZVAdsToEXAdsAdpater: the ad adapter the SDK facade installs. Init (once) builds the four units
// (banner and rect as banner-like units, the interstitial with a 180 s manual gate, the rewarded
// video), suffixing the identifiers with "-zh" when asked for Chinese ads on a Simplified Chinese
// device, and starts the ad manager with them. Until then every call does nothing, the queries
// answer false and the two show calls Error.
#pragma once

#include "game/sdk/IADSAdapter.h"

class ZVAdsToEXAdsAdpater : public IADSAdapter {
public:
    static constexpr float kInterstitialInterval = 180;

    void Init(const std::string& adsConfig, float scaleFactor, bool isZhAds);
    bool IsInit() const { return m_Init; }

    void ShowBanner(const std::string& adsID) override;
    void ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) override;
    void HideBanner(const std::string& adsID) override;
    void ForceUpdatePosition(const std::string& adsID, int x, int y) override;
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    Zelvo::ZVAdsCode ShowInterstitial() override;
    Zelvo::ZVAdsCode ShowRewardedVideo() override;
    bool AdsIsPermission(const std::string& adsID) override;
    bool AdsIsReady(const std::string& adsID) override;

private:
    bool m_Init = false;
};
