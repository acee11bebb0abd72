// Codec<T>: reads and writes one field type from and to a JsonValue. Included by TypeBuilder.h;
// every field type a registered class uses needs a codec here (a missing one is a compile error).
//   numbers, bool, string        plain JSON values (numbers parsed whole; ints must be integers)
//   Vec2 / Vec3 / Color          [x, y(, z)] or {"x":..}; colours [r, g, b, a] in 0..1 or "#rrggbb(aa)"
//   enums                        the value's name or its number
//   Ref<T>                       "@Root/Child/Grandchild" or "@Path:Type" (scene files only)
//   std::shared_ptr<asset>       a typed string "sprite:Atlas/MainAtlas#name"
//   std::vector<T>, records      arrays, objects
//   std::map<std::string, T>     an object whose members are the entries
#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Arg.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Turns C++ fields into JSON values and back by choosing a Codec specialization from the field's
// type at compile time. The container codecs call the codec of their element type, so a field such
// as a vector of records is handled by recursion, while the less simple leaf types and records
// hand over to the non-template functions in codec_detail. A failed Read returns false. The
// numeric, bool and string codecs change the field only after the value has passed their checks,
// while the vector and map codecs empty it before reading entries. Codecs that may hold references
// also offer Remap, which swaps them for their copies.
class Asset;

// Loads the asset named by a typed string ("sprite:Atlas/X#name"); null (logged) when missing.
std::shared_ptr<Asset> ResolveAssetString(const std::string& typed, ReadContext& context);
std::string AssetToString(const Asset* asset);

// The float as the shortest decimal that reads back as the same float, so 0.1f is written "0.1".
double ShortestDouble(float value);

// Enable stays void and exists so that partial specializations can switch themselves on with
// enable_if. Their conditions must not overlap: a type matching two equally specialized ones is
// ambiguous and does not compile.
template <typename T, typename Enable = void>
struct Codec;

// Asks only whether the call to T::Reflect with a builder is well formed; the result type plays no
// part. The record codec at the end relies on it.
template <typename T>
concept Reflectable = requires(TypeBuilder<T>& builder) {
    T::Reflect(builder);
};

namespace codec_detail {
bool ReadInt(const JsonValue& v, int64_t* out, ReadContext& c);
bool ReadFloat(const JsonValue& v, double* out, ReadContext& c);
// Callers fill `out` with a starting value for each component before the call. `required` may be
// lower than `count`: Vec3 passes 3 and 2, Vec2 passes 2 and 2.
bool ReadFloats(const JsonValue& v, float* out, int count, int required, const char* const* names,
                ReadContext& c);
bool ReadColor(const JsonValue& v, Color* out, ReadContext& c);
bool ReadEnum(const JsonValue& v, std::type_index type, int64_t* out, ReadContext& c);
JsonValue WriteEnum(std::type_index type, int64_t value);
// `record` has lost its static type, so it must point to an object of exactly the type that `type`
// describes; the compiler cannot check the pair.
bool ReadRecord(const JsonValue& v, const TypeInfo& type, void* record, ReadContext& c);
JsonValue WriteRecord(const TypeInfo& type, const void* record, WriteContext& c);
// `assign` receives the object found and tells whether it suits the field. It may write through a
// pointer to the field, so whatever it captured must still be alive when it is called.
bool ReadReference(const JsonValue& v, ReadContext& c, std::function<bool(Object*)> assign);
bool ReadArg(const JsonValue& v, Arg* out, ReadContext& c);
JsonValue WriteArg(const Arg& arg);
const TypeInfo& RequireRecordType(std::type_index type, const char* name);
}  // namespace codec_detail

template <>
struct Codec<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static std::string Name() { return "bool"; }
    static bool Read(const JsonValue& v, bool& out, ReadContext& c) {
        // There is no conversion from other types: 0, 1 and "true" are errors.
        if (!v.isBool()) {
            c.Error(std::string("expected a boolean, got ") + v.typeName());
            return false;
        }
        out = v.asBool();
        return true;
    }
    static JsonValue Write(const bool& value, WriteContext&) { return value; }
};

// Character types count as integral too, so a char field is read and written as a number, not as
// text.
template <typename T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr FieldKind kind = FieldKind::Int;
    static std::string Name() { return "int"; }
    static bool Read(const JsonValue& v, T& out, ReadContext& c) {
        int64_t value;
        if (!codec_detail::ReadInt(v, &value, c)) return false;
        // Compared as unsigned only when positive, or every negative number would look too large.
        if (value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (value > 0 &&
             static_cast<uint64_t>(value) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
            c.Error("integer out of range");
            return false;
        }
        out = static_cast<T>(value);
        return true;
    }
    static JsonValue Write(const T& value, WriteContext&) { return static_cast<int64_t>(value); }
};

template <typename T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr FieldKind kind = FieldKind::Float;
    static std::string Name() { return "float"; }
    static bool Read(const JsonValue& v, T& out, ReadContext& c) {
        double value;
        if (!codec_detail::ReadFloat(v, &value, c)) return false;
        out = static_cast<T>(value);
        return true;
    }
    static JsonValue Write(const T& value, WriteContext&) {
        // Widening 0.1f directly would put 0.10000000149011612 into the JSON. A double needs no
        // such step, since that is what JsonValue stores.
        if constexpr (std::is_same_v<T, float>) {
            return ShortestDouble(value);
        } else {
            return static_cast<double>(value);
        }
    }
};

template <>
struct Codec<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static std::string Name() { return "string"; }
    static bool Read(const JsonValue& v, std::string& out, ReadContext& c) {
        if (!v.isString()) {
            c.Error(std::string("expected a string, got ") + v.typeName());
            return false;
        }
        out = v.asString();
        return true;
    }
    static JsonValue Write(const std::string& value, WriteContext&) { return value; }
};

template <>
struct Codec<Vec2> {
    static constexpr FieldKind kind = FieldKind::Vec2;
    static std::string Name() { return "Vec2"; }
    static bool Read(const JsonValue& v, Vec2& out, ReadContext& c) {
        static const char* const names[] = {"x", "y"};
        // Reading goes through a local array, so a failure in the second component leaves the
        // field as it was instead of half changed.
        float f[2] = {out.x, out.y};
        if (!codec_detail::ReadFloats(v, f, 2, 2, names, c)) return false;
        out = {f[0], f[1]};
        return true;
    }
    static JsonValue Write(const Vec2& v, WriteContext&) {
        return JsonValue::Array{ShortestDouble(v.x), ShortestDouble(v.y)};
    }
};

template <>
struct Codec<Vec3> {
    static constexpr FieldKind kind = FieldKind::Vec3;
    static std::string Name() { return "Vec3"; }
    static bool Read(const JsonValue& v, Vec3& out, ReadContext& c) {
        static const char* const names[] = {"x", "y", "z"};
        // z starts at 0 and not at out.z, so the field's previous z cannot slip into a value that
        // gives only x and y.
        float f[3] = {out.x, out.y, 0};
        if (!codec_detail::ReadFloats(v, f, 3, 2, names, c)) return false;
        out = {f[0], f[1], f[2]};
        return true;
    }
    static JsonValue Write(const Vec3& v, WriteContext&) {
        return JsonValue::Array{ShortestDouble(v.x), ShortestDouble(v.y), ShortestDouble(v.z)};
    }
};

template <>
struct Codec<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static std::string Name() { return "Color"; }
    static bool Read(const JsonValue& v, Color& out, ReadContext& c) {
        return codec_detail::ReadColor(v, &out, c);
    }
    static JsonValue Write(const Color& v, WriteContext&) {
        return JsonValue::Array{ShortestDouble(v.r), ShortestDouble(v.g), ShortestDouble(v.b),
                                ShortestDouble(v.a)};
    }
};

template <typename E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static std::string Name() {
        // Looked up at each call, so the result depends on whether the enum has been registered by
        // then; an unregistered one is called plainly "enum".
        const EnumInfo* info = TypeRegistry::FindEnum(typeid(E));
        return info ? info->name : "enum";
    }
    static bool Read(const JsonValue& v, E& out, ReadContext& c) {
        int64_t value;
        // The type goes along as a runtime key and the value travels as int64_t, so one compiled
        // function serves every enum type.
        if (!codec_detail::ReadEnum(v, typeid(E), &value, c)) return false;
        out = static_cast<E>(value);
        return true;
    }
    static JsonValue Write(const E& value, WriteContext&) {
        return codec_detail::WriteEnum(typeid(E), static_cast<int64_t>(value));
    }
};

template <typename T>
struct Codec<Ref<T>> {
    // Object counts as an object reference along with GameObject; any other T is classed as a
    // component reference.
    static constexpr FieldKind kind = std::is_same_v<T, GameObject> || std::is_same_v<T, Object>
                                          ? FieldKind::ObjectRef
                                          : FieldKind::ComponentRef;
    static std::string Name() {
        const TypeInfo* info = TypeRegistry::Find(typeid(T));
        return "ref<" + (info ? info->name : std::string("object")) + ">";
    }
    // Takes what the reference names: an object, or a component of it.
    static bool Assign(Ref<T>& out, Object* found) {
        // Object is the common base, so whatever was found fits without a cast and only null is a
        // failure.
        if constexpr (std::is_same_v<T, Object>) {
            out = found;
            return found != nullptr;
        } else if constexpr (std::is_same_v<T, GameObject>) {
            // A reference naming a component is accepted for a GameObject field and yields the
            // object that owns the component.
            if (auto* object = dynamic_cast<GameObject*>(found)) {
                out = object;
            } else if (auto* component = dynamic_cast<Component*>(found)) {
                out = component->gameObject();
            }
            return static_cast<bool>(out);
        } else {
            // The direct cast comes first so that a reference naming one particular component gets
            // that one, not whichever GetComponent returns. Only then is the component looked up
            // on the named object, or on the owner of a component of another type.
            if (auto* match = dynamic_cast<T*>(found)) {
                out = match;
            } else if (auto* object = dynamic_cast<GameObject*>(found)) {
                out = object->GetComponent<T>();
            } else if (auto* component = dynamic_cast<Component*>(found)) {
                out = component->gameObject()->template GetComponent<T>();
            }
            return static_cast<bool>(out);
        }
    }
    static bool Read(const JsonValue& v, Ref<T>& out, ReadContext& c) {
        if (v.isNull()) {
            out.reset();
            return true;
        }
        // The callback keeps the field's address, not a copy. If the reference is resolved after
        // this call returns, the field must still be at that address, so its container must not be
        // resized or moved in between.
        Ref<T>* target = &out;
        return codec_detail::ReadReference(v, c, [target](Object* found) { return Assign(*target, found); });
    }
    static JsonValue Write(const Ref<T>& value, WriteContext&) {
        // An empty reference becomes JSON null, which Read turns back into an empty reference.
        if (!value) return nullptr;
        // T may be a class not derived from Object, because Assign reaches it by dynamic_cast. The
        // name() used here belongs to Object, so such a reference is written as null.
        if constexpr (std::is_base_of_v<Object, T>) {
            return "@" + value->name();
        } else {
            return nullptr;
        }
    }
    static void Remap(Ref<T>& value, const RefRemap& remap) {
        if constexpr (std::is_base_of_v<Object, T>) {
            // A target unknown to the remap leaves the reference alone, so links to objects that
            // were not copied keep pointing at the originals.
            if (Object* copy = remap.Find(value.get())) value = dynamic_cast<T*>(copy);
        }
    }
};

// is_base_of needs T to be complete unless T is Asset itself, so code that uses this codec must
// include the asset's class definition; a forward declaration is not enough.
template <typename T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static constexpr FieldKind kind = FieldKind::Asset;
    static std::string Name() { return "asset"; }
    static bool Read(const JsonValue& v, std::shared_ptr<T>& out, ReadContext& c) {
        if (v.isNull()) {
            out.reset();
            return true;
        }
        if (!v.isString()) {
            c.Error(std::string("expected an asset string such as \"sprite:Atlas/Name#sprite\", got ") +
                    v.typeName());
            return false;
        }
        std::shared_ptr<Asset> asset = ResolveAssetString(v.asString(), c);
        // No error is added here because ResolveAssetString has already logged the missing asset.
        // The field keeps its previous asset.
        if (!asset) return false;
        // The string may name an asset that loads well but has another class than the field's. The
        // cast result shares ownership with the loaded asset, and the field is replaced only once
        // the cast has succeeded.
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) {
            c.Error("asset \"" + v.asString() + "\" is not of the kind this field holds");
            return false;
        }
        out = std::move(typed);
        return true;
    }
    static JsonValue Write(const std::shared_ptr<T>& value, WriteContext&) {
        if (!value) return nullptr;
        return AssetToString(value.get());
    }
};

template <>
struct Codec<Arg> {
    // Reported as a string field even though an Arg can hold other alternatives, among them an
    // object reference.
    static constexpr FieldKind kind = FieldKind::String;
    static std::string Name() { return "argument"; }
    static bool Read(const JsonValue& v, Arg& out, ReadContext& c) {
        return codec_detail::ReadArg(v, &out, c);
    }
    static JsonValue Write(const Arg& value, WriteContext&) { return codec_detail::WriteArg(value); }
    static void Remap(Arg& value, const RefRemap& remap) {
        // Arg is a variant, and only its Ref<Object> alternative points at something that may have
        // been copied; other contents stay as they are.
        if (auto* ref = std::get_if<Ref<Object>>(&value)) {
            if (Object* copy = remap.Find(ref->get())) *ref = copy;
        }
    }
};

template <typename T>
struct Codec<std::vector<T>> {
    static constexpr FieldKind kind = FieldKind::List;
    static std::string Name() { return "list<" + Codec<T>::Name() + ">"; }
    static bool Read(const JsonValue& v, std::vector<T>& out, ReadContext& c) {
        if (!v.isArray()) {
            c.Error(std::string("expected an array, got ") + v.typeName());
            return false;
        }
        const auto& items = v.asArray();
        // Sized first, so deferred references keep pointing at the right elements.
        out.clear();
        // Because the vector was emptied first, each element starts as a fresh default value.
        // Resizing alone would let old elements pass leftover values to fields that the JSON
        // omits.
        out.resize(items.size());
        bool ok = true;
        for (size_t i = 0; i < items.size(); ++i) {
            // Adds the index to the context's position while this element is read, so an error
            // inside it can be traced to its place in the array.
            ReadContext::Scope scope(c, i);
            // Read stands before `&& ok` so that it runs even after a failure. With elements 1 and
            // 3 bad, both get reported; the other order would stop reading at 1.
            ok = Codec<T>::Read(items[i], out[i], c) && ok;
        }
        return ok;
    }
    static JsonValue Write(const std::vector<T>& values, WriteContext& w) {
        JsonValue::Array array;
        array.reserve(values.size());
        for (const auto& value : values) array.push_back(Codec<T>::Write(value, w));
        return array;
    }
    static void Remap(std::vector<T>& values, const RefRemap& remap) {
        // Element codecs without Remap, such as those for numbers, make this an empty function. A
        // vector of vectors of int passes the test, as the inner codec has Remap, but ends in that
        // same empty function.
        if constexpr (requires(T & t) { Codec<T>::Remap(t, remap); }) {
            for (auto& value : values) Codec<T>::Remap(value, remap);
        }
    }
};

template <typename T>
struct Codec<std::map<std::string, T>> {
    static constexpr FieldKind kind = FieldKind::Record;
    static std::string Name() { return "map<string, " + Codec<T>::Name() + ">"; }
    static bool Read(const JsonValue& v, std::map<std::string, T>& out, ReadContext& c) {
        if (!v.isObject()) {
            c.Error(std::string("expected an object, got ") + v.typeName());
            return false;
        }
        out.clear();
        bool ok = true;
        for (const auto& [key, item] : v.asObject()) {
            ReadContext::Scope scope(c, key);
            T value{};
            // A bad entry is left out and the rest are still read: with three entries and one bad,
            // the map ends up with two and Read returns false.
            if (Codec<T>::Read(item, value, c)) {
                out[key] = std::move(value);
            } else {
                ok = false;
            }
        }
        return ok;
    }
    static JsonValue Write(const std::map<std::string, T>& values, WriteContext& w) {
        JsonValue::Object object;
        // std::map iterates in key order, so entries come out sorted whatever order they were read
        // in. Its keys are unique, so they can be appended without searching for duplicates.
        for (const auto& [key, value] : values) object.emplace_back(key, Codec<T>::Write(value, w));
        return object;
    }
};

// Nested records: any registered value type with a Reflect function. A record with a member
// OnAfterDeserialize() has it called once its fields are read, to derive what the JSON does not
// carry (a value parsed from one of its strings, say).
template <typename T>
struct Codec<T, std::enable_if_t<Reflectable<T> && !std::is_base_of_v<Object, T>>> {
    // Types derived from Object are shut out even if they have a Reflect function. They are held
    // through Ref<T>, and a field holding one by value finds no codec here.
    static constexpr FieldKind kind = FieldKind::Record;
    static std::string Name() {
        const TypeInfo* info = TypeRegistry::Find(typeid(T));
        return info ? info->name : "record";
    }
    static bool Read(const JsonValue& v, T& out, ReadContext& c) {
        bool ok = codec_detail::ReadRecord(v, codec_detail::RequireRecordType(typeid(T), typeid(T).name()),
                                           &out, c);
        if constexpr (requires { out.OnAfterDeserialize(); }) {
            // The hook is skipped after a failed read, so it need not cope with fields that were
            // refused. References resolved later may still be empty when it runs.
            if (ok) out.OnAfterDeserialize();
        }
        return ok;
    }
    static JsonValue Write(const T& value, WriteContext& w) {
        return codec_detail::WriteRecord(codec_detail::RequireRecordType(typeid(T), typeid(T).name()), &value,
                                         w);
    }
    static void Remap(T& value, const RefRemap& remap) {
        const TypeInfo& info = codec_detail::RequireRecordType(typeid(T), typeid(T).name());
        // Walks the registered fields at run time, as the static type of each is unknown here.
        // Fields whose type holds no reference may have no remap function, hence the test.
        info.ForEachField(static_cast<void*>(&value), [&](const FieldInfo& field, void* object) {
            if (field.remap) field.remap(object, remap);
        });
    }
};

}  // namespace engine
