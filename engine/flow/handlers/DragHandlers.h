// The simple drag event handlers: each starts its block when its draggable raises one event
// (started, cancelled), or when it enters / leaves its target collider (entered, exited). They
// listen while enabled. DragCompleted, which also tracks the target, has a file of its own.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/EventDispatcher.h"
#include "engine/flow/EventHandler.h"

namespace engine {

class Collider2D;
class Draggable2D;

class DragStarted : public EventHandler {
public:
    Ref<Draggable2D> draggableObject;

    virtual void OnDragStarted(Draggable2D* draggable);
    std::string GetSummary() const override;
    static void Reflect(TypeBuilder<DragStarted>& type);

protected:
    void OnEnable() override;
    void OnDisable() override { subscription_.Reset(); }

private:
    Subscription subscription_;
};

class DragCancelled : public EventHandler {
public:
    Ref<Draggable2D> draggableObject;

    virtual void OnDragCancelled(Draggable2D* draggable);
    std::string GetSummary() const override;
    static void Reflect(TypeBuilder<DragCancelled>& type);

protected:
    void OnEnable() override;
    void OnDisable() override { subscription_.Reset(); }

private:
    Subscription subscription_;
};

class DragEntered : public EventHandler {
public:
    Ref<Draggable2D> draggableObject;
    Ref<Collider2D> targetObject;

    virtual void OnDragEntered(Draggable2D* draggable, Collider2D* collider);
    std::string GetSummary() const override;
    static void Reflect(TypeBuilder<DragEntered>& type);

protected:
    void OnEnable() override;
    void OnDisable() override { subscription_.Reset(); }

private:
    Subscription subscription_;
};

class DragExited : public EventHandler {
public:
    Ref<Draggable2D> draggableObject;
    Ref<Collider2D> targetObject;

    virtual void OnDragExited(Draggable2D* draggable, Collider2D* collider);
    std::string GetSummary() const override;
    static void Reflect(TypeBuilder<DragExited>& type);

protected:
    void OnEnable() override;
    void OnDisable() override { subscription_.Reset(); }

private:
    Subscription subscription_;
};

}  // namespace engine
