// Routine bookkeeping and the resume passes.
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
// Starts, suspends, resumes and frees coroutine routines. Awaiting a wait calls BeginWait, which
// records the innermost suspended handle and the wait's condition in the block shared with the
// entry; the two passes read that block and Resume continues the handle. Ending, stopping or
// losing the owner only sets stopRequested, and Sweep destroys the frame later, since a coroutine
// must not be destroyed while it executes. Start and the Stop calls sweep only when walking_ is
// zero, so indices and references into entries_ hold during a walk.
void BeginWait(RoutineShared* shared, std::coroutine_handle<> handle, WaitKind kind, double seconds) {
    // A routine that was never started through a behaviour has no shared state: it cannot wait.
    if (!shared) return;
    shared->leaf = handle;
    shared->wait = kind;
    shared->waitFrame = Time::frameCount();
    shared->until = Time::timeAsDouble() + seconds;
    Engine* engine = Engine::TryCurrent();
    shared->pass = engine ? engine->routines().CurrentPass() : 0;
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) {
        // release() took the frame away from its Routine object, so the scheduler has to destroy
        // it.
        if (entry->root) entry->root.destroy();
    }
}

RoutineId RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    // An empty Routine gives 0, which no entry uses because nextId_ starts at 1.
    if (!routine) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->root = routine.release();
    // The entry lives on the heap, so this address stays valid when its unique_ptr moves or
    // entries_ reallocates during a nested Start.
    entry->root.promise().shared = &entry->shared;
    entry->shared.leaf = entry->root;
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    RoutineId id = ref.id;
    Resume(ref);  // the first step runs at once
    if (walking_ == 0) Sweep();
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : entries_) {
        if (entry->id == id) entry->stopRequested = true;
    }
    if (walking_ == 0) Sweep();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& entry : entries_) {
        // Entries whose owner is already gone are flagged along with the requested owner's.
        if (entry->owner.get() == owner || !entry->owner) entry->stopRequested = true;
    }
    if (walking_ == 0) Sweep();
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->stopRequested && !e->shared.done;
    }));
}

void RoutineScheduler::Resume(Entry& entry) {
    // The running flag stops a routine from being resumed from within its own step; resuming a
    // coroutine that is not suspended is undefined behaviour.
    if (entry.stopRequested || entry.shared.done || entry.running) return;
    if (!entry.owner) {  // owner destroyed: the routine dies with it
        entry.stopRequested = true;
        return;
    }
    // Cleared before resuming, because the routine records its next wait during resume() and
    // clearing afterwards would lose it.
    entry.shared.wait = detail::WaitKind::None;
    entry.running = true;
    ++walking_;
    entry.shared.leaf.resume();
    --walking_;
    entry.running = false;
    if (entry.shared.done) Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
    if (entry.shared.error) {
        Behaviour* owner = entry.owner.get();
        std::string where = owner && owner->gameObject()
                                ? Str(owner->gameObject()->name(), "/", owner->TypeName())
                                : std::string("<destroyed object>");
        try {
            // Rethrown only to reach the message by type; both handlers below keep it from leaving
            // the scheduler.
            std::rethrow_exception(entry.shared.error);
        } catch (const std::exception& e) {
            Debug::LogError(Str("exception in routine of ", where, ": ", e.what()));
        } catch (...) {
            Debug::LogError(Str("exception in routine of ", where, ": unknown exception"));
        }
        entry.shared.error = nullptr;
    }
    entry.stopRequested = true;
}

void RoutineScheduler::ResumeTimed(long long frame, double time) {
    ++pass_;
    ++walking_;
    // New entries appended during the walk already ran their first step; they are not visited.
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        const auto& s = entry.shared;
        // A wait begun in this frame is never due in it, so even Seconds{0} takes one frame. The
        // 1e-9 absorbs rounding: a time of 0.2999999999 satisfies an until of 0.3.
        bool due = (s.wait == detail::WaitKind::NextFrame && s.waitFrame < frame) ||
                   (s.wait == detail::WaitKind::Seconds && s.waitFrame < frame && time + 1e-9 >= s.until);
        if (due) Resume(entry);
    }
    --walking_;
    Sweep();
}

double RoutineScheduler::NextWakeUp() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& entry : entries_) {
        if (entry->stopRequested) continue;
        switch (entry->shared.wait) {
            case detail::WaitKind::Seconds:
                due = std::min(due, entry->shared.until);
                break;
            case detail::WaitKind::NextFrame:
            case detail::WaitKind::EndOfFrame:
                // Nothing can be earlier than this, so the remaining entries need no look.
                return -std::numeric_limits<double>::infinity();
            default:
                break;
        }
    }
    return due;
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Raised before the walk, so a wait begun inside it belongs to the next pass: if pass_ goes
    // from 7 to 8, a routine that awaits EndOfFrame again here stores 8, and 8 < 8 is false.
    unsigned long long pass = ++pass_;
    ++walking_;
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.shared.wait == detail::WaitKind::EndOfFrame && entry.shared.pass < pass) Resume(entry);
    }
    --walking_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    // A stopped entry that is still running is kept for a later sweep, and the survivors keep
    // their start order.
    auto dead = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const auto& e) { return !(e->stopRequested && !e->running); });
    for (auto it = dead; it != entries_.end(); ++it) {
        // Routine objects held in the root's frame are destroyed with it, which frees the routines
        // it was awaiting.
        if ((*it)->root) (*it)->root.destroy();
    }
    entries_.erase(dead, entries_.end());
}

}  // namespace engine
