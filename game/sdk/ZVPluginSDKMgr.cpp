// Connecting to the plugin and holding its service objects for the run.
#include "game/sdk/ZVPluginSDKMgr.h"

#include "engine/core/Debug.h"
#include "engine/platform/NativeBridge.h"
#include "game/framework/ZVRunLocal.h"
#include "game/sdk/Utils.h"
#include "game/sdk/ZVADSPluginAndroid.h"
#include "game/sdk/ZVAnalysisPluginAndroid.h"
#include "game/sdk/ZVOtherSDKPluginAndroid.h"

namespace ZVPluginSDK {

using engine::NativeBridge;
using engine::NativeValue;

// The service pointers stay null until their Init* call gets an object back. The listener slot
// exists from the start, so a listener can be installed before InitADS.
struct ZVPluginSDKMgr::State {
    bool m_ZVPluginSDKJavaClass = false;  // the entry class is known to the bridge
    std::unique_ptr<ZVADSListener> m_ZVADSListener;
    NativeValue m_HostActivity;
    std::unique_ptr<ZVPluginSDK::ZVADSPlugin> m_ZVADSPlugin;
    std::unique_ptr<ZVPluginSDK::ZVAnalysisPlugin> m_ZVAnalysisPlugin;
    std::unique_ptr<ZVPluginSDK::ZVOtherSDKPlugin> m_ZVOtherSDKPlugin;
    // Shared ownership: whoever took the slot through ADSListenerSlot can still use it after this
    // state is gone.
    std::shared_ptr<ZVADSListenerSlot> m_ADSListener = std::make_shared<ZVADSListenerSlot>();
};

ZVPluginSDKMgr::State& ZVPluginSDKMgr::state() {
    return Zelvo::ZVRunLocal<State>::Get([] { return std::make_shared<State>(); });
}

void ZVPluginSDKMgr::Init() {
    State& s = state();
    NativeBridge* bridge = NativeBridge::Current();
    if (bridge != nullptr && bridge->FindClass(Utils::HostActivityClassName) != nullptr)
        s.m_HostActivity = NativeBridge::CallStatic(Utils::HostActivityClassName, "currentActivity");
    // This flag gates every CallPlugin and is what IsInit reports, so the Init* calls made before
    // this point get no object. The null test must come first, as there may be no bridge to ask.
    s.m_ZVPluginSDKJavaClass = bridge != nullptr && bridge->FindClass(Utils::ZVPluginSDKClassName) != nullptr;
    // A build without the plugin runs without ads, analytics and channels: said once, here.
    if (!s.m_ZVPluginSDKJavaClass)
        engine::Debug::Log(engine::Str("ZVPluginSDKMgr: the plugin \"", Utils::ZVPluginSDKClassName,
                                       "\" is not installed; ads, analytics and store channels are off"));
}

namespace {

// A static call on the entry class, or null without a connection (already reported by Init).
NativeValue CallPlugin(bool connected, const char* method, const engine::NativeArgs& args = {}) {
    return connected ? NativeBridge::CallStatic(Utils::ZVPluginSDKClassName, method, args) : NativeValue();
}

}  // namespace

bool ZVPluginSDKMgr::IsInit() {
    return state().m_ZVPluginSDKJavaClass;
}

void ZVPluginSDKMgr::InitADS(const std::string& adsCfg, float scaleFactor) {
    State& s = state();
    // Made before the plugin call because its proxy is one of the arguments, and kept in the state
    // so that it outlives the call. It gets the shared slot rather than the current listener, so
    // set_ADSListener may come before or after this.
    s.m_ZVADSListener = std::make_unique<ZVADSListener>(s.m_ADSListener);
    NativeValue wrapper =
        CallPlugin(s.m_ZVPluginSDKJavaClass, "InitAds", {adsCfg, scaleFactor, s.m_ZVADSListener->proxy()});
    // No object back (no plugin, or it refused): the service stays absent and its calls do nothing.
    if (wrapper.is(engine::NativeType::Object))
        s.m_ZVADSPlugin = std::make_unique<ZVADSPluginAndroid>(std::move(wrapper));
}

void ZVPluginSDKMgr::InitAnalysis(const std::string& analysisCfg) {
    NativeValue wrapper = CallPlugin(IsInit(), "InitAnalysis", {analysisCfg});
    // Any answer other than an object leaves the service as it was, which is null unless an
    // earlier call succeeded.
    if (wrapper.is(engine::NativeType::Object))
        state().m_ZVAnalysisPlugin = std::make_unique<ZVAnalysisPluginAndroid>(std::move(wrapper));
}

void ZVPluginSDKMgr::InitOtherSDK(const std::string& otherSDKCfg) {
    NativeValue wrapper = CallPlugin(IsInit(), "InitOtherSDK", {otherSDKCfg});
    if (wrapper.is(engine::NativeType::Object))
        state().m_ZVOtherSDKPlugin = std::make_unique<ZVOtherSDKPluginAndroid>(std::move(wrapper));
}

void ZVPluginSDKMgr::ExiteGame() {
    CallPlugin(IsInit(), "ExiteGame");
}

std::string ZVPluginSDKMgr::ChannelName() {
    // Without a connection CallPlugin gives a null value, which reads as the empty name;
    // ZvSdk::ChannelConfigPath maps that to its default table.
    return CallPlugin(IsInit(), "GetChannelName").asString();
}

IZVADSListener* ZVPluginSDKMgr::ADSListener() {
    return state().m_ADSListener->Get();
}

// Writes into the shared slot instead of replacing it, so holders of the slot and the listener
// made in InitADS keep referring to the same one.
void ZVPluginSDKMgr::set_ADSListener(IZVADSListener* listener) {
    state().m_ADSListener->Set(listener);
}

std::shared_ptr<ZVADSListenerSlot> ZVPluginSDKMgr::ADSListenerSlot() {
    return state().m_ADSListener;
}

// A borrowed pointer: the state owns the object, and another successful InitADS destroys it and
// puts a new one in its place. Callers must allow for null.
ZVPluginSDK::ZVADSPlugin* ZVPluginSDKMgr::ZVADSPlugin() {
    return state().m_ZVADSPlugin.get();
}

ZVPluginSDK::ZVAnalysisPlugin* ZVPluginSDKMgr::ZVAnalysisPlugin() {
    return state().m_ZVAnalysisPlugin.get();
}

ZVPluginSDK::ZVOtherSDKPlugin* ZVPluginSDKMgr::ZVOtherSDKPlugin() {
    return state().m_ZVOtherSDKPlugin.get();
}

}  // namespace ZVPluginSDK
