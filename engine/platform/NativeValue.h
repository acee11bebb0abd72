// engine::NativeValue: one argument or result of a call across the native bridge (NativeBridge.h):
// null, a string, an int, a long, a float, a double, a bool, a handle to a plugin object or a proxy
// of a game-side listener. The kinds are those a phone's native call layer passes, so game code
// written against them runs unchanged when real plugins stand behind the bridge.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class NativeObject;
class NativeProxy;

// Any is only a parameter kind: a parameter declared as the platform's root object type, which
// takes a value of every kind (a map's put). No value is ever of kind Any.
enum class NativeType { Null, String, Int, Long, Float, Double, Bool, Object, Proxy, Any };

// "null", "string", "int", ... for messages.
const char* NativeTypeName(NativeType type);

class NativeValue {
public:
    NativeValue() = default;
    NativeValue(std::nullptr_t) {}                                  // NOLINT: implicit, like a literal
    NativeValue(std::string s) : data_(std::move(s)) {}             // NOLINT
    NativeValue(const char* s) : data_(std::string(s ? s : "")) {}  // NOLINT
    NativeValue(int i) : data_(i) {}                                // NOLINT
    NativeValue(std::int64_t l) : data_(l) {}                       // NOLINT: a long
    NativeValue(float f) : data_(f) {}                              // NOLINT
    NativeValue(double d) : data_(d) {}                             // NOLINT
    NativeValue(bool b) : data_(b) {}                               // NOLINT
    NativeValue(std::shared_ptr<NativeObject> object);              // NOLINT: null handle -> null
    NativeValue(std::shared_ptr<NativeProxy> proxy);                // NOLINT: null handle -> null

    NativeType type() const { return static_cast<NativeType>(data_.index()); }
    const char* typeName() const { return NativeTypeName(type()); }
    bool isNull() const { return type() == NativeType::Null; }
    bool is(NativeType t) const { return type() == t; }

    // The value when it has that kind, else the kind's empty value ("", 0, false, null): a caller
    // that did not check the kind gets something harmless, never a crash.
    const std::string& asString() const;
    int asInt() const { return Get<int>(0); }
    std::int64_t asLong() const { return Get<std::int64_t>(0); }
    float asFloat() const { return Get<float>(0); }
    double asDouble() const { return Get<double>(0); }
    bool asBool() const { return Get<bool>(false); }
    std::shared_ptr<NativeObject> asObject() const { return Get<std::shared_ptr<NativeObject>>(nullptr); }
    std::shared_ptr<NativeProxy> asProxy() const { return Get<std::shared_ptr<NativeProxy>>(nullptr); }

private:
    template <typename T>
    T Get(T fallback) const {
        const T* value = std::get_if<T>(&data_);
        return value ? *value : fallback;
    }

    std::variant<std::monostate, std::string, int, std::int64_t, float, double, bool,
                 std::shared_ptr<NativeObject>, std::shared_ptr<NativeProxy>>
        data_;
};

using NativeArgs = std::vector<NativeValue>;

// "(string, int)" for messages.
std::string NativeTypeList(std::span<const NativeValue> values);
std::string NativeTypeList(std::span<const NativeType> types);

}  // namespace engine
