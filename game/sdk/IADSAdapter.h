// IADSAdapter: what the ads facade EXADSManager forwards to; the SDK facade installs one
// (ZVAdsToEXAdsAdpater) once the ad units exist. Positions are 2D world positions seen by a camera.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/sdk/ZVAdsCode.h"

namespace engine {
class Camera;
}

class IADSAdapter {
public:
    virtual ~IADSAdapter() = default;
    virtual void ShowBanner(const std::string& adsID) = 0;
    virtual void ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) = 0;
    virtual void HideBanner(const std::string& adsID) = 0;
    virtual void ForceUpdatePosition(const std::string& adsID, int x, int y) = 0;
    virtual void PreLoadInterstitial() = 0;
    virtual void PreLoadRewardedVideo() = 0;
    virtual Zelvo::ZVAdsCode ShowInterstitial() = 0;
    virtual Zelvo::ZVAdsCode ShowRewardedVideo() = 0;
    virtual bool AdsIsPermission(const std::string& adsID) = 0;
    virtual bool AdsIsReady(const std::string& adsID) = 0;
};
