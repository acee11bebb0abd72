// The proxy's method table: one entry per listener operation, each forwarding to the slot.
#include "game/sdk/ZVADSListener.h"

#include "engine/platform/NativeBridge.h"
#include "game/sdk/Utils.h"

namespace ZVPluginSDK {

using engine::NativeArgs;
using engine::NativeType;
using engine::NativeValue;

// The slot does not own the listener. Taking the lock means a replacement waits until a call
// running inside With has ended.
void ZVADSListenerSlot::Set(IZVADSListener* listener) {
    std::lock_guard lock(mutex_);
    listener_ = listener;
}

// The lock covers only the read of the pointer; With is what keeps the listener in place for a
// whole call.
IZVADSListener* ZVADSListenerSlot::Get() const {
    std::lock_guard lock(mutex_);
    return listener_;
}

void ZVADSListenerSlot::Clear(IZVADSListener* listener) {
    std::lock_guard lock(mutex_);
    // The comparison protects a successor: if A was replaced by B, a late Clear(A) leaves B
    // installed. A listener must not call this from inside With, since std::mutex is not
    // recursive.
    if (listener_ == listener) listener_ = nullptr;
}

// Each handler captures the shared slot by value, so the slot lives as long as the handlers do,
// whether or not a listener is installed.
ZVADSListener::ZVADSListener(std::shared_ptr<ZVADSListenerSlot> slot)
    : m_Proxy(std::make_shared<engine::NativeProxy>(Utils::ZVADSListenerClassName)) {
    constexpr NativeType S = NativeType::String;
    // Each method names the ad only; the three that carry more say so in their parameters.
    using Simple = void (IZVADSListener::*)(const std::string&);
    const std::pair<const char*, Simple> simple[] = {
        {"onAdLoaded", &IZVADSListener::onAdLoaded},
        {"onAdStarted", &IZVADSListener::onAdStarted},
        {"onAdOpened", &IZVADSListener::onAdOpened},
        {"onAdClosed", &IZVADSListener::onAdClosed},
        {"onAdLeftApplication", &IZVADSListener::onAdLeftApplication},
        {"onAdCompleted", &IZVADSListener::onAdCompleted},
    };
    for (const auto& [name, method] : simple) {
        // The member pointer is copied into the handler because the table is local to the
        // constructor. The call through it is virtual and reaches the installed listener's
        // override.
        m_Proxy->Method(name, {S}, [slot, method = method](const NativeArgs& args) {
            slot->With([&](IZVADSListener& listener) { (listener.*method)(args[0].asString()); });
            return NativeValue();
        });
    }
    m_Proxy->Method("onAdFailedToLoad", {S, S}, [slot](const NativeArgs& args) {
        slot->With([&](IZVADSListener& listener) {
            listener.onAdFailedToLoad(args[0].asString(), args[1].asString());
        });
        return NativeValue();
    });
    m_Proxy->Method("onAdRewarded", {S, S, NativeType::Float}, [slot](const NativeArgs& args) {
        slot->With([&](IZVADSListener& listener) {
            listener.onAdRewarded(args[0].asString(), args[1].asString(), args[2].asFloat());
        });
        return NativeValue();
    });
}

}  // namespace ZVPluginSDK
