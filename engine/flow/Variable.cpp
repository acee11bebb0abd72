// Variable kinds, values and their conversions.
#include "engine/flow/Variable.h"

#include <charconv>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

// Implements the typed values behind flowchart variables: one name table serves both printing and
// parsing of kinds, and a value's kind is its variant index. CoerceValue decides which values may
// cross from one kind to another, and FlowValue::Resolve passes a literal or a named variable's
// value through it before handing it to a caller. VariableSet holds its variables by shared
// pointer, so that others can follow one weakly while the set keeps it alive. Lookups are linear
// scans that return the first match, and Add keeps keys unique and non-empty.
struct KindName {
    VariableType type;
    const char* name;
};
constexpr KindName kKindNames[] = {
    {VariableType::Boolean, "boolean"},     {VariableType::Integer, "integer"},
    {VariableType::Float, "float"},         {VariableType::String, "string"},
    {VariableType::Vector3, "vector3"},     {VariableType::GameObject, "object"},
    {VariableType::Transform, "transform"}, {VariableType::Animator, "animator"},
    {VariableType::Sprite, "sprite"},
};

template <typename T>
std::string NameOrNone(const Ref<T>& ref) {
    if (!ref) return "None";
    // A target that is not an Object at run time prints None, just like an empty reference.
    const Object* object = dynamic_cast<const Object*>(ref.get());
    return object ? object->name() : "None";
}

}  // namespace

const char* VariableTypeName(VariableType type) {
    for (const auto& entry : kKindNames) {
        if (entry.type == type) return entry.name;
    }
    return "?";
}

std::string WithArticle(VariableType type) {
    std::string name = VariableTypeName(type);
    // The name has at least one character, as an unknown kind gives "?". "integer" becomes "an
    // integer" and "float" becomes "a float".
    bool vowel = std::string_view("aeiou").find(name[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + name;
}

// The match is exact and case-sensitive: "float" gives Float, "Float" gives nothing.
std::optional<VariableType> ParseVariableType(std::string_view name) {
    for (const auto& entry : kKindNames) {
        if (name == entry.name) return entry.type;
    }
    return std::nullopt;
}

// The C++ type of each returned expression selects the variant alternative, and with it the kind.
// Returning 0 instead of 0.0f for Float would produce an Integer value, which Variable::Assign
// then refuses for a float variable.
VariableValue DefaultValue(VariableType type) {
    switch (type) {
        case VariableType::Boolean:
            return false;
        case VariableType::Integer:
            return 0;
        case VariableType::Float:
            return 0.0f;
        case VariableType::String:
            return std::string();
        case VariableType::Vector3:
            return Vec3{};
        case VariableType::GameObject:
            return Ref<GameObject>();
        case VariableType::Transform:
            return Ref<Transform>();
        case VariableType::Animator:
            return Ref<Animator>();
        case VariableType::Sprite:
            return std::shared_ptr<Sprite>();
    }
    return false;
}

std::string FormatShortest(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "?";
    // to_chars writes no terminating zero, so the text is built from the range up to end.
    std::string text(buffer, end);
    // Negative zero would print as "-0"; it is shown as plain "0".
    return text == "-0" ? "0" : text;
}

std::string DescribeValue(const VariableValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, int>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<V, float>) {
                return FormatShortest(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return "\"" + v + "\"";
            } else if constexpr (std::is_same_v<V, Vec3>) {
                // Appended piece by piece: GCC's -O3 sees overlapping copies in "(" + std::string
                // that cannot happen (a false -Wrestrict in the Release build).
                std::string text = "(";
                text.append(FormatShortest(v.x)).append(", ").append(FormatShortest(v.y)).append(", ");
                text.append(FormatShortest(v.z)).append(")");
                return text;
            } else if constexpr (std::is_same_v<V, std::shared_ptr<Sprite>>) {
                return v ? v->name() : "None";
            } else if constexpr (std::is_same_v<V, Ref<Animator>>) {
                return v ? "Animator" : "None";
            } else {
                // Ref<GameObject> and Ref<Transform> end up here. An alternative added to
                // VariableValue without a branch of its own would too, and must then be a Ref to
                // compile.
                return NameOrNone(v);
            }
        },
        value);
}

// Writes to out only when it returns true, so a refused conversion leaves the caller's value as it
// was. Strings, booleans and vectors fit only their own kind.
bool CoerceValue(const VariableValue& value, VariableType wanted, VariableValue* out) {
    VariableType have = TypeOfValue(value);
    if (have == wanted) {
        *out = value;
        return true;
    }
    if (have == VariableType::Integer && wanted == VariableType::Float) {
        *out = static_cast<float>(std::get<int>(value));
        return true;
    }
    if (have == VariableType::Float && wanted == VariableType::Integer) {
        float f = std::get<float>(value);
        // The first test refuses fractions and also NaN, which never equals itself. The second
        // refuses infinity and keeps the cast below within the range of int, where overflow would
        // be undefined. So 2.0 becomes 2, while 2.5 and 3.0e9 are refused.
        if (std::nearbyint(f) != f || std::fabs(f) > 2.0e9f) return false;
        *out = static_cast<int>(f);
        return true;
    }
    if (have == VariableType::GameObject) {
        GameObject* object = std::get<Ref<GameObject>>(value).get();
        // A null object still converts, to an empty transform reference.
        if (wanted == VariableType::Transform) {
            *out = Ref<Transform>(object ? object->transform() : nullptr);
            return true;
        }
        // Only a null object passes as an animator or sprite, as that kind's empty value. A real
        // object is refused, because no component is looked up on it.
        if (!object && (wanted == VariableType::Animator || wanted == VariableType::Sprite)) {
            *out = DefaultValue(wanted);
            return true;
        }
        return false;
    }
    if (have == VariableType::Transform && wanted == VariableType::GameObject) {
        Transform* transform = std::get<Ref<Transform>>(value).get();
        *out = Ref<GameObject>(transform ? transform->gameObject() : nullptr);
        return true;
    }
    return false;
}

bool Variable::Assign(const VariableValue& value) {
    // Nothing is converted here: an integer 3 is refused by a float variable. Callers that want
    // the conversion run CoerceValue or FlowValue::Resolve first.
    if (TypeOfValue(value) != type()) return false;
    value_ = value;
    return true;
}

VariableSet::VariableSet(const VariableSet& other) {
    items_.reserve(other.items_.size());
    // Each variable is cloned rather than shared, so writes to the copy do not reach the original.
    // Handles bound to the original keep following the original.
    for (const auto& item : other.items_) items_.push_back(std::make_shared<Variable>(*item));
}

VariableSet& VariableSet::operator=(const VariableSet& other) {
    // The temporary makes the deep copy and, being an rvalue, is taken by the move assignment, so
    // this operator does not call itself.
    if (this != &other) *this = VariableSet(other);
    return *this;
}

Variable* VariableSet::Find(std::string_view key) const {
    for (const auto& item : items_) {
        if (item->key() == key) return item.get();
    }
    return nullptr;
}

// Gives shared ownership so that a caller such as VariableData::Bind can keep a weak pointer to
// the variable.
std::shared_ptr<Variable> VariableSet::FindShared(std::string_view key) const {
    for (const auto& item : items_) {
        if (item->key() == key) return item;
    }
    return nullptr;
}

Variable* VariableSet::Add(std::string key, VariableValue value) {
    if (key.empty() || Find(key)) return nullptr;
    items_.push_back(std::make_shared<Variable>(std::move(key), std::move(value)));
    // The pointer survives later growth of the vector, since only the shared pointers move and not
    // the variables.
    return items_.back().get();
}

bool VariableSet::Remove(std::string_view key) {
    // Once the last shared pointer is gone, weak references to the variable expire: VariableHandle
    // reads T{} and VariableData falls back to its literal.
    return std::erase_if(items_, [key](const auto& item) { return item->key() == key; }) > 0;
}

bool FlowValue::Resolve(const VariableSet& variables, VariableType wanted, VariableValue* out,
                        std::string* problem) const {
    const VariableValue* source = &literal;
    // A variable name takes precedence over a literal. If the name is not found, the call fails
    // instead of falling back to the literal.
    if (!variable.empty()) {
        const Variable* found = variables.Find(variable);
        if (!found) {
            if (problem) *problem = "no variable \"" + variable + "\"";
            return false;
        }
        source = &found->value();
    } else if (!hasLiteral) {
        if (problem) *problem = "no value given";
        return false;
    }
    // An integer 3 wanted as Float arrives as 3.0f. A string "hi" wanted as Integer fails with: a
    // string value ("hi") does not fit an integer variable.
    if (CoerceValue(*source, wanted, out)) return true;
    if (problem) {
        *problem = WithArticle(TypeOfValue(*source)) + " value (" + Describe() + ") does not fit " +
                   WithArticle(wanted) + " variable";
    }
    return false;
}

std::string FlowValue::Describe() const {
    // Gives the key and not the variable's current value, so messages from Resolve name the
    // variable too.
    if (!variable.empty()) return variable;
    return hasLiteral ? DescribeValue(literal) : std::string("(nothing)");
}

}  // namespace engine
