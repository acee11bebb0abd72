// Zelvo::ZVInterstitialUnit: a full-screen ad between scenes, gated by time: after Init(autoShow,
// time) with time > 0 a per-frame scheduler entry counts the seconds, and a show may happen only
// once m_FullTime has passed since ads started or since the last shown interstitial.
//
//   manual mode (autoShow false): time full -> counting stops, m_TimeFull; the next ShowAds shows
//       (OK) and counting starts again; requests before that return None and are not remembered.
//   automatic mode: manual requests are ignored (None); when the time is full the unit shows by
//       itself, and tries again every frame until a show succeeds.
// A closed interstitial is loaded again at once.
#pragma once

#include "game/sdk/ZVAdsUnit.h"

namespace Zelvo {

class ZVInterstitialUnit : public ZVAdsUnit {
public:
    explicit ZVInterstitialUnit(std::string adsID) : ZVAdsUnit(std::move(adsID), false) {}

    void Init(bool autoShow, float time);

    ZVAdsCode ShowAds() override;
    void onAdLoaded() override;
    void onAdFailedToLoad() override;
    void onAdOpened() override {}
    void onAdClosed() override;

    bool TimeFull() const { return m_TimeFull; }
    bool Timing() const { return m_Timing; }

protected:
    ZVAdsCode showInterstitial();
    void interstitialTime(float dlt);

    bool m_TimeFullAuto = false;
    float m_FullTime = 0;
    bool m_Timing = false;
    float m_CurTime = 0;
    bool m_TimeFull = false;
};

}  // namespace Zelvo
