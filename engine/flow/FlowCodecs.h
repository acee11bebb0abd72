// Scene-file codecs of the flowchart runtime's value types: variable-or-literal fields
// (VariableData), literals of comparisons and assignments (FlowValue) and a flowchart's variable
// list (VariableSet). Include this in the .cpp whose Reflect declares such a field.
//
//   "duration": 1.5                      a literal
//   "duration": {"variable": "Delay"}    the flowchart variable Delay
//   "value": 3 | 2.5 | true | "text" | [1, 2, 3] | "@Path/To/Object" | null | {"variable": "Other"}
//   "variables": [ {"key": "Count", "type": "integer", "value": 0}, ... ]
#pragma once

#include <string>

#include "engine/flow/VariableData.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

namespace flow_codec {
// The key of {"variable": "Key"}, or null when `v` is not of that form.
const std::string* VariableKey(const JsonValue& v, ReadContext& c, bool* malformed);
bool ReadFlowValue(const JsonValue& v, FlowValue& out, ReadContext& c);
JsonValue WriteFlowValue(const FlowValue& value);
void RemapFlowValue(FlowValue& value, const RefRemap& remap);
bool ReadVariables(const JsonValue& v, VariableSet& out, ReadContext& c);
JsonValue WriteVariables(const VariableSet& set);
void RemapVariables(VariableSet& set, const RefRemap& remap);

template <typename T>
std::string DataName() {
    switch (VariableTypeOf<T>()) {
        case VariableType::Boolean:
            return "BooleanData";
        case VariableType::Integer:
            return "IntegerData";
        case VariableType::Float:
            return "FloatData";
        case VariableType::String:
            return "StringData";
        case VariableType::Vector3:
            return "Vector3Data";
        case VariableType::GameObject:
            return "GameObjectData";
        case VariableType::Transform:
            return "TransformData";
        case VariableType::Animator:
            return "AnimatorData";
        case VariableType::Sprite:
            return "SpriteData";
    }
    return "Data";
}
}  // namespace flow_codec

template <typename T>
struct Codec<VariableData<T>> {
    static constexpr FieldKind kind = FieldKind::Record;
    static std::string Name() { return flow_codec::DataName<T>(); }
    static bool Read(const JsonValue& v, VariableData<T>& out, ReadContext& c) {
        bool malformed = false;
        if (const std::string* key = flow_codec::VariableKey(v, c, &malformed)) {
            out.variable = *key;
            out.Unbind();
            return true;
        }
        if (malformed) return false;
        out.variable.clear();
        return Codec<T>::Read(v, out.value, c);
    }
    static JsonValue Write(const VariableData<T>& data, WriteContext& w) {
        if (!data.variable.empty()) return JsonValue::Object{{"variable", data.variable}};
        return Codec<T>::Write(data.value, w);
    }
    static void Remap(VariableData<T>& data, const RefRemap& remap) {
        data.Unbind();  // the copy binds to its own flowchart's variables
        if constexpr (requires(T & t) { Codec<T>::Remap(t, remap); }) Codec<T>::Remap(data.value, remap);
    }
};

template <>
struct Codec<FlowValue> {
    static constexpr FieldKind kind = FieldKind::Record;
    static std::string Name() { return "value"; }
    static bool Read(const JsonValue& v, FlowValue& out, ReadContext& c) {
        return flow_codec::ReadFlowValue(v, out, c);
    }
    static JsonValue Write(const FlowValue& value, WriteContext&) {
        return flow_codec::WriteFlowValue(value);
    }
    static void Remap(FlowValue& value, const RefRemap& remap) { flow_codec::RemapFlowValue(value, remap); }
};

template <>
struct Codec<VariableSet> {
    static constexpr FieldKind kind = FieldKind::List;
    static std::string Name() { return "list<Variable>"; }
    static bool Read(const JsonValue& v, VariableSet& out, ReadContext& c) {
        return flow_codec::ReadVariables(v, out, c);
    }
    static JsonValue Write(const VariableSet& set, WriteContext&) { return flow_codec::WriteVariables(set); }
    static void Remap(VariableSet& set, const RefRemap& remap) { flow_codec::RemapVariables(set, remap); }
};

}  // namespace engine
