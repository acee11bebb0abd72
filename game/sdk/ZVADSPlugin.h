// ZVPluginSDK::ZVADSPlugin: the plugin's ad service as the game sees it. `name` is the ad
// identifier; positions and sizes are pixels from the top-left corner of the screen. The base does
// nothing and answers false, which is also what every call gives before the service exists.
#pragma once

#include <string>

namespace ZVPluginSDK {

class ZVADSPlugin {
public:
    virtual ~ZVADSPlugin() = default;
    virtual void Create(const std::string& name) { (void)name; }
    virtual void CreateCustom(const std::string& name, int x, int y, int width, int height) {
        (void)name, (void)x, (void)y, (void)width, (void)height;
    }
    virtual void LoadAds(const std::string& name) { (void)name; }
    virtual void ShowAds(const std::string& name) { (void)name; }
    virtual void HideAds(const std::string& name) { (void)name; }
    virtual bool AdsIsReady(const std::string& name) { return (void)name, false; }
    virtual void ForceUpdatePosition(const std::string& name, int x, int y) { (void)name, (void)x, (void)y; }
    virtual void Destory(const std::string& name) { (void)name; }
    virtual bool IsPermission(const std::string& name) { return (void)name, false; }
};

}  // namespace ZVPluginSDK
