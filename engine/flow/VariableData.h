// Value fields of commands that either hold a literal or stand for a flowchart variable: reads
// give the variable's current value when one is referenced (and found), otherwise the literal;
// writes go to the variable, otherwise to the literal. The flowchart binds the references by key
// when it wakes up, and the block binds them again before each command runs, so a copy of a
// prefab reads its own flowchart's variables. In files a field is the literal or
// {"variable": "Key"}; FlowCodecs.h has the codecs.
#pragma once

#include <memory>
#include <string>

#include "engine/flow/Variable.h"

namespace engine {

template <typename T>
struct VariableData {
    T value{};
    std::string variable;  // key of the flowchart variable; empty: the literal is used

    VariableData() = default;
    VariableData(T literal) : value(std::move(literal)) {}  // NOLINT: a literal converts
    static VariableData Of(std::string key) {
        VariableData data;
        data.variable = std::move(key);
        return data;
    }

    T Get() const {
        if (const T* bound = Bound()) return *bound;
        return value;
    }
    void Set(const T& newValue) {
        if (auto v = bound_.lock()) {
            if (T* target = v->template As<T>()) {
                *target = newValue;
                return;
            }
        }
        value = newValue;
    }
    bool referencesVariable() const { return !variable.empty(); }
    // The variable it is bound to, or null.
    Variable* boundVariable() const {
        auto v = bound_.lock();
        return v && v->template As<T>() ? v.get() : nullptr;
    }

    // Resolves the key in `variables`; false when a key is given but names no variable of this
    // kind (reads then give the literal).
    bool Bind(const VariableSet& variables) {
        bound_.reset();
        if (variable.empty()) return true;
        auto found = variables.FindShared(variable);
        if (!found || !found->template As<T>()) return false;
        bound_ = found;
        return true;
    }
    void Unbind() { bound_.reset(); }

    // The key when a variable is referenced, otherwise the literal (for summaries).
    std::string Describe() const { return variable.empty() ? DescribeValue(VariableValue(value)) : variable; }

private:
    const T* Bound() const {
        auto v = bound_.lock();
        return v ? v->template As<T>() : nullptr;
    }
    std::weak_ptr<Variable> bound_;
};

using BooleanData = VariableData<bool>;
using IntegerData = VariableData<int>;
using FloatData = VariableData<float>;
using StringData = VariableData<std::string>;
using Vector3Data = VariableData<Vec3>;
using GameObjectData = VariableData<Ref<GameObject>>;
using TransformData = VariableData<Ref<Transform>>;
using AnimatorData = VariableData<Ref<Animator>>;
using SpriteData = VariableData<std::shared_ptr<Sprite>>;

}  // namespace engine
