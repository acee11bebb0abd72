// ZVPluginSDK::ZVOtherSDKPluginAndroid: the other-SDK service over the native bridge, as the
// object's "CustomMethod"(SDK name, method name).
#pragma once

#include "engine/platform/NativeValue.h"
#include "game/sdk/ZVOtherSDKPlugin.h"

namespace ZVPluginSDK {

class ZVOtherSDKPluginAndroid : public ZVOtherSDKPlugin {
public:
    explicit ZVOtherSDKPluginAndroid(engine::NativeValue wrapper) : m_ZVOtherSDKWrapper(std::move(wrapper)) {}

    void CustomMethod(const std::string& sdkName, const std::string& methodName) override;

private:
    engine::NativeValue m_ZVOtherSDKWrapper;
};

}  // namespace ZVPluginSDK
