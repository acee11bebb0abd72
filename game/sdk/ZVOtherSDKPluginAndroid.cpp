/*
 * Forwards both names as strings to the wrapped plugin object; whatever it returns is ignored.
 */
#include "game/sdk/ZVOtherSDKPluginAndroid.h"

#include "engine/platform/NativeBridge.h"

namespace ZVPluginSDK {

void ZVOtherSDKPluginAndroid::CustomMethod(const std::string& sdkName, const std::string& methodName) {
    engine::NativeBridge::Call(m_ZVOtherSDKWrapper, "CustomMethod", {sdkName, methodName});
}

}  // namespace ZVPluginSDK
