// StoreItem: a tappable item lying in a level. A tap on the clickable of its own object stores the
// catalogue item Id through the game facade (with the pick-up sound), hides the object (NeedHide)
// and starts the block BlockName of Flowchart, when set. When the inventory has no room for the
// item nothing else happens: the object stays and its block waits, so the player can free a slot
// and pick it up again.
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/flow/EventDispatcher.h"

namespace engine {
class Clickable2D;
class Flowchart;
template <typename T>
class TypeBuilder;
}  // namespace engine

class StoreItem : public engine::Behaviour {
public:
    int Id = 2;
    bool NeedHide = true;
    engine::Ref<engine::Flowchart> Flowchart;
    std::string BlockName;

    virtual void OnObjectClicked(engine::Clickable2D* c);
    void OnClickItem();

    static void Reflect(engine::TypeBuilder<StoreItem>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventDispatcher* eventDispatcher = nullptr;
    engine::Ref<engine::Clickable2D> clickableObject;
    engine::Subscription clicked_;
};
