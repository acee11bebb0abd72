// engine::Flowchart: a small visual-scripting program on one object: typed variables read and
// written by name, and named blocks of commands started by name or by their event handlers. The
// blocks, their handlers and their commands are components of the flowchart's object. Disabling
// the flowchart (or deactivating its object) stops every block it runs.
//
// In scene files the flowchart lists its variables and its blocks inline; FlowchartLoader.h
// describes the format.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/flow/Variable.h"

namespace engine {

class Block;
template <typename T>
class TypeBuilder;

class Flowchart : public Behaviour {
public:
    std::string description;

    // ---- variables ----
    const VariableSet& variables() const { return variables_; }
    Variable* FindVariable(std::string_view key) const { return variables_.Find(key); }
    // Adds a variable; null (logged) when the key is empty or already taken.
    Variable* AddVariable(std::string key, VariableValue value);

    // By name. Get gives T{} and Set does nothing (both logged) when there is no variable of that
    // key and kind; TryGet is the quiet form.
    template <typename T>
    bool TryGet(std::string_view key, T* out) const {
        const Variable* v = FindVariable(key);
        const T* held = v ? v->template As<T>() : nullptr;
        if (!held) return false;
        *out = *held;
        return true;
    }
    template <typename T>
    T Get(std::string_view key) const {
        T value{};
        if (!TryGet(key, &value)) ReportMissing(key, VariableTypeOf<T>());
        return value;
    }
    template <typename T>
    bool Set(std::string_view key, const T& value) {
        Variable* v = FindVariable(key);
        T* held = v ? v->template As<T>() : nullptr;
        if (!held) {
            ReportMissing(key, VariableTypeOf<T>());
            return false;
        }
        *held = value;
        return true;
    }
    // A handle that follows the variable; empty (logged) when there is none of that key and kind.
    template <typename T>
    VariableHandle<T> Handle(std::string_view key) const {
        auto v = variables_.FindShared(key);
        if (!v || !v->template As<T>()) {
            ReportMissing(key, VariableTypeOf<T>());
            return {};
        }
        return VariableHandle<T>(v, liveness());
    }

    bool GetBooleanVariable(std::string_view key) const { return Get<bool>(key); }
    void SetBooleanVariable(std::string_view key, bool value) { Set(key, value); }
    int GetIntegerVariable(std::string_view key) const { return Get<int>(key); }
    void SetIntegerVariable(std::string_view key, int value) { Set(key, value); }
    float GetFloatVariable(std::string_view key) const { return Get<float>(key); }
    void SetFloatVariable(std::string_view key, float value) { Set(key, value); }
    std::string GetStringVariable(std::string_view key) const { return Get<std::string>(key); }
    void SetStringVariable(std::string_view key, const std::string& value) { Set(key, value); }
    Vec3 GetVector3Variable(std::string_view key) const { return Get<Vec3>(key); }
    void SetVector3Variable(std::string_view key, Vec3 value) { Set(key, value); }
    GameObject* GetGameObjectVariable(std::string_view key) const { return Get<Ref<GameObject>>(key).get(); }
    void SetGameObjectVariable(std::string_view key, GameObject* value) { Set(key, Ref<GameObject>(value)); }

    // ---- blocks ----
    // The blocks on this object, in the order they were added.
    std::vector<Block*> blocks() const;
    Block* FindBlock(std::string_view name) const;
    // Adds an empty block (for flowcharts built in code); null (logged) when the name is taken.
    Block* AddBlock(std::string name);

    // Starts a block by name; false (logged) when there is none, it is already executing, or the
    // flowchart is inactive. A block of another flowchart is refused.
    bool ExecuteBlock(std::string_view name);
    bool ExecuteBlock(Block& block, int commandIndex = 0, std::function<void()> onComplete = {});
    void StopBlock(std::string_view name);
    void StopAllBlocks();
    bool HasExecutingBlocks() const;

    // Binds every command's variable fields (done on waking up; call after changing keys in code).
    void BindAllCommands(bool report);

    std::string TypeName() const override { return "Flowchart"; }
    static void Reflect(TypeBuilder<Flowchart>& type);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ReportMissing(std::string_view key, VariableType type) const;
    // The by-name form, so a widget's event binding in a scene file can start a block.
    void ExecuteBlockByName(std::string name) { ExecuteBlock(name); }
    VariableSet variables_;
};

}  // namespace engine
