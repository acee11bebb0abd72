// engine::Block: a named, ordered list of commands of a flowchart, and its execution. A block is a
// component of the flowchart's object; it runs at most once at a time. Commands that continue at
// once are run in one loop (not by recursion), so a long block or a jump back costs no stack; a
// run of more than kMaxStepsWithoutWaiting commands without any command waiting is taken as an
// endless loop in content, logged and stopped. Disabled commands are skipped. When the block ends
// (past its last command, or stopped) its onComplete runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Command;
class EventHandler;
class Flowchart;
template <typename T>
class TypeBuilder;

class Block : public Behaviour {
public:
    static constexpr int kMaxStepsWithoutWaiting = 100000;

    std::string blockName;
    std::string description;
    std::vector<Ref<Command>> commands;
    Ref<EventHandler> eventHandler;

    Block() = default;
    Block(const Block& other);  // a copy is idle

    Flowchart* flowchart() const;
    bool IsExecuting() const { return executing_; }
    // The index of the command being run, or -1.
    int activeCommandIndex() const { return executing_ ? activeIndex_ : -1; }
    Command* activeCommand() const;
    // How many times the block has started.
    int executionCount() const { return executionCount_; }

    // Starts the block at `commandIndex`. False (logged) when it is already executing, or when its
    // flowchart is missing, inactive or disabled. Use Flowchart::ExecuteBlock from outside.
    bool Execute(int commandIndex = 0, std::function<void()> onComplete = {});
    // Starts the block through its flowchart (the event handlers' way in).
    bool StartExecution();
    // Stops the block; the executing command gets OnStopExecuting. Nothing when idle.
    void Stop();

    // Adds a command component of class T to the flowchart's object and to the end of the list.
    template <typename T>
    T* AddCommand();
    void AppendCommand(Command* command);
    int IndexOf(const Command* command) const;
    Command* CommandAt(int index) const;
    int commandCount() const { return static_cast<int>(commands.size()); }

    // If/else structure. The nesting depth of each command (what the block view indents by).
    std::vector<int> Indents() const;
    // From the command at `index`, the next command that closes the branch it opens (an ElseIf,
    // Else or End at the same depth), or with endOnly the End; commandCount() when there is none.
    int FindClosing(int index, bool endOnly) const;
    // Whether the command now executing was reached by a condition that failed and skipped to it
    // (as opposed to running off the end of the previous branch).
    bool reachedBySkip() const { return reachedBySkip_; }
    // Called by a condition just before it skips forward.
    void MarkSkip() { skipPending_ = true; }

    std::string TypeName() const override { return "Block"; }
    static void Reflect(TypeBuilder<Block>& type);

protected:
    void OnDisable() override;

private:
    friend class Command;
    void GoTo(int index);  // the next command to run; runs the loop unless it is already running
    void Run();
    void Finish();
    void Enter(Command& command, int index);

    bool executing_ = false;
    bool running_ = false;  // inside Run's loop
    int activeIndex_ = -1;
    int nextIndex_ = -1;  // the command to run next, or -1 (the active one is still busy)
    int executionCount_ = 0;
    bool skipPending_ = false;
    bool reachedBySkip_ = false;
    std::function<void()> onComplete_;
};

}  // namespace engine

#include "engine/flow/Command.h"

namespace engine {

template <typename T>
T* Block::AddCommand() {
    static_assert(std::is_base_of_v<Command, T>, "AddCommand takes a Command class");
    T* command = gameObject()->AddComponent<T>();
    AppendCommand(command);
    return command;
}

}  // namespace engine
