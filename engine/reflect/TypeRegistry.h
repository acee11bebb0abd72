// engine::TypeRegistry: the one registry behind every by-name need: component classes found by
// simple name (scene files), their fields (scene files, the table mapper, Instantiate's reference
// fix-up), methods called by name (messages, bindings, animation events, tween callbacks) and enums
// parsed and printed by value name. A class registers itself with a static Reflect function:
//
//     static void Reflect(engine::TypeBuilder<Door>& t) {
//         t.Base<engine::Behaviour>().Field("locked", &Door::locked).Method("Open", &Door::Open);
//     }
//     engine::TypeRegistry::Register<Door>("Door");   // once, from the module's registration call
//
// Registration happens at start-up from explicit calls (RegisterEngineTypes, the game's own), never
// from static initialisers, so nothing depends on link order. After that the registry is read-only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Arg.h"
#include "engine/reflect/JsonValue.h"

namespace engine {

class Object;
class Component;
struct ReadContext;
struct WriteContext;
struct RefRemap;
struct TypeInfo;
template <typename T>
class TypeBuilder;

enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    Vec2,
    Vec3,
    Color,
    Enum,
    ObjectRef,
    ComponentRef,
    Asset,
    List,
    Record,
    Binding
};

struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::string typeName;  // "int", "Vec3", "ItemType", "list<Transform>", ...
    // `object` points at the type that declared the field (see TypeInfo::Upcast).
    std::function<bool(void* object, const JsonValue& value, ReadContext& context)> read;
    std::function<JsonValue(const void* object, WriteContext& context)> write;
    std::function<void(void* object, const RefRemap& remap)> remap;  // only for fields holding references

    // Typed access without a JSON round trip, for code that animates or copies values (tweens):
    // the value travels through a pointer to the field's own C++ type, `valueType` (a Color field
    // holds an engine::Color, a float field a float, ...). Properties go through their setter.
    std::type_index valueType = typeid(void);
    std::function<void(const void* object, void* value)> get;
    std::function<void(void* object, const void* value)> set;

    // False (nothing copied) when V is not the field's type.
    template <typename V>
    bool Get(const void* object, V* out) const {
        if (valueType != typeid(V) || !get) return false;
        get(object, out);
        return true;
    }
    template <typename V>
    bool Set(void* object, const V& value) const {
        if (valueType != typeid(V) || !set) return false;
        set(object, &value);
        return true;
    }
};

struct MethodInfo {
    std::string name;
    ArgKind argKind;
    std::function<void(void* object, const Arg& arg)> invoke;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> values;
    const std::string* NameOf(int64_t value) const;
    bool ValueOf(std::string_view name, int64_t* value) const;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;        // this type's pointer to its base's
    void* (*fromObject)(Object*) = nullptr;  // dynamic cast from Object, for Object-derived types
    std::unique_ptr<Component> (*createComponent)() = nullptr;  // set for component classes
    bool isRecord = false;          // plain value type (table rows, nested records)
    std::vector<FieldInfo> fields;  // declared by this type only
    std::vector<MethodInfo> methods;
    // Editor texts for content tools (commands' category, display name, help, field tips).
    std::unordered_map<std::string, std::string> attributes;

    bool IsA(const TypeInfo& other) const;
    // Visits every field of this type and its bases (base fields first) with the pointer adjusted.
    void ForEachField(void* object, const std::function<void(const FieldInfo&, void*)>& visit) const;
    void ForEachField(const void* object,
                      const std::function<void(const FieldInfo&, const void*)>& visit) const;
    const FieldInfo* FindField(std::string_view name) const;
    // The nearest method of that name in this type or its bases, and the adjusted pointer.
    const MethodInfo* FindMethod(std::string_view name, void** object) const;
};

class TypeRegistry {
public:
    template <typename T>
    static TypeInfo& Register(std::string name);  // defined in TypeBuilder.h
    // For classes that cannot carry a Reflect function themselves (engine core classes): the
    // description comes from a separate function.
    template <typename T>
    static TypeInfo& Register(std::string name, void (*reflect)(TypeBuilder<T>&));
    template <typename E>
    static void RegisterEnum(std::string name, std::vector<std::pair<std::string, int64_t>> values);

    static const TypeInfo* Find(std::type_index type);
    static const TypeInfo* FindByName(std::string_view name);
    template <typename T>
    static const TypeInfo* Find() {
        return Find(typeid(T));
    }
    // The registered type of an object's dynamic class, if any.
    static const TypeInfo* TypeOf(const Object& object);
    static const EnumInfo* FindEnum(std::type_index type);
    static const EnumInfo* FindEnumByName(std::string_view name);

    // Registry internals used by the builders.
    static TypeInfo& Emplace(std::type_index type, std::string name);
    static void EmplaceEnum(std::type_index type, EnumInfo info);
};

// Registers the engine's own component and record types; safe to call more than once.
void RegisterEngineTypes();

}  // namespace engine
