// Flowchart variables: a typed value under a key, owned by a flowchart and read and written by
// name. VariableHandle<T> keeps hold of one variable so that later reads see every change made
// through the flowchart (and reads nothing once the flowchart is gone). FlowValue is what content
// compares or assigns a variable with: a literal, or another variable by name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Animator;
class Sprite;

// The order is that of VariableValue's alternatives.
enum class VariableType { Boolean, Integer, Float, String, Vector3, GameObject, Transform, Animator, Sprite };

using VariableValue = std::variant<bool, int, float, std::string, Vec3, Ref<GameObject>, Ref<Transform>,
                                   Ref<Animator>, std::shared_ptr<Sprite>>;

// The kind that holds values of C++ type T (VariableTypeOf<float> is Float).
template <typename T>
constexpr VariableType VariableTypeOf() {
    if constexpr (std::is_same_v<T, bool>)
        return VariableType::Boolean;
    else if constexpr (std::is_same_v<T, int>)
        return VariableType::Integer;
    else if constexpr (std::is_same_v<T, float>)
        return VariableType::Float;
    else if constexpr (std::is_same_v<T, std::string>)
        return VariableType::String;
    else if constexpr (std::is_same_v<T, Vec3>)
        return VariableType::Vector3;
    else if constexpr (std::is_same_v<T, Ref<GameObject>>)
        return VariableType::GameObject;
    else if constexpr (std::is_same_v<T, Ref<Transform>>)
        return VariableType::Transform;
    else if constexpr (std::is_same_v<T, Ref<Animator>>)
        return VariableType::Animator;
    else if constexpr (std::is_same_v<T, std::shared_ptr<Sprite>>)
        return VariableType::Sprite;
    else
        static_assert(!sizeof(T), "not a type flowchart variables hold");
}

// "boolean", "integer", "float", "string", "vector3", "object", "transform", "animator", "sprite".
const char* VariableTypeName(VariableType type);
// The kind's name with its article, for messages: "a boolean", "an integer".
std::string WithArticle(VariableType type);
std::optional<VariableType> ParseVariableType(std::string_view name);
VariableValue DefaultValue(VariableType type);
inline VariableType TypeOfValue(const VariableValue& value) {
    return static_cast<VariableType>(value.index());
}

// For summaries and the inspector: true, 3, 1.5, "text", (1, 2, 3), an object's name or None.
std::string DescribeValue(const VariableValue& value);
// The shortest decimal text that reads back as the same float ("0.1", "1", "2.5").
std::string FormatShortest(float value);

// Converts a value for a variable of another kind where that is lossless: an integer to a float, a
// whole float to an integer, an object to its transform (and back), a null object to any empty
// reference. False when there is no such conversion.
bool CoerceValue(const VariableValue& value, VariableType wanted, VariableValue* out);

class Variable {
public:
    Variable(std::string key, VariableValue value) : key_(std::move(key)), value_(std::move(value)) {}

    const std::string& key() const { return key_; }
    VariableType type() const { return TypeOfValue(value_); }
    const VariableValue& value() const { return value_; }
    // Replaces the value; false (nothing changes) when the value is of another kind.
    bool Assign(const VariableValue& value);
    // For readers that fill the value in place (a reference resolved once the file is built).
    VariableValue& storage() { return value_; }

    template <typename T>
    const T* As() const {
        return std::get_if<T>(&value_);
    }
    template <typename T>
    T* As() {
        return std::get_if<T>(&value_);
    }

private:
    std::string key_;
    VariableValue value_;
};

// One variable of a flowchart, followed through every later change. Empty (Get gives T{}, Set
// does nothing) when the variable is missing, of another kind, or its flowchart was destroyed.
template <typename T>
class VariableHandle {
public:
    VariableHandle() = default;
    VariableHandle(std::weak_ptr<Variable> variable, std::shared_ptr<detail::Liveness> owner)
        : variable_(std::move(variable)), owner_(std::move(owner)) {}

    explicit operator bool() const { return Lock() != nullptr; }
    T Get() const {
        const Variable* v = Lock();
        return v ? *v->template As<T>() : T{};
    }
    bool Set(const T& value) const {
        Variable* v = Lock();
        if (!v) return false;
        *v->template As<T>() = value;
        return true;
    }
    std::string key() const {
        auto v = variable_.lock();
        return v ? v->key() : std::string();
    }

private:
    Variable* Lock() const {
        if (owner_ && !owner_->alive) return nullptr;
        auto v = variable_.lock();
        return v && v->template As<T>() ? v.get() : nullptr;
    }
    std::weak_ptr<Variable> variable_;
    std::shared_ptr<detail::Liveness> owner_;
};

// A flowchart's variables in declaration order. A copy (Instantiate) has variables of its own.
class VariableSet {
public:
    VariableSet() = default;
    VariableSet(const VariableSet& other);
    VariableSet& operator=(const VariableSet& other);
    VariableSet(VariableSet&&) = default;
    VariableSet& operator=(VariableSet&&) = default;

    Variable* Find(std::string_view key) const;
    std::shared_ptr<Variable> FindShared(std::string_view key) const;
    // Adds a variable; null (nothing added) when the key is empty or taken.
    Variable* Add(std::string key, VariableValue value);
    bool Remove(std::string_view key);
    void Clear() { items_.clear(); }
    const std::vector<std::shared_ptr<Variable>>& items() const { return items_; }
    size_t size() const { return items_.size(); }

private:
    std::vector<std::shared_ptr<Variable>> items_;
};

// A value given in content for a comparison or an assignment: a literal, or the variable named
// `variable` (whose current value is used).
struct FlowValue {
    VariableValue literal = false;
    bool hasLiteral = false;
    std::string variable;

    FlowValue() = default;
    FlowValue(VariableValue value) : literal(std::move(value)), hasLiteral(true) {}  // NOLINT: a literal
    static FlowValue OfVariable(std::string key) {
        FlowValue v;
        v.variable = std::move(key);
        return v;
    }
    bool empty() const { return !hasLiteral && variable.empty(); }

    // The value for a variable of kind `wanted`, read from `variables` when it names one; false with
    // the reason in `problem` when it is missing or cannot be converted.
    bool Resolve(const VariableSet& variables, VariableType wanted, VariableValue* out,
                 std::string* problem) const;
    // The variable's key, or the literal as DescribeValue gives it.
    std::string Describe() const;
};

}  // namespace engine
