// EXADSManager: the static ads facade the game calls. Calls go to the installed adapter; before
// one is installed they do nothing, the show calls give None and the queries false. It also holds
// the ad identifiers every part of the game uses; the adapter may suffix them once ("-zh") when it
// starts, so read them afresh at every call rather than keeping a copy.
#pragma once

#include <memory>
#include <string>

#include "game/sdk/IADSAdapter.h"

class EXADSManager {
public:
    EXADSManager() = delete;

    static constexpr const char* RewardedVideoOver_ADS = "RewardedVideoOverADS";
    static std::string BannerAdsID;
    static std::string RectAdsID;
    static std::string InterstitialAdsID;
    static std::string RewardedvideoAdsID;

    static void Init(std::shared_ptr<IADSAdapter> adapter);
    static IADSAdapter* Adapter();

    static void ShowBanner(const std::string& adsID);
    static void ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera);
    static void HideBanner(const std::string& adsID);
    static void ForceUpdatePosition(const std::string& adsID, int x, int y);
    static void PreLoadInterstitial();
    static void PreLoadRewardedVideo();
    static Zelvo::ZVAdsCode ShowInterstitial();
    static Zelvo::ZVAdsCode ShowRewardedVideo();
    static bool AdsIsPermission(const std::string& adsID);
    static bool AdsIsReady(const std::string& adsID);

    // Back to the plain identifiers and no adapter: what a new run starts with.
    static void ResetForRun();
};
