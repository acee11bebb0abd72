// Commands: leaving the block, variable binding, editor texts.
#include "engine/flow/Command.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/VariableData.h"

namespace engine {
namespace {

// Binds one VariableData field found through the registry; returns false when its key names no
// variable of its kind (the key goes to `key`).
using Binder = std::function<bool(const FieldInfo&, void*, const VariableSet&, std::string* key)>;

// Hides T behind a common signature, keyed by the type of VariableData<T>, so BindVariables can
// pick the right code from a field's valueType at run time.
template <typename T>
void AddBinder(std::unordered_map<std::type_index, Binder>& binders) {
    binders[typeid(VariableData<T>)] = [](const FieldInfo& field, void* object, const VariableSet& variables,
                                          std::string* key) {
        VariableData<T> data;
        // A field that cannot be read counts as bound, so no error is reported for it.
        if (!field.Get(object, &data)) return true;
        bool ok = data.Bind(variables);
        // Bind worked on a local copy, so the result must be written back; this happens even when
        // binding failed.
        field.Set(object, data);
        *key = data.variable;
        return ok;
    };
}

const std::unordered_map<std::type_index, Binder>& Binders() {
    // Built once, on first use. A new kind of variable needs its line here, since BindVariables
    // passes over field types without a binder and reports nothing.
    static const auto binders = [] {
        std::unordered_map<std::type_index, Binder> table;
        AddBinder<bool>(table);
        AddBinder<int>(table);
        AddBinder<float>(table);
        AddBinder<std::string>(table);
        AddBinder<Vec3>(table);
        AddBinder<Ref<GameObject>>(table);
        AddBinder<Ref<Transform>>(table);
        AddBinder<Ref<Animator>>(table);
        AddBinder<std::shared_ptr<Sprite>>(table);
        return table;
    }();
    return binders;
}

}  // namespace

Command::Command(const Command& other) : Behaviour(other), parentBlock_(other.parentBlock_) {}

Block* Command::parentBlock() const {
    return parentBlock_.get();
}
void Command::set_parentBlock(Block* block) {
    parentBlock_ = block;
}

// Searches the block's list on each call, so the index stays right after commands are moved.
// Without a block, or when not listed, it is -1.
int Command::commandIndex() const {
    Block* block = parentBlock_.get();
    return block ? block->IndexOf(this) : -1;
}

Flowchart* Command::GetFlowchart() const {
    if (Block* block = parentBlock_.get()) {
        if (Flowchart* flowchart = block->flowchart()) return flowchart;
    }
    return GetComponent<Flowchart>();
}

void Command::Leave() {
    // Cleared before OnExit, so a Continue or StopParentBlock called from there returns at once
    // and the command cannot leave twice.
    executing_ = false;
    try {
        OnExit();
    } catch (const std::exception& e) {
        Debug::LogError(Str("exception in ", Where(), ".OnExit: ", e.what()));
    }
}

void Command::Continue() {
    Continue(commandIndex() + 1);
}

void Command::Continue(int index) {
    // Makes a late call harmless: a callback that arrives after the block was stopped must not
    // move it.
    if (!executing_) return;
    // Leaving must come before GoTo, which may enter further commands, even this one again, before
    // it returns; clearing executing_ later would cut off that new entry.
    Leave();
    if (Block* block = parentBlock_.get()) block->GoTo(index);
}

void Command::StopParentBlock() {
    if (!executing_) return;
    // Because the command has already left, Stop finds it not executing and skips OnStopExecuting;
    // the command gets OnExit instead.
    Leave();
    if (Block* block = parentBlock_.get()) block->Stop();
}

void Command::BindVariables(bool report) {
    Flowchart* flowchart = GetFlowchart();
    const TypeInfo* type = TypeRegistry::TypeOf(*this);
    if (!flowchart || !type || !type->fromObject) return;
    const auto& binders = Binders();
    type->ForEachField(type->fromObject(this), [&](const FieldInfo& field, void* object) {
        auto it = binders.find(field.valueType);
        if (it == binders.end()) return;
        std::string key;
        // The binder stands before the report test, so binding is done even with report false;
        // only the message is held back.
        if (!it->second(field, object, flowchart->variables(), &key) && report) {
            Debug::LogError(Str(Where(), ": field \"", field.name, "\" refers to \"", key,
                                "\", which is no variable of its kind in the flowchart"));
        }
    });
}

// Prefers the "displayName" text registered for the class and falls back to the type name when
// that is absent or empty.
std::string Command::DisplayName() const {
    std::string name = EditorText(*this, "displayName");
    return name.empty() ? TypeName() : name;
}

std::string Command::TypeName() const {
    const TypeInfo* type = TypeRegistry::TypeOf(*this);
    return type ? type->name : Component::TypeName();
}

// Gives log texts such as "Flowchart 'Intro' block 'Start' command 3 (Say)", with the index
// counted from 0. The flowchart's name becomes "?" when none is found.
std::string Command::Where() const {
    Flowchart* flowchart = GetFlowchart();
    Block* block = parentBlock_.get();
    std::string place =
        Str("Flowchart '", flowchart && flowchart->gameObject() ? flowchart->gameObject()->name() : "?", "'");
    if (block) place += Str(" block '", block->blockName, "' command ", commandIndex());
    return place + " (" + TypeName() + ")";
}

void Command::Reflect(TypeBuilder<Command>& t) {
    t.Base<Behaviour>().Field("parentBlock", &Command::parentBlock_);
}

// An unregistered type and a missing key both give an empty string, so callers cannot tell them
// from an empty text.
std::string EditorText(const Object& object, std::string_view key) {
    const TypeInfo* type = TypeRegistry::TypeOf(object);
    if (!type) return {};
    auto it = type->attributes.find(std::string(key));
    return it == type->attributes.end() ? std::string() : it->second;
}

}  // namespace engine
