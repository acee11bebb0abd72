// engine::UIEvent<Args...>: what a widget raises (a click, a value change): calls bound in scene
// files (EventBinding: a method by name on a target, with a fixed argument) and listeners added by
// code. A binding without a fixed argument receives the event's first argument when it is a
// bool, int, float or string (a slider passes whether the change came from a drag).
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/Messages.h"

namespace engine {

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    std::vector<EventBinding> persistent;

    int AddListener(Listener listener) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    // Removes the listeners added by code; bindings from scene files stay.
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args, std::string_view eventName = "event") const {
        // Snapshots: a handler may add or remove listeners, or destroy the widget.
        std::vector<EventBinding> bindings = persistent;
        for (EventBinding binding : bindings) {
            if (KindOf(binding.arg) == ArgKind::None) binding.arg = DynamicArg(args...);
            InvokeBindings({binding}, eventName);
        }
        auto listeners = listeners_;
        for (auto& entry : listeners) entry.second(args...);
    }

private:
    static Arg DynamicArg() { return {}; }
    template <typename First, typename... Rest>
    static Arg DynamicArg(const First& first, const Rest&...) {
        if constexpr (std::is_same_v<First, bool>) {
            return first;
        } else if constexpr (std::is_integral_v<First>) {
            return static_cast<int>(first);
        } else if constexpr (std::is_floating_point_v<First>) {
            return static_cast<float>(first);
        } else if constexpr (std::is_convertible_v<First, std::string>) {
            return std::string(first);
        } else {
            return {};
        }
    }

    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
