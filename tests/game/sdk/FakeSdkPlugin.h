// A stand-in of the ads/analytics/channel plugin for the game's SDK tests: it registers the entry
// class behind the current engine's native bridge, records every call that crosses the bridge
// ("InitAds", "ShowAds rewardedvideo", ...), answers the queries from tables the test fills, and
// lets the test make the plugin's callbacks through the listener proxy the game handed over, on
// the calling thread or on a thread of the test's choosing.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"

namespace sdktest {

class FakeSdkPlugin {
public:
    std::string channel = "desktop";
    std::set<std::string> ready;      // ads AdsIsReady answers true for
    std::set<std::string> forbidden;  // ads IsPermission answers false for
    float scaleFactor = 0;
    std::string adsConfig, analyticsConfig, otherConfig;
    // Runs inside "InitAds", once the proxy is known (a plugin that reports before it returns).
    std::function<void()> onInitAds;

    FakeSdkPlugin() {
        using engine::NativeArgs;
        using engine::NativeType;
        using engine::NativeValue;
        constexpr NativeType S = NativeType::String;
        engine::NativeBridge& bridge = *engine::NativeBridge::Current();
        bridge.RegisterClass("com.zelvo.zvpluginsdk.ZVPluginSDK")
            .Method("InitAds", {S, NativeType::Float, NativeType::Proxy},
                    [this](const NativeArgs& args) {
                        Note("InitAds");
                        adsConfig = args[0].asString();
                        scaleFactor = args[1].asFloat();
                        proxy_ = args[2].asProxy();
                        if (onInitAds) onInitAds();
                        return NativeValue(MakeAdObject());
                    })
            .Method(
                "InitAnalysis", {S},
                [this](const NativeArgs& args) {
                    Note("InitAnalysis");
                    analyticsConfig = args[0].asString();
                    auto object = std::make_shared<engine::NativeObject>("analytics");
                    object->Method("CustomEvent", {S, NativeType::Object}, [this](const NativeArgs& a) {
                        Note("CustomEvent " + a[0].asString() + (a[1].isNull() ? "" : " with parameters"));
                        return NativeValue();
                    });
                    return NativeValue(object);
                })
            .Method("InitOtherSDK", {S},
                    [this](const NativeArgs& args) {
                        Note("InitOtherSDK");
                        otherConfig = args[0].asString();
                        auto object = std::make_shared<engine::NativeObject>("other");
                        object->Method("CustomMethod", {S, S}, [this](const NativeArgs& a) {
                            Note("CustomMethod " + a[0].asString() + "." + a[1].asString());
                            return NativeValue();
                        });
                        return NativeValue(object);
                    })
            .Method("GetChannelName", {}, [this](const NativeArgs&) { return NativeValue(channel); })
            .Method("ExiteGame", {}, [this](const NativeArgs&) {
                Note("ExiteGame");
                return NativeValue();
            });
    }

    // The calls so far, oldest first.
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    bool Called(const std::string& call) const {
        const auto all = calls();
        return std::find(all.begin(), all.end(), call) != all.end();
    }
    void ClearCalls() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }
    // A plugin callback through the game's proxy, on the calling thread.
    void Callback(const std::string& method, const engine::NativeArgs& args) const {
        if (proxy_) proxy_->Invoke(method, args);
    }
    bool hasProxy() const { return proxy_ != nullptr; }

private:
    void Note(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    std::shared_ptr<engine::NativeObject> MakeAdObject() {
        using engine::NativeArgs;
        using engine::NativeType;
        using engine::NativeValue;
        constexpr NativeType S = NativeType::String;
        constexpr NativeType I = NativeType::Int;
        auto object = std::make_shared<engine::NativeObject>("ads");
        for (const char* name : {"Create", "LoadAds", "ShowAds", "HideAds", "Destory"}) {
            object->Method(name, {S}, [this, name](const NativeArgs& args) {
                Note(std::string(name) + " " + args[0].asString());
                return NativeValue();
            });
        }
        object->Method("AdsIsReady", {S}, [this](const NativeArgs& args) {
            Note("AdsIsReady " + args[0].asString());
            return NativeValue(ready.contains(args[0].asString()));
        });
        object->Method("IsPermission", {S}, [this](const NativeArgs& args) {
            Note("IsPermission " + args[0].asString());
            return NativeValue(!forbidden.contains(args[0].asString()));
        });
        object->Method("ForceUpdatePosition", {S, I, I}, [this](const NativeArgs& args) {
            Note("ForceUpdatePosition " + args[0].asString() + " " + std::to_string(args[1].asInt()) + " " +
                 std::to_string(args[2].asInt()));
            return NativeValue();
        });
        return object;
    }

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::shared_ptr<engine::NativeProxy> proxy_;
};

}  // namespace sdktest
