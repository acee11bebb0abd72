// Zelvo::ZVAdsManager: owns one ad unit per identifier and stands between the game's ad calls (the
// adapter, EXADSManager) and the plugin's ad object. It is the plugin's ad listener: every callback
// arrives on the plugin's thread and is queued, as it is, onto the main-thread queue; only there is
// the unit looked up and told. The queue and the listener are in place before the plugin's ad
// service starts, so the first load callbacks are never lost.
//
// One per run, made on first use of SP(); it listens for "RemoveADS", which switches banner, rect
// and interstitial ads off (rewarded videos stay).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "game/framework/ZVEventEntry.h"
#include "game/sdk/IZVADSListener.h"
#include "game/sdk/ZVAdsCode.h"

namespace engine {
class Camera;
class MainThreadQueue;
}  // namespace engine

namespace ZVPluginSDK {
class ZVADSListenerSlot;
}

namespace Zelvo {

class ZVAdsUnit;

class ZVAdsManager : public ZVPluginSDK::IZVADSListener, public std::enable_shared_from_this<ZVAdsManager> {
public:
    static constexpr const char* Remove_ADS = "RemoveADS";
    static constexpr const char* RewardedVideoOver_ADS = "RewardedVideoOverADS";

    static ZVAdsManager& SP();

    ZVAdsManager();
    ~ZVAdsManager() override;
    ZVAdsManager(const ZVAdsManager&) = delete;
    ZVAdsManager& operator=(const ZVAdsManager&) = delete;

    // Starts the plugin's ad service and creates, loads and registers the units in list order
    // (after "RemoveADS" only the rewarded-video ones).
    void Init(std::vector<std::unique_ptr<ZVAdsUnit>> units, const std::string& adsConfig, float scaleFactor);

    ZVAdsCode ShowAds(const std::string& adsID);
    // Shows the ad and moves it to the world position seen by the camera (no camera: the position is
    // taken as screen pixels, origin bottom-left).
    ZVAdsCode ShowAds(const std::string& adsID, engine::Vec2 worldPos, const engine::Camera* camera);
    void HideAds(const std::string& adsID);
    void ForceUpdatePosition(const std::string& adsID, int x, int y);
    bool AdsIsReady(const std::string& adsID);
    bool AdsIsPermission(const std::string& adsID);

    // IZVADSListener, called on the plugin's thread.
    void onAdLoaded(const std::string& adsID) override;
    void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) override;
    void onAdStarted(const std::string& adsID) override;
    void onAdOpened(const std::string& adsID) override;
    void onAdClosed(const std::string& adsID) override;
    void onAdLeftApplication(const std::string& adsID) override;
    void onAdRewarded(const std::string& adsID, const std::string& type, float amount) override;
    void onAdCompleted(const std::string& adsID) override;

    void onRemoveADS(const std::string& tag, const ZVEventArgs& args);
    void Empty() {}

    // The unit under an identifier, or null.
    ZVAdsUnit* Find(const std::string& adsID) const;
    bool removeAds() const { return m_removeAds; }

private:
    ZVAdsUnit* Lookup(const std::string& adsID);
    // Queues `call` for the unit under adsID, to run on the main thread if the unit is still there.
    template <typename Call>
    void Deliver(const std::string& adsID, Call call);

    std::unordered_map<std::string, std::unique_ptr<ZVAdsUnit>> m_ADSUnits;
    bool m_removeAds = false;
    ZVAdsUnit* m_ZVAdsUnit = nullptr;
    // Written on the main thread before the listener is installed; only read afterwards.
    engine::MainThreadQueue* m_Queue = nullptr;
    std::weak_ptr<ZVAdsManager> m_Self;
    std::shared_ptr<ZVPluginSDK::ZVADSListenerSlot> m_ListenerSlot;
};

}  // namespace Zelvo
