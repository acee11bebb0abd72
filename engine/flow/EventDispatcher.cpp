// Delivery of the flowchart runtime's events.
#include "engine/flow/EventDispatcher.h"

#include <exception>

#include "engine/core/Core.h"

namespace engine {

// Taking the id and leaving 0 behind gives the listener one owner: the moved-from subscription's
// destructor then removes nothing.
Subscription::Subscription(Subscription&& other) noexcept
    : dispatcher_(std::move(other.dispatcher_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The listener held so far must end first; once its id is overwritten, nothing could
        // remove it any more.
        Reset();
        dispatcher_ = std::move(other.dispatcher_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Subscription::Reset() {
    if (id_ != 0) {
        // The lock fails once the dispatcher is gone, and then there is no entry left to remove.
        if (auto dispatcher = dispatcher_.lock()) (*dispatcher)->Remove(id_);
    }
    dispatcher_.reset();
    id_ = 0;
}

bool Subscription::active() const {
    return id_ != 0 && !dispatcher_.expired();
}

EventDispatcher::EventDispatcher() : self_(std::make_shared<EventDispatcher*>(this)) {}

EventDispatcher& EventDispatcher::Current() {
    return Engine::Current().Service<EventDispatcher>();
}

Subscription EventDispatcher::Add(std::type_index type, std::function<void(const void*)> call) {
    // Ids start at 1, which leaves 0 free to mark an empty Subscription.
    int id = nextId_++;
    entries_.push_back({id, type, std::move(call)});
    return Subscription(self_, id);
}

void EventDispatcher::Remove(int id) {
    // Marking is enough to silence the listener; erasing here during a Raise would shift the
    // indices that RaiseErased is walking.
    for (Entry& entry : entries_) {
        if (entry.id == id) entry.removed = true;
    }
    if (raising_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void EventDispatcher::RaiseErased(std::type_index type, const void* event) {
    // A depth rather than a flag: a listener that raises another event takes it to 2, and the
    // inner walk's end leaves 1, so only the outermost walk erases.
    ++raising_;
    // Entries added by a listener land past `count`; indices stay valid because nothing is erased
    // while raising_ is above zero.
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
        if (entries_[i].removed || entries_[i].type != type) continue;
        auto call = entries_[i].call;  // the vector may grow during the call
        try {
            call(event);
        } catch (const std::exception& e) {
            Debug::LogError(Str("exception in a flowchart event listener: ", e.what()));
        } catch (...) {
            Debug::LogError("exception in a flowchart event listener");
        }
    }
    if (--raising_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

int EventDispatcher::listenerCount() const {
    int count = 0;
    for (const Entry& entry : entries_) count += entry.removed ? 0 : 1;
    return count;
}

}  // namespace engine
