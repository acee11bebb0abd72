// ZVPluginSDK::ZVPluginSDKMgr: the bridge to the native plugin of ads, analytics, store channel and
// "other SDKs". Init connects to the plugin's entry class (Utils::ZVPluginSDKClassName) and must
// run first; each Init* call starts one service and keeps the object the plugin returned, wrapped
// in its service class. Until then the service is absent and its calls do nothing.
//
// Calls into the plugin are made on the main thread. The ad callbacks come back through the proxy
// made in InitADS, on the plugin's thread, to the listener installed as ADSListener.
//
// The state belongs to the run (a restarted game connects afresh). The configuration texts pass
// through unread and are never logged.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/NativeValue.h"
#include "game/sdk/IZVADSListener.h"
#include "game/sdk/ZVADSListener.h"
#include "game/sdk/ZVADSPlugin.h"
#include "game/sdk/ZVAnalysisPlugin.h"
#include "game/sdk/ZVOtherSDKPlugin.h"

namespace ZVPluginSDK {

class ZVPluginSDKMgr {
public:
    ZVPluginSDKMgr() = delete;

    static void Init();
    static void InitADS(const std::string& adsCfg, float scaleFactor);
    static void InitAnalysis(const std::string& analysisCfg);
    static void InitOtherSDK(const std::string& otherSDKCfg);
    static void ExiteGame();
    // Asked of the plugin afresh on every read; "" when it does not answer.
    static std::string ChannelName();

    static IZVADSListener* ADSListener();
    static void set_ADSListener(IZVADSListener* listener);
    // The slot behind ADSListener, for a listener that must clear itself when it goes away.
    static std::shared_ptr<ZVADSListenerSlot> ADSListenerSlot();

    // Null until the matching Init* call.
    static ZVPluginSDK::ZVADSPlugin* ZVADSPlugin();
    static ZVPluginSDK::ZVAnalysisPlugin* ZVAnalysisPlugin();
    static ZVPluginSDK::ZVOtherSDKPlugin* ZVOtherSDKPlugin();

    static void SetAppPauseOnBackground(bool pause) { (void)pause; }

    // True once Init has connected (a class handle was made).
    static bool IsInit();

private:
    struct State;
    static State& state();
};

}  // namespace ZVPluginSDK
