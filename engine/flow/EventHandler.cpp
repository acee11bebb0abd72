// Event handlers: starting their block.
#include "engine/flow/EventHandler.h"

#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/flow/Command.h"
#include "engine/flow/Flowchart.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

Block* EventHandler::parentBlock() const {
    return parentBlock_.get();
}
void EventHandler::set_parentBlock(Block* block) {
    parentBlock_ = block;
}

bool EventHandler::ExecuteBlock() {
    Block* block = parentBlock_.get();
    if (!block || IsDestroyed()) return false;  // the block's object was destroyed meanwhile
    // The flowchart is reached through the block, and a block without one gives false as well.
    Flowchart* flowchart = block->flowchart();
    return flowchart && flowchart->ExecuteBlock(*block);
}

std::string EventHandler::DisplayName() const {
    // EditorText asks only the handler's own class, so a subclass without a display name shows its
    // type name, not its base's display name.
    std::string name = EditorText(*this, "displayName");
    return name.empty() ? TypeName() : name;
}

std::string EventHandler::TypeName() const {
    // A class missing from the registry falls back to the component's own name.
    const TypeInfo* type = TypeRegistry::TypeOf(*this);
    return type ? type->name : Component::TypeName();
}

void EventHandler::Reflect(TypeBuilder<EventHandler>& t) {
    t.Base<Behaviour>().Field("parentBlock", &EventHandler::parentBlock_);
}

}  // namespace engine
