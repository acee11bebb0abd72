// engine::Ref<T>: a weak handle to a scene object or component. It tests false from the moment its
// target is destroyed, so a routine, tween, callback or command that outlives its object sees null
// and stops quietly instead of touching freed memory. Raw pointers never outlive the current call.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, as a null pointer converts
    Ref(T* target) {        // NOLINT: implicit, so a pointer can be stored where a Ref is kept
        if (target) {
            target_ = target;
            liveness_ = AsObject(target)->liveness();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT: upcast

    T* get() const { return liveness_ && liveness_->alive ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Cast to a derived type; null when the target is not a U (or is gone).
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    static const Object* AsObject(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<const Object*>(target);  // an interface implemented by an Object
        }
    }

    T* target_ = nullptr;
    std::shared_ptr<detail::Liveness> liveness_;
};

}  // namespace engine
