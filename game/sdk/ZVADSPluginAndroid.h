// ZVPluginSDK::ZVADSPluginAndroid: the ad service over the native bridge: each call is the plugin
// ad object's instance method of the same name ("Create", "LoadAds", "ShowAds", ...), with the
// identifier first and pixel positions as ints. The object is the one the plugin's "InitAds" gave.
#pragma once

#include "engine/platform/NativeValue.h"
#include "game/sdk/ZVADSPlugin.h"

namespace ZVPluginSDK {

class ZVADSPluginAndroid : public ZVADSPlugin {
public:
    explicit ZVADSPluginAndroid(engine::NativeValue wrapper) : m_ZVADSWarpper(std::move(wrapper)) {}

    void Create(const std::string& name) override;
    void CreateCustom(const std::string& name, int x, int y, int width, int height) override;
    void LoadAds(const std::string& name) override;
    void ShowAds(const std::string& name) override;
    void HideAds(const std::string& name) override;
    bool AdsIsReady(const std::string& name) override;
    void ForceUpdatePosition(const std::string& name, int x, int y) override;
    void Destory(const std::string& name) override;
    bool IsPermission(const std::string& name) override;

private:
    engine::NativeValue m_ZVADSWarpper;
};

}  // namespace ZVPluginSDK
