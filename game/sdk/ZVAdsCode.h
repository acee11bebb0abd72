// Zelvo::ZVAdsCode: the outcome of an ad show request, as the ad layer reports it instead of errors.
#pragma once

namespace Zelvo {

enum class ZVAdsCode {
    None = 0,          // nothing to report (a banner, or a request the interstitial gate ignored)
    Null = 1,          // no ad unit under that identifier
    NoPermission = 2,  // the app may not show this ad at all
    NoReady = 3,       // no ad loaded yet
    OK = 4,            // the ad is being shown
    Error = 5,         // the ad layer is not initialised
};

}  // namespace Zelvo
