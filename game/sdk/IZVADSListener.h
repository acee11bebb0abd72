// ZVPluginSDK::IZVADSListener: the game-side receiver of the plugin's ad callbacks (the ad manager).
// The plugin calls them on a thread of its own, so an implementation must only hand the work on to
// the main thread. Every call names the ad by its identifier.
#pragma once

#include <string>

namespace ZVPluginSDK {

class IZVADSListener {
public:
    virtual ~IZVADSListener() = default;
    virtual void onAdLoaded(const std::string& adsID) = 0;
    virtual void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) = 0;
    virtual void onAdStarted(const std::string& adsID) = 0;
    virtual void onAdOpened(const std::string& adsID) = 0;
    virtual void onAdClosed(const std::string& adsID) = 0;
    virtual void onAdLeftApplication(const std::string& adsID) = 0;
    // `type` "complete" means the video was watched to the end.
    virtual void onAdRewarded(const std::string& adsID, const std::string& type, float amount) = 0;
    virtual void onAdCompleted(const std::string& adsID) = 0;
};

}  // namespace ZVPluginSDK
