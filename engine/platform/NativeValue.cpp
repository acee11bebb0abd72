// Names and text forms of bridge values, for the bridge's messages.
#include "engine/platform/NativeValue.h"

#include "engine/platform/NativeBridge.h"

namespace engine {

// Gives the words for value kinds used in messages, along with the handle constructors and the
// string accessor. A value's kind is the index of its variant alternative cast to NativeType, so
// the enum and the variant must keep the same order.
const char* NativeTypeName(NativeType type) {
    switch (type) {
        case NativeType::Null:
            return "null";
        case NativeType::String:
            return "string";
        case NativeType::Int:
            return "int";
        case NativeType::Long:
            return "long";
        case NativeType::Float:
            return "float";
        case NativeType::Double:
            return "double";
        case NativeType::Bool:
            return "bool";
        case NativeType::Object:
            return "object";
        case NativeType::Proxy:
            return "proxy";
        case NativeType::Any:
            return "any";
    }
    return "?";
}

NativeValue::NativeValue(std::shared_ptr<NativeObject> object) {
    // A null handle leaves the variant at its first alternative, so the value reports Null, not
    // Object.
    if (object) data_ = std::move(object);
}

NativeValue::NativeValue(std::shared_ptr<NativeProxy> proxy) {
    if (proxy) data_ = std::move(proxy);
}

const std::string& NativeValue::asString() const {
    // The result is a reference, so the fallback must outlive the call; a static one does.
    static const std::string empty;
    const std::string* value = std::get_if<std::string>(&data_);
    return value ? *value : empty;
}

namespace {
template <typename T, typename Name>
std::string JoinNames(std::span<const T> items, Name name) {
    // An Int and a Bool give "(int, bool)"; an empty list gives "()".
    std::string out = "(";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ", ";
        out += name(items[i]);
    }
    return out + ")";
}
}  // namespace

std::string NativeTypeList(std::span<const NativeValue> values) {
    return JoinNames(values, [](const NativeValue& v) { return v.typeName(); });
}

std::string NativeTypeList(std::span<const NativeType> types) {
    return JoinNames(types, [](NativeType t) { return NativeTypeName(t); });
}

}  // namespace engine
