// ZVPluginSDK::Utils: the names on the plugin side of the native bridge, in one place: the host
// player class whose "currentActivity" is the running activity, the plugin's entry class and the
// listener interface that the ad callback proxy implements.
#pragma once

namespace ZVPluginSDK {

struct Utils {
    static constexpr const char* HostActivityClassName = "com.latchkey.player.PlayerActivity";
    static constexpr const char* ZVPluginSDKClassName = "com.zelvo.zvpluginsdk.ZVPluginSDK";
    static constexpr const char* ZVADSListenerClassName = "com.zelvo.zvpluginsdk.ZVADSListener";
};

}  // namespace ZVPluginSDK
