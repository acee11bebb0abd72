// engine::EventHandler: what starts a block when something happens (a button clicked, an object
// clicked, a drag event). A handler is a component of the flowchart's object tied to one block;
// subclasses listen in OnEnable and stop listening in OnDisable, which also runs when the handler
// or its object is destroyed, so nothing calls into a handler that is gone.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Block;
template <typename T>
class TypeBuilder;

class EventHandler : public Behaviour {
public:
    Block* parentBlock() const;
    void set_parentBlock(Block* block);

    // Starts the parent block through its flowchart; false when there is none, it is gone or it
    // is already executing.
    virtual bool ExecuteBlock();

    // One line for the block view ("" by default).
    virtual std::string GetSummary() const { return {}; }
    // The registered display name of the handler's class, else its type name.
    std::string DisplayName() const;

    std::string TypeName() const override;
    static void Reflect(TypeBuilder<EventHandler>& type);

private:
    Ref<Block> parentBlock_;
};

}  // namespace engine
