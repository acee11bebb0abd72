// engine::ColorChannel: the tintable colour of one component, as colour and alpha tweens see it.
// The tween library knows no UI or sprite class: a component is tintable when its registered type
// (or a registered base) has a field named "color" of kind Color, reached through the field's typed
// accessor; classes whose colour lives elsewhere (a renderer's material, say) register an accessor
// here at start-up, which is tried first.
#pragma once

#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
struct FieldInfo;
struct TypeInfo;

class ColorChannel {
public:
    // `get` answers false for components it does not handle. Registering the same key again
    // replaces the accessor, so start-up registration may run more than once.
    using Getter = std::function<bool(const Component&, Color*)>;
    using Setter = std::function<void(Component&, Color)>;
    static void AddAccessor(std::type_index key, Getter get, Setter set);
    template <typename T, typename S>
    static void AddAccessor(Color (T::*getter)() const, void (T::*setter)(S));

    // The channel of this component, if it has a colour.
    static std::optional<ColorChannel> Of(Component& component);
    // The channels of an object's components, and with `includeChildren` those of every descendant,
    // inactive ones too (a hidden child shows the tint when it appears).
    static std::vector<ColorChannel> Collect(GameObject& object, bool includeChildren);

    // False once the component is destroyed; Get and Set then do nothing.
    bool alive() const { return static_cast<bool>(component_); }
    Color Get() const;
    void Set(Color color) const;

private:
    struct Accessor {
        std::type_index key;
        Getter get;
        Setter set;
    };
    static std::vector<Accessor>& Accessors();
    void* FieldOwner() const;

    Ref<Component> component_;
    int accessor_ = -1;                    // index into Accessors(), or -1 for the registered field
    const TypeInfo* type_ = nullptr;       // the component's registered type
    const TypeInfo* declaring_ = nullptr;  // the type that declares "color"
    const FieldInfo* field_ = nullptr;
};

template <typename T, typename S>
void ColorChannel::AddAccessor(Color (T::*getter)() const, void (T::*setter)(S)) {
    AddAccessor(
        typeid(T),
        [getter](const Component& component, Color* out) {
            const T* typed = dynamic_cast<const T*>(&component);
            if (!typed) return false;
            *out = (typed->*getter)();
            return true;
        },
        [setter](Component& component, Color color) {
            if (T* typed = dynamic_cast<T*>(&component)) (typed->*setter)(color);
        });
}

}  // namespace engine
