// Flowcharts: variables by name, blocks by name.
#include "engine/flow/Flowchart.h"

#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/flow/Command.h"
#include "engine/flow/FlowCodecs.h"
#include "engine/flow/FlowchartLoader.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

Variable* Flowchart::AddVariable(std::string key, VariableValue value) {
    Variable* added = variables_.Add(key, std::move(value));
    if (!added) {
        Debug::LogError(Str("flowchart ", gameObject() ? gameObject()->name() : std::string("?"),
                            ": cannot add a variable \"", key, "\" (empty or already there)"));
    }
    return added;
}

void Flowchart::ReportMissing(std::string_view key, VariableType type) const {
    const Variable* found = FindVariable(key);
    std::string object = gameObject() ? gameObject()->name() : std::string("?");
    if (found) {
        Debug::LogWarning(Str("flowchart ", object, ": variable \"", key, "\" is ",
                              WithArticle(found->type()), ", not ", WithArticle(type)));
    } else {
        Debug::LogWarning(
            Str("flowchart ", object, " has no ", VariableTypeName(type), " variable \"", key, "\""));
    }
}

std::vector<Block*> Flowchart::blocks() const {
    return gameObject() ? gameObject()->GetComponents<Block>() : std::vector<Block*>{};
}

Block* Flowchart::FindBlock(std::string_view name) const {
    for (Block* block : blocks()) {
        if (block->blockName == name) return block;
    }
    return nullptr;
}

Block* Flowchart::AddBlock(std::string name) {
    if (!gameObject() || FindBlock(name)) {
        Debug::LogError(Str("flowchart ", gameObject() ? gameObject()->name() : std::string("?"),
                            ": a block named '", name, "' exists already"));
        return nullptr;
    }
    Block* block = gameObject()->AddComponent<Block>();
    block->blockName = std::move(name);
    return block;
}

bool Flowchart::ExecuteBlock(std::string_view name) {
    if (IsDestroyed()) return false;
    Block* block = FindBlock(name);
    if (!block) {
        Debug::LogError(Str("flowchart ", gameObject() ? gameObject()->name() : std::string("?"),
                            " has no block named '", name, "'"));
        return false;
    }
    return ExecuteBlock(*block);
}

bool Flowchart::ExecuteBlock(Block& block, int commandIndex, std::function<void()> onComplete) {
    if (IsDestroyed() || block.IsDestroyed()) return false;
    if (block.flowchart() != this) {
        Debug::LogError(Str("flowchart ", gameObject() ? gameObject()->name() : std::string("?"), ": block '",
                            block.blockName, "' belongs to another flowchart"));
        return false;
    }
    return block.Execute(commandIndex, std::move(onComplete));
}

void Flowchart::StopBlock(std::string_view name) {
    if (Block* block = FindBlock(name)) block->Stop();
}

void Flowchart::StopAllBlocks() {
    for (Block* block : blocks()) block->Stop();
}

bool Flowchart::HasExecutingBlocks() const {
    for (Block* block : blocks()) {
        if (block->IsExecuting()) return true;
    }
    return false;
}

void Flowchart::BindAllCommands(bool report) {
    if (!gameObject()) return;
    for (Command* command : gameObject()->GetComponents<Command>()) command->BindVariables(report);
}

void Flowchart::Awake() {
    BindAllCommands(true);
}

void Flowchart::OnDisable() {
    StopAllBlocks();
}

void Flowchart::Reflect(TypeBuilder<Flowchart>& t) {
    t.Base<Behaviour>()
        .Field("description", &Flowchart::description)
        .Field("variables", &Flowchart::variables_)
        .Method("ExecuteBlock", &Flowchart::ExecuteBlockByName);
    AddBlocksField(t);
}

}  // namespace engine
