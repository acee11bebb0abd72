// ZVPluginSDK::ZVADSListener: the ad callback proxy handed to the plugin's "InitAds". It implements
// the plugin interface Utils::ZVADSListenerClassName: the plugin calls its methods by the names of
// IZVADSListener, with the ad identifier first, and the proxy forwards each call unchanged to the
// listener installed in its slot (ZVPluginSDKMgr::ADSListener), on the plugin's thread.
//
// The slot is shared between the proxy and whoever installs a listener, and guarded by a lock: a
// listener that goes away clears the slot, which waits for a call in progress to end, so a late
// callback from the plugin's thread never reaches a listener that is gone.
#pragma once

#include <memory>
#include <mutex>

#include "game/sdk/IZVADSListener.h"

namespace engine {
class NativeProxy;
}

namespace ZVPluginSDK {

class ZVADSListenerSlot {
public:
    void Set(IZVADSListener* listener);
    IZVADSListener* Get() const;
    // Empties the slot if it still holds `listener`.
    void Clear(IZVADSListener* listener);
    // Runs `call` with the listener, if there is one, while holding the slot.
    template <typename Call>
    void With(Call call) const {
        std::lock_guard lock(mutex_);
        if (listener_ != nullptr) call(*listener_);
    }

private:
    mutable std::mutex mutex_;
    IZVADSListener* listener_ = nullptr;
};

class ZVADSListener {
public:
    explicit ZVADSListener(std::shared_ptr<ZVADSListenerSlot> slot);

    const std::shared_ptr<engine::NativeProxy>& proxy() const { return m_Proxy; }

private:
    std::shared_ptr<engine::NativeProxy> m_Proxy;
};

}  // namespace ZVPluginSDK
