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

    UIEvent() = default;
    // A copy (an instantiated widget) starts outside any call.
    UIEvent(const UIEvent& other)
        : persistent(other.persistent), listeners_(other.listeners_), nextId_(other.nextId_) {}
    UIEvent& operator=(const UIEvent& other) {
        persistent = other.persistent;
        listeners_ = other.listeners_;
        nextId_ = other.nextId_;
        return *this;
    }

    int AddListener(Listener listener) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        for (auto& entry : listeners_) {
            if (entry.first == id) entry.first = 0;
        }
        Compact();
    }
    // Removes the listeners added by code; bindings from scene files stay.
    void RemoveAllListeners() {
        for (auto& entry : listeners_) entry.first = 0;
        Compact();
    }
    size_t listenerCount() const {
        size_t count = 0;
        for (const auto& entry : listeners_) count += entry.first != 0 ? 1 : 0;
        return count;
    }

    // A handler may add or remove listeners, or destroy the widget (its memory lasts until the end
    // of the frame). Listeners added during a call are first called by the next one; removed ones
    // are skipped at once and erased when no call is running. Nothing is copied but the callable
    // about to run, so raising an event with listeners alone allocates nothing (a scroll view
    // raises one every frame it moves).
    void Invoke(Args... args, std::string_view eventName = "event") const {
        if (!persistent.empty()) {
            std::vector<EventBinding> bindings = persistent;
            for (EventBinding binding : bindings) {
                if (KindOf(binding.arg) == ArgKind::None) binding.arg = DynamicArg(args...);
                InvokeBindings({binding}, eventName);
            }
        }
        const size_t count = listeners_.size();
        ++invoking_;
        for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
            if (listeners_[i].first == 0) continue;
            Listener call = listeners_[i].second;  // the vector may grow while it runs
            call(args...);
        }
        --invoking_;
        Compact();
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

    // Erases removed listeners (id 0) unless a call is walking the list.
    void Compact() const {
        if (invoking_ == 0) std::erase_if(listeners_, [](const auto& entry) { return entry.first == 0; });
    }

    mutable std::vector<std::pair<int, Listener>> listeners_;
    mutable int invoking_ = 0;
    int nextId_ = 1;
};

}  // namespace engine
