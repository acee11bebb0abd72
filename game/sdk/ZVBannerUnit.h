// Zelvo::ZVBannerUnit: a banner-like ad (the banner and the rect ad): shown and hidden in place,
// moved by pixel position, never reloaded on close.
#pragma once

#include "game/sdk/ZVAdsUnit.h"

namespace Zelvo {

class ZVBannerUnit : public ZVAdsUnit {
public:
    explicit ZVBannerUnit(std::string adsID) : ZVAdsUnit(std::move(adsID), false) {}

    // Asks the plugin to show the ad and reports None, whatever happened.
    ZVAdsCode ShowAds() override;
};

}  // namespace Zelvo
