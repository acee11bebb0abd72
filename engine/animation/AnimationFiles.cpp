// Readers shared by the clip and controller parsers.
#include "engine/animation/AnimationFiles.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/reflect/FieldCodec.h"

namespace engine::animation_files {

// Only tests and logs; the caller decides what to skip. Callers rely on it before they use
// asObject().
bool ExpectObject(const JsonValue& value, ReadContext& context) {
    if (value.isObject()) return true;
    context.Error(std::string("expected an object, got ") + value.typeName());
    return false;
}

bool ExpectArray(const JsonValue& value, ReadContext& context) {
    if (value.isArray()) return true;
    context.Error(std::string("expected an array, got ") + value.typeName());
    return false;
}

// `out` is written only on success, so a default set by the caller survives a mistake. ReadBool
// and ReadInteger keep to the same rule.
bool ReadString(const JsonValue& value, std::string* out, ReadContext& context) {
    if (!value.isString()) {
        context.Error(std::string("expected a string, got ") + value.typeName());
        return false;
    }
    *out = value.asString();
    return true;
}

bool ReadBool(const JsonValue& value, bool* out, ReadContext& context) {
    if (!value.isBool()) {
        context.Error(std::string("expected true or false, got ") + value.typeName());
        return false;
    }
    *out = value.asBool();
    return true;
}

bool ReadNumber(const JsonValue& value, double* out, ReadContext& context) {
    return codec_detail::ReadFloat(value, out, context);
}

// Reads 64 bits first so that a value too large for int is refused and not wrapped: with a 32-bit
// int, 3000000000 is reported as out of range.
bool ReadInteger(const JsonValue& value, int* out, ReadContext& context) {
    int64_t wide;
    if (!codec_detail::ReadInt(value, &wide, context)) return false;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        context.Error("integer out of range");
        return false;
    }
    *out = static_cast<int>(wide);
    return true;
}

// Reports and nothing more: the object is still used by the caller, without the unknown member.
void CheckKeys(const JsonValue& object, std::initializer_list<std::string_view> known, std::string_view what,
               ReadContext& context) {
    // Silent, since callers test the type with ExpectObject, which has its own message.
    if (!object.isObject()) return;
    for (const auto& [key, value] : object.asObject()) {
        bool found = false;
        for (std::string_view name : known) found = found || name == key;
        if (found) continue;
        std::string list;
        for (std::string_view name : known) list += (list.empty() ? "" : ", ") + std::string(name);
        // Makes the message point at the unknown member itself, not at the object around it.
        ReadContext::Scope scope(context, key);
        context.Error(Str("unknown key \"", key, "\" (", what, " has ", list, ")"));
    }
}

}  // namespace engine::animation_files
