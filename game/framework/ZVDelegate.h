// Zelvo::ZVDelegate: a callback bound to (object, member function) that equals every other delegate
// made from the same pair. The scheduler and the event manager find, pause and remove registrations
// from a handler built afresh at the call site, so identity is the pair, never the instance.
// A delegate bound to an engine object holds it weakly and does nothing once it is destroyed.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Zelvo {

template <typename Signature>
class ZVDelegate;

template <typename... Args>
class ZVDelegate<void(Args...)> {
public:
    ZVDelegate() = default;

    // `object` may be of a class derived from the one that declares `member`.
    template <typename T, typename C>
    requires std::derived_from<T, C> ZVDelegate(T* object, void (C::*member)(Args...))
        : object_(static_cast<C*>(object)), invoke_(&InvokeMember<C>) {
        static_assert(sizeof(member) <= kMemberBytes, "member pointer larger than expected");
        std::memcpy(member_.data(), &member, sizeof(member));
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            guard_ = object;
            guarded_ = true;
        }
    }

    explicit ZVDelegate(void (*function)(Args...)) : invoke_(&InvokeFunction) {
        std::memcpy(member_.data(), &function, sizeof(function));
    }

    void operator()(Args... args) const {
        if (invoke_ == nullptr || (guarded_ && !guard_)) return;
        invoke_(*this, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return invoke_ != nullptr; }
    // The bound object (null for a free function or an empty delegate).
    const void* object() const { return object_; }

    // The invoker stands in for the class: the same bytes of a member pointer name different
    // functions in different classes.
    friend bool operator==(const ZVDelegate& a, const ZVDelegate& b) {
        return a.object_ == b.object_ && a.invoke_ == b.invoke_ && a.member_ == b.member_;
    }

private:
    static constexpr std::size_t kMemberBytes = 2 * sizeof(void*);
    using Invoker = void (*)(const ZVDelegate&, Args...);

    template <typename C>
    static void InvokeMember(const ZVDelegate& self, Args... args) {
        void (C::*member)(Args...);
        std::memcpy(&member, self.member_.data(), sizeof(member));
        (static_cast<C*>(self.object_)->*member)(std::forward<Args>(args)...);
    }

    static void InvokeFunction(const ZVDelegate& self, Args... args) {
        void (*function)(Args...);
        std::memcpy(&function, self.member_.data(), sizeof(function));
        function(std::forward<Args>(args)...);
    }

    void* object_ = nullptr;
    std::array<unsigned char, kMemberBytes> member_{};
    Invoker invoke_ = nullptr;
    engine::Ref<engine::Object> guard_;
    bool guarded_ = false;
};

}  // namespace Zelvo
