// The registry's tables and the type walks (bases, fields, methods).
#include "engine/reflect/TypeRegistry.h"

#include <deque>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

// Stores each registered type and enum once and indexes it by C++ type and by name. The deques own
// the entries and the maps only point into them, so entries are never removed and registering
// again updates them in place. Lookups return null for anything unknown. The walks follow the base
// links from derived to base, and where a pointer to the object travels along, toBase adjusts it
// at each step.
struct Tables {
    std::deque<TypeInfo> types;  // stable addresses
    std::unordered_map<std::type_index, TypeInfo*> byType;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::deque<EnumInfo> enums;
    std::unordered_map<std::type_index, EnumInfo*> enumsByType;
    std::map<std::string, EnumInfo*, std::less<>> enumsByName;
};

// Built on first use, so the tables exist whenever the first registration comes.
Tables& TheTables() {
    static Tables tables;
    return tables;
}

}  // namespace

// The first match wins when names share a value: with "None" and "Default" both 0, NameOf(0) gives
// "None", while ValueOf still accepts either.
const std::string* EnumInfo::NameOf(int64_t value) const {
    for (const auto& [name, v] : values) {
        if (v == value) return &name;
    }
    return nullptr;
}

bool EnumInfo::ValueOf(std::string_view name, int64_t* value) const {
    for (const auto& [n, v] : values) {
        if (n == name) {
            *value = v;
            return true;
        }
    }
    return false;
}

// A type counts as its own kind. Comparing addresses is enough because each type has a single
// entry.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &other) return true;
    }
    return false;
}

void TypeInfo::ForEachField(void* object, const std::function<void(const FieldInfo&, void*)>& visit) const {
    if (base && toBase) base->ForEachField(toBase(object), visit);
    for (const auto& field : fields) visit(field, object);
}

void TypeInfo::ForEachField(const void* object,
                            const std::function<void(const FieldInfo&, const void*)>& visit) const {
    // toBase takes a non-const pointer but only computes an address, so the object is not
    // modified.
    if (base && toBase)
        base->ForEachField(static_cast<const void*>(toBase(const_cast<void*>(object))), visit);
    for (const auto& field : fields) visit(field, object);
}

// The most derived field of a name hides the others, though ForEachField still visits them all.
// The result expects a pointer to the declaring type, which this does not supply.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& field : t->fields) {
            if (field.name == fieldName) return &field;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, void** object) const {
    // `object` may be null to ask only whether the method exists. The pointer is stepped in a
    // local, so on a miss the caller's pointer is unchanged.
    void* current = object ? *object : nullptr;
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& method : t->methods) {
            if (method.name == methodName) {
                if (object) *object = current;
                return &method;
            }
        }
        if (t->toBase && current) current = t->toBase(current);
    }
    return nullptr;
}

TypeInfo& TypeRegistry::Emplace(std::type_index type, std::string name) {
    Tables& tables = TheTables();
    if (auto it = tables.byType.find(type); it != tables.byType.end()) {
        // Registering again (tests, a second RegisterEngineTypes call) starts the entry afresh.
        TypeInfo& existing = *it->second;
        // The entry keeps its address, because derived types hold it as their base; it also keeps
        // its first name.
        existing.fields.clear();
        existing.methods.clear();
        existing.attributes.clear();
        return existing;
    }
    // Both classes stay reachable by type, but the name then leads to the later one.
    if (tables.byName.count(name)) {
        Debug::LogError(Str("reflection: two classes registered as '", name, "'"));
    }
    TypeInfo& info = tables.types.emplace_back();
    info.name = std::move(name);
    info.type = type;
    tables.byType[type] = &info;
    tables.byName[info.name] = &info;
    return info;
}

void TypeRegistry::EmplaceEnum(std::type_index type, EnumInfo info) {
    Tables& tables = TheTables();
    if (auto it = tables.enumsByType.find(type); it != tables.enumsByType.end()) {
        *it->second = std::move(info);
        return;
    }
    EnumInfo& stored = tables.enums.emplace_back(std::move(info));
    tables.enumsByType[type] = &stored;
    tables.enumsByName[stored.name] = &stored;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& byType = TheTables().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) {
    auto& byName = TheTables().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// typeid on a reference gives the dynamic class. There is no fallback to a registered base.
const TypeInfo* TypeRegistry::TypeOf(const Object& object) {
    return Find(typeid(object));
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) {
    auto& enums = TheTables().enumsByType;
    auto it = enums.find(type);
    return it == enums.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnumByName(std::string_view name) {
    auto& enums = TheTables().enumsByName;
    auto it = enums.find(name);
    return it == enums.end() ? nullptr : it->second;
}

}  // namespace engine
