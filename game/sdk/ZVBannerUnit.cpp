/*
 * Passes a show request to the plugin when one is held.
 */
#include "game/sdk/ZVBannerUnit.h"

#include "game/sdk/ZVADSPlugin.h"

namespace Zelvo {

ZVAdsCode ZVBannerUnit::ShowAds() {
    if (m_ZVADSPlugin) m_ZVADSPlugin->ShowAds(m_AdsID);
    return ZVAdsCode::None;
}

}  // namespace Zelvo
