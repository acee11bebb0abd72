// Running a block's commands.
#include "engine/flow/Block.h"

#include <exception>

#include "engine/core/Core.h"
#include "engine/flow/Command.h"
#include "engine/flow/EventHandler.h"
#include "engine/flow/Flowchart.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Copies the content fields only. The execution state keeps its defaults, so a copy of a running
// block has no pending callback and a start count of zero.
Block::Block(const Block& other)
    : Behaviour(other),
      blockName(other.blockName),
      description(other.description),
      commands(other.commands),
      eventHandler(other.eventHandler) {}

Flowchart* Block::flowchart() const {
    return GetComponent<Flowchart>();
}

Command* Block::activeCommand() const {
    return executing_ ? CommandAt(activeIndex_) : nullptr;
}

Command* Block::CommandAt(int index) const {
    if (index < 0 || index >= commandCount()) return nullptr;
    return commands[static_cast<size_t>(index)].get();
}

int Block::IndexOf(const Command* command) const {
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].get() == command) return static_cast<int>(i);
    }
    return -1;
}

void Block::AppendCommand(Command* command) {
    if (!command) return;
    // A command finds its way back to GoTo and Stop through this reference, so a listed command
    // without it could not move the block on.
    command->set_parentBlock(this);
    commands.emplace_back(command);
}

bool Block::StartExecution() {
    Flowchart* owner = flowchart();
    return owner && owner->ExecuteBlock(*this);
}

bool Block::Execute(int commandIndex, std::function<void()> onComplete) {
    if (IsDestroyed() || !gameObject()) return false;
    Flowchart* owner = flowchart();
    if (!owner || !owner->isActiveAndEnabled() || !isActiveAndEnabled()) {
        Debug::LogWarning(Str("block '", blockName, "' of ", gameObject()->name(),
                              " not started: its flowchart is missing, inactive or disabled"));
        return false;
    }
    // Tested before any state changes, so a refused start leaves the current run and its callback
    // alone. The refused onComplete is dropped without being called.
    if (executing_) {
        Debug::LogWarning(Str("block '", blockName, "' of ", gameObject()->name(),
                              " is already executing; not started again"));
        return false;
    }
    if (commandIndex < 0) {
        Debug::LogError(
            Str("block '", blockName, "' of ", gameObject()->name(), ": no command index ", commandIndex));
        return false;
    }
    executing_ = true;
    ++executionCount_;
    activeIndex_ = -1;
    skipPending_ = false;
    reachedBySkip_ = false;
    onComplete_ = std::move(onComplete);
    // The block may run to its end inside this call, so true means started, not still executing.
    // Called from a finishing callback, it only records the index and the loop already running
    // picks it up.
    GoTo(commandIndex);
    return true;
}

void Block::Stop() {
    if (!executing_) return;
    // Fetched before executing_ is cleared, because activeCommand() gives null afterwards.
    Command* active = activeCommand();
    executing_ = false;
    nextIndex_ = -1;
    if (active && active->executing_) {
        // Cleared before OnStopExecuting, so a Continue called from there does nothing.
        active->executing_ = false;
        try {
            active->OnStopExecuting();
        } catch (const std::exception& e) {
            Debug::LogError(Str("exception in ", active->Where(), ".OnStopExecuting: ", e.what()));
        }
    }
    Finish();
}

void Block::GoTo(int index) {
    if (!executing_) return;
    nextIndex_ = index;
    // A command that continues inside its own OnEnter only leaves the index for the loop above it
    // on the stack; one that continues later finds no loop and starts one.
    if (!running_) Run();
}

void Block::Run() {
    running_ = true;
    Ref<Block> self(this);  // a command may destroy the flowchart's object
    int steps = 0;
    while (self && executing_ && nextIndex_ >= 0) {
        int index = nextIndex_;
        // Cleared before the command is entered: if it is still -1 afterwards, the command is
        // waiting and the loop ends.
        nextIndex_ = -1;
        while (index < commandCount() && (!CommandAt(index) || !CommandAt(index)->enabled())) ++index;
        // Finishing may start this block again (a caller waiting for it calls it anew): the loop
        // then goes on with the new run instead of leaving it stuck behind running_.
        if (index >= commandCount()) {
            // Must come before Finish, or a callback that starts this block again would be refused
            // as already executing.
            executing_ = false;
            Finish();
            steps = 0;
            continue;
        }
        // Counts only the commands of this loop. A waiting command ends Run, so the next Continue
        // counts from zero again.
        if (++steps > kMaxStepsWithoutWaiting) {
            Debug::LogError(Str("block '", blockName, "' of ", gameObject()->name(), " ran ",
                                kMaxStepsWithoutWaiting,
                                " commands without waiting (an endless loop?); stopped"));
            executing_ = false;
            Finish();
            steps = 0;
            continue;
        }
        Enter(*CommandAt(index), index);
    }
    if (self) running_ = false;
}

void Block::Enter(Command& command, int index) {
    activeIndex_ = index;
    // Hands the mark to exactly one command: a failed If calls MarkSkip and jumps to its Else,
    // which sees reachedBySkip() true, and the command after that sees false.
    reachedBySkip_ = skipPending_;
    skipPending_ = false;
    command.BindVariables();
    // Must be set before OnEnter, since Continue ignores a command that is not executing.
    command.executing_ = true;
    Ref<Command> alive(&command);
    try {
        command.OnEnter();
    } catch (const std::exception& e) {
        // The command never left, so the block waits at it, as for one that does not continue.
        Debug::LogError(Str("exception in ", alive ? command.Where() : blockName, ".OnEnter: ", e.what()));
    } catch (...) {
        Debug::LogError(
            Str("exception in ", alive ? command.Where() : blockName, ".OnEnter: unknown exception"));
    }
}

void Block::Finish() {
    activeIndex_ = -1;
    // Moved out before the call because the callback may start the block again and store a new
    // onComplete_, which clearing afterwards would wipe.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (!done) return;
    try {
        done();
    } catch (const std::exception& e) {
        Debug::LogError(Str("exception when block '", blockName, "' finished: ", e.what()));
    }
}

void Block::OnDisable() {
    Stop();
}

std::vector<int> Block::Indents() const {
    std::vector<int> indents(commands.size(), 0);
    int depth = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command* command = commands[i].get();
        // Closing comes before the indent is stored and opening after it, so an Else lines up with
        // its If: If, Say, Else, Say, End gives 0, 1, 0, 1, 0. Surplus closers stay at 0.
        if (command && command->ClosesBlock() && depth > 0) --depth;
        indents[i] = depth;
        if (command && command->OpensBlock()) ++depth;
    }
    return indents;
}

// Take If, If, End, Else, End at 0 to 4. From index 0 the inner pair raises depth to 1 and back,
// so the result is 3, the Else; with endOnly the Else is passed over and the result is 4.
int Block::FindClosing(int index, bool endOnly) const {
    int depth = 0;
    for (int i = index + 1; i < commandCount(); ++i) {
        const Command* command = CommandAt(i);
        if (!command) continue;
        if (command->ClosesBlock()) {
            if (depth == 0) {
                // A sibling ElseIf or Else stays at this depth; only its End closes the whole If.
                if (!endOnly || !command->OpensBlock()) return i;
                continue;
            }
            // A nested Else lowers the depth here and raises it again below, so it leaves the
            // depth unchanged.
            --depth;
        }
        if (command->OpensBlock()) ++depth;
    }
    return commandCount();
}

void Block::Reflect(TypeBuilder<Block>& t) {
    t.Base<Behaviour>()
        .Field("blockName", &Block::blockName)
        .Field("description", &Block::description)
        .Field("commands", &Block::commands)
        .Field("eventHandler", &Block::eventHandler);
}

}  // namespace engine
