// engine::EventDispatcher: the flowchart runtime's events (an object clicked, the five drag
// events) from the objects that raise them to the event handlers that listen. One dispatcher per
// engine. Listeners are called in the order they were added; one added during a Raise hears the
// next event, one removed during a Raise is skipped at once (and erased after the walk). A
// Subscription ends its listener when reset or destroyed, and a copy of it is empty, so a
// component copied by Instantiate never removes the original's listener.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Clickable2D;
class Collider2D;
class Draggable2D;

struct ObjectClickedEvent {
    Clickable2D* clickable;
};
struct DragStartedEvent {
    Draggable2D* draggable;
};
struct DragEnteredEvent {
    Draggable2D* draggable;
    Collider2D* collider;
};
struct DragExitedEvent {
    Draggable2D* draggable;
    Collider2D* collider;
};
struct DragCompletedEvent {
    Draggable2D* draggable;
};
struct DragCancelledEvent {
    Draggable2D* draggable;
};

class EventDispatcher;

class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) {}  // a copy listens to nothing
    Subscription& operator=(const Subscription&) {
        Reset();
        return *this;
    }
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    bool active() const;

private:
    friend class EventDispatcher;
    Subscription(std::weak_ptr<EventDispatcher*> dispatcher, int id)
        : dispatcher_(std::move(dispatcher)), id_(id) {}
    std::weak_ptr<EventDispatcher*> dispatcher_;
    int id_ = 0;
};

class EventDispatcher {
public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The current engine's dispatcher.
    static EventDispatcher& Current();

    template <typename E>
    [[nodiscard]] Subscription AddListener(std::function<void(const E&)> listener) {
        return Add(typeid(E), [listener = std::move(listener)](const void* event) {
            listener(*static_cast<const E*>(event));
        });
    }

    // Calls every listener of E; an exception from one is logged and the others still hear it.
    template <typename E>
    void Raise(const E& event) {
        RaiseErased(typeid(E), &event);
    }

    int listenerCount() const;

private:
    friend class Subscription;
    struct Entry {
        int id;
        std::type_index type;
        std::function<void(const void*)> call;
        bool removed = false;
    };
    Subscription Add(std::type_index type, std::function<void(const void*)> call);
    void Remove(int id);
    void RaiseErased(std::type_index type, const void* event);

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int raising_ = 0;
    std::shared_ptr<EventDispatcher*> self_;  // subscriptions hold it weakly, so they outlive us safely
};

}  // namespace engine
