// The ad object's calls; a query whose answer is not a boolean counts as false.
#include "game/sdk/ZVADSPluginAndroid.h"

#include "engine/platform/NativeBridge.h"

namespace ZVPluginSDK {

using engine::NativeBridge;

// The wrapper object stays the same for the life of this service; the identifier in the first
// argument selects the ad.
void ZVADSPluginAndroid::Create(const std::string& name) {
    NativeBridge::Call(m_ZVADSWarpper, "Create", {name});
}

void ZVADSPluginAndroid::CreateCustom(const std::string& name, int x, int y, int width, int height) {
    // Arguments are matched by position. The last four are all ints, so swapping two would still
    // compile and misplace the ad.
    NativeBridge::Call(m_ZVADSWarpper, "CreateCustom", {name, x, y, width, height});
}

void ZVADSPluginAndroid::LoadAds(const std::string& name) {
    NativeBridge::Call(m_ZVADSWarpper, "LoadAds", {name});
}

void ZVADSPluginAndroid::ShowAds(const std::string& name) {
    NativeBridge::Call(m_ZVADSWarpper, "ShowAds", {name});
}

void ZVADSPluginAndroid::HideAds(const std::string& name) {
    NativeBridge::Call(m_ZVADSWarpper, "HideAds", {name});
}

// The plugin is asked anew each time and nothing is cached, so two calls in a row may answer
// differently.
bool ZVADSPluginAndroid::AdsIsReady(const std::string& name) {
    return NativeBridge::Call(m_ZVADSWarpper, "AdsIsReady", {name}).asBool();
}

void ZVADSPluginAndroid::ForceUpdatePosition(const std::string& name, int x, int y) {
    NativeBridge::Call(m_ZVADSWarpper, "ForceUpdatePosition", {name, x, y});
}

// The string is the method name looked up on the plugin object, so it must keep this spelling even
// if the C++ method is renamed.
void ZVADSPluginAndroid::Destory(const std::string& name) {
    NativeBridge::Call(m_ZVADSWarpper, "Destory", {name});
}

bool ZVADSPluginAndroid::IsPermission(const std::string& name) {
    return NativeBridge::Call(m_ZVADSWarpper, "IsPermission", {name}).asBool();
}

}  // namespace ZVPluginSDK
