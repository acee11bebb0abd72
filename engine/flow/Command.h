// engine::Command: one step of a flowchart block. A command is a component of the flowchart's
// object, listed in a block at an index. The block calls OnEnter when it reaches the command; the
// command then leaves in exactly one of three ways: Continue (the next command, or a given
// index), or StopParentBlock. A command that does none of them holds its block there; so does one
// whose OnEnter throws (the exception is logged). Continuing a command that is not executing does
// nothing, so a late callback of an earlier run cannot move the block on.
//
// Editor texts live in the type registry as attributes, set from the command's Reflect:
//     CommandInfo(t, "Flow", "Wait", "Waits for period of time before executing the next command.");
//     FieldTip(t, "_duration", "Duration to wait for");
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class Block;
class Flowchart;

// Button colours are given in 8-bit components.
constexpr Color Rgba8(int r, int g, int b, int a = 255) {
    return Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                 static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

class Command : public Behaviour {
public:
    Command() = default;
    Command(const Command& other);  // a copy is not executing

    Block* parentBlock() const;
    void set_parentBlock(Block* block);
    // The position in the parent block, or -1 when not in one.
    int commandIndex() const;
    bool isExecuting() const { return executing_; }
    // The flowchart of the parent block (or of this object when the command is in no block).
    Flowchart* GetFlowchart() const;

    // Called when the block reaches this command.
    virtual void OnEnter() {}
    // Called when this command leaves by continuing, jumping or stopping its block.
    virtual void OnExit() {}
    // Called when the block is stopped from outside while this command is executing.
    virtual void OnStopExecuting() {}

    // One line for the editor's block view; texts about a missing setting begin with "Error: ".
    virtual std::string GetSummary() const { return {}; }
    virtual Color GetButtonColor() const { return Rgba8(255, 255, 255, 255); }

    // If/else structure: a command that opens a nested branch (If, ElseIf, Else) and one that
    // closes it (ElseIf, Else, End).
    virtual bool OpensBlock() const { return false; }
    virtual bool ClosesBlock() const { return false; }

    // Leaving: the next command, the command at `index` of the same block (past the end ends the
    // block), or stopping the block.
    void Continue();
    void Continue(int index);
    void StopParentBlock();

    // Points the value fields that reference flowchart variables at the variables of this
    // command's flowchart; with `report`, names that do not resolve are logged.
    void BindVariables(bool report = false);

    // The editor's name of the command's class (its registered display name, else its type name).
    std::string DisplayName() const;
    // "Flowchart 'Door' block 'Open' command 2 (Wait)", for messages.
    std::string Where() const;

    std::string TypeName() const override;

    static void Reflect(TypeBuilder<Command>& type);

private:
    friend class Block;
    void Leave();
    Ref<Block> parentBlock_;
    bool executing_ = false;
};

// The editor registration of a command or event handler class: its category, display name and
// help text; field tips by field name.
template <typename T>
TypeBuilder<T>& CommandInfo(TypeBuilder<T>& t, std::string category, std::string displayName,
                            std::string help) {
    return t.Attribute("category", std::move(category))
        .Attribute("displayName", std::move(displayName))
        .Attribute("help", std::move(help));
}
template <typename T>
TypeBuilder<T>& FieldTip(TypeBuilder<T>& t, const std::string& field, std::string tip) {
    return t.Attribute("tip:" + field, std::move(tip));
}

// Reads the editor texts back: "category", "displayName", "help", "tip:<field>"; empty when unset.
// Only the object's own class is asked: a subclass without texts of its own has none.
std::string EditorText(const Object& object, std::string_view key);

}  // namespace engine
