// ZVPluginSDK::ZVOtherSDKPlugin: the plugin's door to the store-specific SDKs (a game centre's
// verification, say): one call naming the SDK and its method. The base does nothing.
#pragma once

#include <string>

namespace ZVPluginSDK {

class ZVOtherSDKPlugin {
public:
    virtual ~ZVOtherSDKPlugin() = default;
    virtual void CustomMethod(const std::string& sdkName, const std::string& methodName) {
        (void)sdkName, (void)methodName;
    }
};

}  // namespace ZVPluginSDK
