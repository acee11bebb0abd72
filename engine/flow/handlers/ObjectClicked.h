// engine::ObjectClicked: starts its block when its Clickable2D raises the object-clicked event.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/EventDispatcher.h"
#include "engine/flow/EventHandler.h"

namespace engine {

class Clickable2D;

class ObjectClicked : public EventHandler {
public:
    Ref<Clickable2D> clickableObject;

    virtual void OnObjectClicked(Clickable2D* clickable);
    std::string GetSummary() const override;
    static void Reflect(TypeBuilder<ObjectClicked>& type);

protected:
    void OnEnable() override;
    void OnDisable() override { subscription_.Reset(); }

private:
    Subscription subscription_;
};

}  // namespace engine
