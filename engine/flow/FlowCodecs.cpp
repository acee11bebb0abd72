// Reading and writing flowchart values in scene files.
#include "engine/flow/FlowCodecs.h"

#include "engine/assets/Sprite.h"

namespace engine::flow_codec {
namespace {

// Reads a literal of the variable's own kind into the alternative `value` already holds.
bool ReadLiteral(const JsonValue& v, VariableValue& value, ReadContext& c) {
    // The alternative already held picks the codec, so the caller must first store a default of
    // the declared type. With a float held, a 3 in the file goes to the float codec and does not
    // turn the variable into an integer.
    return std::visit(
        [&](auto& held) -> bool {
            using V = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<V, Ref<Animator>>) {
                // Null is the one accepted value, and it leaves the reference as it was.
                if (v.isNull()) return true;
                c.Error("an animator variable starts empty (null); set it from a command");
                return false;
            } else {
                return Codec<V>::Read(v, held, c);
            }
        },
        value);
}

JsonValue WriteLiteral(const VariableValue& value) {
    WriteContext w;
    return std::visit(
        [&](const auto& held) -> JsonValue {
            using V = std::decay_t<decltype(held)>;
            // An animator is written as null whatever it refers to, which is the form ReadLiteral
            // accepts back.
            if constexpr (std::is_same_v<V, Ref<Animator>>) {
                return nullptr;
            } else {
                return Codec<V>::Write(held, w);
            }
        },
        value);
}

// Only object and transform references are remapped; get_if yields null for the other kinds, which
// stay as they are.
void RemapLiteral(VariableValue& value, const RefRemap& remap) {
    if (auto* object = std::get_if<Ref<GameObject>>(&value)) Codec<Ref<GameObject>>::Remap(*object, remap);
    if (auto* transform = std::get_if<Ref<Transform>>(&value))
        Codec<Ref<Transform>>::Remap(*transform, remap);
}

}  // namespace

// There are three outcomes: a key; null with malformed false, meaning the caller should try a
// literal; and null with malformed true, meaning the error is already reported and the caller must
// stop. The returned pointer reaches into v, so callers copy the string.
const std::string* VariableKey(const JsonValue& v, ReadContext& c, bool* malformed) {
    *malformed = false;
    if (!v.isObject()) return nullptr;
    const JsonValue* key = v.Find("variable");
    if (!key) return nullptr;
    for (const auto& [name, member] : v.asObject()) {
        if (name != "variable") {
            ReadContext::Scope scope(c, name);
            c.Error("a variable reference has only the key \"variable\"");
            *malformed = true;
            return nullptr;
        }
    }
    ReadContext::Scope scope(c, "variable");
    if (!key->isString() || key->asString().empty()) {
        c.Error("expected the name of a flowchart variable");
        *malformed = true;
        return nullptr;
    }
    return &key->asString();
}

bool ReadFlowValue(const JsonValue& v, FlowValue& out, ReadContext& c) {
    // Resetting first drops an earlier variable name, which would otherwise win over the new
    // literal when written.
    out = FlowValue();
    bool malformed = false;
    if (const std::string* key = VariableKey(v, c, &malformed)) {
        out.variable = *key;
        return true;
    }
    if (malformed) return false;
    switch (v.type()) {
        case JsonValue::Type::Bool:
            out = FlowValue(v.asBool());
            return true;
        case JsonValue::Type::Int:
            // Checked before the narrowing cast: 2147483648 is one past the largest int and is
            // refused rather than wrapped.
            if (v.asInt() < INT32_MIN || v.asInt() > INT32_MAX) {
                c.Error("integer out of range");
                return false;
            }
            out = FlowValue(static_cast<int>(v.asInt()));
            return true;
        case JsonValue::Type::Float:
            out = FlowValue(static_cast<float>(v.asNumber()));
            return true;
        case JsonValue::Type::Null:
            out = FlowValue(Ref<GameObject>());
            return true;
        case JsonValue::Type::String:
            // A leading @ makes the text an object path: "@Door" is read as a reference, "Door" as
            // a string. The empty test comes first because [0] needs a character.
            if (!v.asString().empty() && v.asString()[0] == '@') {
                out = FlowValue(Ref<GameObject>());
                // Read straight into the literal inside out, since a reference may be filled in
                // later and a local copy would miss that.
                return Codec<Ref<GameObject>>::Read(v, std::get<Ref<GameObject>>(out.literal), c);
            }
            out = FlowValue(v.asString());
            return true;
        case JsonValue::Type::Array: {
            Vec3 vector;
            if (!Codec<Vec3>::Read(v, vector, c)) return false;
            out = FlowValue(vector);
            return true;
        }
        // An object that gets here has no "variable" key, so it ends in the error below.
        case JsonValue::Type::Object:
            break;
    }
    c.Error(
        "expected a value (a boolean, number, string, [x, y, z], \"@Path\", null) or {\"variable\": "
        "\"Key\"}");
    return false;
}

JsonValue WriteFlowValue(const FlowValue& value) {
    // The variable name takes precedence, so a literal held beside it is not written.
    if (!value.variable.empty()) return JsonValue::Object{{"variable", value.variable}};
    if (!value.hasLiteral) return nullptr;
    return WriteLiteral(value.literal);
}

void RemapFlowValue(FlowValue& value, const RefRemap& remap) {
    RemapLiteral(value.literal, remap);
}

bool ReadVariables(const JsonValue& v, VariableSet& out, ReadContext& c) {
    if (!v.isArray()) {
        c.Error(std::string("expected an array of {\"key\", \"type\", \"value\"}, got ") + v.typeName());
        return false;
    }
    // Cleared only after the array check, so a value of the wrong shape leaves the old variables
    // in place.
    out.Clear();
    // Failures are collected instead of ending the loop: a bad item is reported and skipped, and
    // the items after it are still read.
    bool ok = true;
    const auto& items = v.asArray();
    for (size_t i = 0; i < items.size(); ++i) {
        ReadContext::Scope scope(c, i);
        const JsonValue& item = items[i];
        const JsonValue* key = item.Find("key");
        const JsonValue* type = item.Find("type");
        if (!item.isObject() || !key || !key->isString() || key->asString().empty() || !type ||
            !type->isString()) {
            c.Error(
                "a variable needs \"key\" (its name) and \"type\" (boolean, integer, float, string, vector3, "
                "object, transform, animator or sprite)");
            ok = false;
            continue;
        }
        std::optional<VariableType> kind = ParseVariableType(type->asString());
        if (!kind) {
            ReadContext::Scope typeScope(c, "type");
            c.Error("unknown variable type \"" + type->asString() +
                    "\" (boolean, integer, float, string, vector3, object, transform, animator or sprite)");
            ok = false;
            continue;
        }
        // Adding the default before reading fixes the variable's type for ReadLiteral and gives an
        // item without "value" a usable start. Add returns null when the key is taken.
        Variable* variable = out.Add(key->asString(), DefaultValue(*kind));
        if (!variable) {
            ReadContext::Scope keyScope(c, "key");
            c.Error("a second variable \"" + key->asString() + "\"; the first one is kept");
            ok = false;
            continue;
        }
        // Key and type were looked up beforehand, so the order of the members in the file does not
        // matter.
        for (const auto& [name, member] : item.asObject()) {
            if (name == "key" || name == "type") continue;
            ReadContext::Scope memberScope(c, name);
            if (name != "value") {
                c.Error("unknown key \"" + name + "\" (a variable has key, type and value)");
                ok = false;
                continue;
            }
            // The variant lives in the set's heap cell, so a deferred reference can fill it later.
            ok = ReadLiteral(member, variable->storage(), c) && ok;
        }
    }
    return ok;
}

JsonValue WriteVariables(const VariableSet& set) {
    JsonValue::Array array;
    for (const auto& variable : set.items()) {
        // The type is written beside the value because ReadVariables needs it to choose the codec;
        // null alone could be an object, a transform or an animator.
        array.push_back(JsonValue::Object{{"key", variable->key()},
                                          {"type", VariableTypeName(variable->type())},
                                          {"value", WriteLiteral(variable->value())}});
    }
    return array;
}

void RemapVariables(VariableSet& set, const RefRemap& remap) {
    // Remapped in place through storage(), so the variables themselves stay the same objects.
    for (const auto& variable : set.items()) RemapLiteral(variable->storage(), remap);
}

}  // namespace engine::flow_codec
