// TypeBuilder<T>: what a class's static Reflect function uses to declare its base, fields and
// methods. Include this in the .cpp (or header) that defines Reflect; it pulls in the field codecs.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace method_detail {

// Builds the type descriptions that the registry stores. Register creates or resets a TypeInfo,
// sets how to reach and create the class, then hands a TypeBuilder to its Reflect function, whose
// chained calls append fields and methods. Each entry is a lambda that hides the C++ type behind a
// void pointer, which it casts straight back to T, so callers must pass a pointer already adjusted
// to the declaring class. Method invokers go through Convert, which picks the argument conversion
// from the parameter type at compile time.
template <typename A>
using Plain = std::remove_cvref_t<A>;

// The order of the tests matters: bool is itself an integral type, so it has to be caught before
// the integer branch. Enums count as Int. The assertion depends on A, so it fires only when a
// method with an unsupported parameter is registered.
template <typename A>
constexpr ArgKind KindFor() {
    using P = Plain<A>;
    if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>) {
        return ArgKind::String;
    } else if constexpr (std::is_same_v<P, bool>) {
        return ArgKind::Bool;
    } else if constexpr (std::is_integral_v<P> || std::is_enum_v<P>) {
        return ArgKind::Int;
    } else if constexpr (std::is_floating_point_v<P>) {
        return ArgKind::Float;
    } else if constexpr (std::is_pointer_v<P>) {
        return ArgKind::Object;
    } else {
        static_assert(!sizeof(A),
                      "methods called by name take no argument or one string/int/float/bool/object");
    }
}

// Converts the call's argument to what the method takes; false (logged) when it cannot.
bool ToString(const Arg& arg, std::string* out);
bool ToInt(const Arg& arg, int* out, std::string_view method);
bool ToFloat(const Arg& arg, float* out, std::string_view method);
bool ToBool(const Arg& arg, bool* out, std::string_view method);
Object* ToObject(const Arg& arg);

template <typename A>
bool Convert(const Arg& arg, Plain<A>* out, std::string_view method) {
    using P = Plain<A>;
    if constexpr (std::is_same_v<P, std::string>) {
        return ToString(arg, out);
    } else if constexpr (std::is_same_v<P, bool>) {
        return ToBool(arg, out, method);
    } else if constexpr (std::is_enum_v<P>) {
        // Enums convert by number, not by value name: the text "2" works, but the name of a value
        // is logged as not a whole number.
        int value;
        if (!ToInt(arg, &value, method)) return false;
        *out = static_cast<P>(value);
        return true;
    } else if constexpr (std::is_integral_v<P>) {
        // All other integer types pass through int, so text must fit an int even when the
        // parameter is wider.
        int value;
        if (!ToInt(arg, &value, method)) return false;
        *out = static_cast<P>(value);
        return true;
    } else if constexpr (std::is_floating_point_v<P>) {
        float value;
        if (!ToFloat(arg, &value, method)) return false;
        *out = static_cast<P>(value);
        return true;
    } else if constexpr (std::is_pointer_v<P>) {
        // An object of the wrong class becomes null and the conversion still succeeds, so the
        // method is called and has to cope with a null pointer.
        Object* object = ToObject(arg);
        *out = object ? dynamic_cast<P>(object) : nullptr;
        return true;
    }
}

}  // namespace method_detail

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}
    TypeInfo& info() { return info_; }

    // The registered base class; its fields and methods are inherited.
    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B>() takes a base class of T");
        // The base must be registered before the derived class. Otherwise this stays null, the
        // error is logged, and inherited fields and methods are not found.
        info_.base = TypeRegistry::Find(typeid(B));
        if (!info_.base) Debug::LogError(Str("reflection: base of ", info_.name, " is not registered yet"));
        // A void pointer carries no type, so the cast must start from exactly T. If B lies 16
        // bytes into T, the result is p plus 16. Only one base is kept: a second call replaces the
        // first.
        info_.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return *this;
    }

    template <typename M>
    TypeBuilder& Field(std::string name, M T::*member) {
        using C = Codec<M>;
        // The lambdas below capture only the member pointer, so one FieldInfo serves every
        // instance of T.
        FieldInfo field;
        field.name = std::move(name);
        field.kind = C::kind;
        field.typeName = C::Name();
        field.read = [member](void* object, const JsonValue& value, ReadContext& context) {
            return C::Read(value, static_cast<T*>(object)->*member, context);
        };
        field.write = [member](const void* object, WriteContext& context) {
            return C::Write(static_cast<const T*>(object)->*member, context);
        };
        field.valueType = typeid(M);
        // Types that cannot be copied get no get or set; FieldInfo::Get and Set test for that and
        // return false.
        if constexpr (std::is_copy_assignable_v<M>) {
            field.get = [member](const void* object, void* value) {
                *static_cast<M*>(value) = static_cast<const T*>(object)->*member;
            };
            field.set = [member](void* object, const void* value) {
                static_cast<T*>(object)->*member = *static_cast<const M*>(value);
            };
        }
        // Only codecs with a Remap function fill this in, so test `remap` for empty before calling
        // it.
        if constexpr (requires(M & m, const RefRemap& r) { C::Remap(m, r); }) {
            field.remap = [member](void* object, const RefRemap& remap) {
                C::Remap(static_cast<T*>(object)->*member, remap);
            };
        }
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // A field reached through a getter and a setter (the setter may keep other state in step).
    template <typename G, typename C, typename S, typename D>
    TypeBuilder& Property(std::string name, G (C::*getter)() const, void (D::*setter)(S)) {
        // The getter and setter may be inherited, even from two different bases of T.
        static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<D, T>);
        using M = std::remove_cvref_t<G>;
        using Cd = Codec<M>;
        FieldInfo field;
        field.name = std::move(name);
        field.kind = Cd::kind;
        field.typeName = Cd::Name();
        field.read = [getter, setter](void* object, const JsonValue& value, ReadContext& context) {
            T* self = static_cast<T*>(object);
            // Reading works on a copy that starts from the current value, and the setter runs only
            // after success. A failed read therefore leaves the object unchanged, and the setter
            // never sees a half-read value.
            M current = (self->*getter)();
            if (!Cd::Read(value, current, context)) return false;
            (self->*setter)(current);
            return true;
        };
        field.write = [getter](const void* object, WriteContext& context) {
            return Cd::Write((static_cast<const T*>(object)->*getter)(), context);
        };
        field.valueType = typeid(M);
        field.get = [getter](const void* object, void* value) {
            *static_cast<M*>(value) = (static_cast<const T*>(object)->*getter)();
        };
        field.set = [setter](void* object, const void* value) {
            (static_cast<T*>(object)->*setter)(*static_cast<const M*>(value));
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // The argument and the method's return value are both dropped. Const methods match neither
    // overload, as both take a pointer to a non-const method.
    template <typename R, typename C>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back({std::move(name), ArgKind::None, [method](void* object, const Arg&) {
                                     (static_cast<T*>(object)->*method)();
                                 }});
        return *this;
    }

    template <typename R, typename C, typename A>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        // Copied first because `name` is moved into the entry before the lambda is built, and the
        // lambda needs it for conversion errors.
        std::string methodName = name;
        info_.methods.push_back({std::move(name), method_detail::KindFor<A>(),
                                 [method, methodName](void* object, const Arg& arg) {
                                     method_detail::Plain<A> value{};
                                     // Convert has logged the reason by now; the method is skipped
                                     // rather than called with a default value.
                                     if (!method_detail::Convert<A>(arg, &value, methodName)) return;
                                     (static_cast<T*>(object)->*method)(value);
                                 }});
        return *this;
    }

    // Editor texts and other string attributes ("category", "displayName", "help", "tip:field").
    TypeBuilder& Attribute(std::string key, std::string value) {
        info_.attributes[std::move(key)] = std::move(value);
        return *this;
    }

private:
    TypeInfo& info_;
};

template <typename T>
TypeInfo& TypeRegistry::Register(std::string name) {
    TypeInfo& info = Emplace(typeid(T), std::move(name));
    if constexpr (std::is_base_of_v<Object, T>) {
        // Yields a T pointer, as the field and method lambdas expect. The Object pointer itself
        // could have another address when T has several bases.
        info.fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    } else {
        info.isRecord = true;
    }
    // Abstract components keep a null createComponent: they can serve as a base but cannot be
    // created by name.
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
        info.createComponent = [] { return GameObject::NewComponent<T>(); };
    }
    if constexpr (Reflectable<T>) {
        TypeBuilder<T> builder(info);
        T::Reflect(builder);
    }
    return info;
}

template <typename T>
TypeInfo& TypeRegistry::Register(std::string name, void (*reflect)(TypeBuilder<T>&)) {
    // This call empties an existing entry first, so `reflect` adds to a fresh one and repeated
    // registration does not double the fields.
    TypeInfo& info = Register<T>(std::move(name));
    TypeBuilder<T> builder(info);
    reflect(builder);
    return info;
}

template <typename E>
void TypeRegistry::RegisterEnum(std::string name, std::vector<std::pair<std::string, int64_t>> values) {
    EmplaceEnum(typeid(E), EnumInfo{std::move(name), std::move(values)});
}

}  // namespace engine
