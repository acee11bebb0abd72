// Scene-file form of a UIEvent field: the list of its bindings, [{"target": "@Path:Type",
// "method": "Name", "arg": ...}]. Include in the .cpp whose Reflect declares such a field.
#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/ui/UIEvent.h"

namespace engine {

template <typename... Args>
struct Codec<UIEvent<Args...>> {
    using Bindings = Codec<std::vector<EventBinding>>;
    static constexpr FieldKind kind = FieldKind::Binding;
    static std::string Name() { return "event"; }
    static bool Read(const JsonValue& v, UIEvent<Args...>& out, ReadContext& c) {
        return Bindings::Read(v, out.persistent, c);
    }
    static JsonValue Write(const UIEvent<Args...>& value, WriteContext& w) {
        return Bindings::Write(value.persistent, w);
    }
    static void Remap(UIEvent<Args...>& value, const RefRemap& remap) {
        Bindings::Remap(value.persistent, remap);
    }
};

}  // namespace engine
