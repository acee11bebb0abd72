/*
 * Keeps schedules in three linked structures: m_lists owns them in run order, m_Alls indexes them
 * by target for lookup, and m_removeLists queues those marked for removal. The public add methods
 * funnel into addSchedule, which revives or updates a match or builds a new object. Pausing,
 * resuming and removing go through liveSchedule, so they skip marked entries. Update sorts if
 * needed, walks m_lists from the back, then lets purge drop marked schedules from all three
 * structures, and finally tells the engine when the next timer is due.
 */
#include "game/framework/ZVSchedule.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/framework/ZVRunLocal.h"
#include "game/framework/ZVScheduleTimer.h"

namespace Zelvo {
namespace {

// Returns the slot by reference, so SP and CreateSP can assign a new instance into it.
std::shared_ptr<ZVSchedule>& Shared() {
    return ZVRunLocal<ZVSchedule>::Slot();
}

const char* KindName(ZVScheduleType type) {
    switch (type) {
        case ZVScheduleType::SCHEDULE:
            return "per-frame entry";
        case ZVScheduleType::TIMER:
            return "timer";
        case ZVScheduleType::RENDER:
            return "render schedule";
    }
    return "schedule";
}

}  // namespace

ZVSchedule* ZVSchedule::SP() {
    std::shared_ptr<ZVSchedule>& shared = Shared();
    if (!shared) shared = std::make_shared<ZVSchedule>();
    return shared.get();
}

ZVSchedule* ZVSchedule::FindSP() {
    return ZVRunLocal<ZVSchedule>::Find();
}

ZVSchedule& ZVSchedule::CreateSP() {
    // Replaces the slot's reference to the earlier instance. Raw pointers that SP gave out before
    // do not keep that instance alive, so they must not be used afterwards.
    Shared() = std::make_shared<ZVSchedule>();
    return *Shared();
}

void ZVSchedule::AddScheduleEntry(const ZVLoopHandler& handler, const void* target, int priority,
                                  bool pasued) {
    addSchedule(handler, target, 0, 0, -1, priority, pasued, ZVScheduleType::SCHEDULE);
}

void ZVSchedule::AddScheduleEntry(const ZVLoopHandler& handler, const void* target, bool pasued) {
    AddScheduleEntry(handler, target, kEntryPriority, pasued);
}

void ZVSchedule::AddScheduleTimer(const ZVLoopHandler& handler, const void* target, float interval,
                                  float delay, int repeat, int priority, bool pasued) {
    addSchedule(handler, target, interval, delay, repeat, priority, pasued, ZVScheduleType::TIMER);
}

void ZVSchedule::AddScheduleTimer(const ZVLoopHandler& handler, const void* target, float interval,
                                  int priority, bool pasued) {
    // With no delay and a repeat of -1, the timer waits one full interval before its first firing
    // and then goes on forever.
    AddScheduleTimer(handler, target, interval, 0, -1, priority, pasued);
}

void ZVSchedule::AddScheduleTimer(const ZVLoopHandler& handler, const void* target, float interval,
                                  bool pasued) {
    AddScheduleTimer(handler, target, interval, 0, -1, kTimerPriority, pasued);
}

void ZVSchedule::AddScheduleRender(const ZVLoopHandler& handler, const void* target, bool pasued) {
    addSchedule(handler, target, 0, 0, -1, 0, pasued, ZVScheduleType::RENDER);
}

// Registers the pair or updates its existing schedule. For a match, only a timer request changes
// timing and priority; an entry or render request changes just the paused flag, so its priority
// argument has no effect on a schedule that already exists.
void ZVSchedule::addSchedule(const ZVLoopHandler& handler, const void* target, float interval, float delay,
                             int repeat, int priority, bool pasued, ZVScheduleType type) {
    auto found = m_Alls.find(target);
    if (found != m_Alls.end()) {
        const int index = findSchedule(found->second, handler);
        if (index >= 0) {
            ZVBasicSchedule& schedule = *found->second[static_cast<std::size_t>(index)];
            // An entry has no timer state to reset; turning it into a timer would silently change
            // its run order and rate, so the caller has to remove it first.
            if (type == ZVScheduleType::TIMER && schedule.type() != ZVScheduleType::TIMER) {
                engine::Debug::LogWarning(
                    engine::Str("ZVSchedule: AddScheduleTimer ignored: this handler is already registered on "
                                "its target as a ",
                                KindName(schedule.type()), " (schedule ", schedule.ID(),
                                "); remove that registration before adding the timer"));
                return;
            }
            // A removed pair that is added again before the purge is revived in place. Its mark,
            // its place in the queue and its share of the count must all be undone together, or
            // purge would destroy a schedule that is in use again.
            if (schedule.m_isDirty) {
                schedule.m_isDirty = false;
                std::erase(m_removeLists, &schedule);
                --m_isRemoveDirty;
            }
            if (type == ZVScheduleType::TIMER) {
                // The old priority has to be compared before ResetTimer overwrites it. The check
                // above has ruled out other types, which makes the downcast valid.
                if (priority != schedule.priority()) m_isSort = true;
                static_cast<ZVScheduleTimer&>(schedule).ResetTimer(pasued, interval, delay, repeat, priority);
            } else {
                schedule.set_pasued(pasued);
            }
            return;
        }
    } else {
        // Gives a new target an empty list, so that found is valid for the push_back below on both
        // paths.
        found = m_Alls.emplace(target, TargetList{}).first;
    }

    std::unique_ptr<ZVBasicSchedule> schedule;
    switch (type) {
        case ZVScheduleType::SCHEDULE:
            schedule = std::make_unique<ZVScheduleEntry>(handler, target, priority, pasued);
            break;
        case ZVScheduleType::TIMER:
            schedule = std::make_unique<ZVScheduleTimer>(*this, handler, target, pasued, interval, delay,
                                                         repeat, priority);
            break;
        case ZVScheduleType::RENDER:
            schedule = std::make_unique<ZVScheduleRender>(handler, target, pasued);
            break;
    }
    // The raw pointer is stored before the move, because the unique_ptr is null once m_lists has
    // taken ownership.
    found->second.push_back(schedule.get());
    m_lists.push_back(std::move(schedule));
    m_isSort = true;
}

ZVBasicSchedule* ZVSchedule::registered(const ZVLoopHandler& handler, const void* target) const {
    auto found = m_Alls.find(target);
    if (found == m_Alls.end()) return nullptr;
    const int index = findSchedule(found->second, handler);
    return index < 0 ? nullptr : found->second[static_cast<std::size_t>(index)];
}

// Treats a marked schedule as absent. This makes a second RemoveSchedule do nothing, so a schedule
// is not queued or counted twice.
ZVBasicSchedule* ZVSchedule::liveSchedule(const ZVLoopHandler& handler, const void* target) const {
    ZVBasicSchedule* schedule = registered(handler, target);
    return schedule != nullptr && !schedule->m_isDirty ? schedule : nullptr;
}

const ZVBasicSchedule* ZVSchedule::FindSchedule(const ZVLoopHandler& handler, const void* target) const {
    return registered(handler, target);
}

void ZVSchedule::PauseShcedule(const ZVLoopHandler& handler, const void* target) {
    if (ZVBasicSchedule* schedule = liveSchedule(handler, target)) schedule->set_pasued(true);
}

void ZVSchedule::ResumeShcedule(const ZVLoopHandler& handler, const void* target) {
    if (ZVBasicSchedule* schedule = liveSchedule(handler, target)) schedule->set_pasued(false);
}

void ZVSchedule::RemoveSchedule(const ZVLoopHandler& handler, const void* target) {
    if (ZVBasicSchedule* schedule = liveSchedule(handler, target)) markForRemoval(*schedule);
}

void ZVSchedule::RemoveAllSchedule(const void* target) {
    auto found = m_Alls.find(target);
    if (found == m_Alls.end()) return;
    const TargetList& list = found->second;
    // Marking leaves m_Alls and this list untouched, so the reference and the index stay valid
    // throughout the loop.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (!list[i]->m_isDirty) markForRemoval(*list[i]);
    }
}

// The caller must make sure the schedule is not marked yet. The object stays allocated until
// purge, which lets a callback remove the very schedule that is running.
void ZVSchedule::markForRemoval(ZVBasicSchedule& schedule) {
    schedule.m_isDirty = true;
    m_removeLists.push_back(&schedule);
    ++m_isRemoveDirty;
}

void ZVSchedule::Update(float dlt) {
    // A nested pass would overwrite m_runLen and m_runSchedule and could purge schedules that the
    // outer pass is still using.
    if (m_inPass) {
        engine::Debug::LogWarning("ZVSchedule: Update called from inside a scheduler callback; ignored");
        return;
    }
    if (m_isSort) {
        // Cleared before sorting; a registration made by a callback sets it again, and the new
        // order applies from the next pass.
        m_isSort = false;
        std::sort(m_lists.begin(), m_lists.end(), &ZVSchedule::compare);
    }

    // By index and re-read each time: a callback may append to m_lists and move its storage.
    m_inPass = true;
    // The start index is fixed before any callback runs. With three schedules the walk goes 2, 1,
    // 0, and one appended meanwhile lands at index 3 and is not visited.
    for (m_runLen = static_cast<int>(m_lists.size()) - 1; m_runLen >= 0; --m_runLen) {
        m_runSchedule = m_lists[static_cast<std::size_t>(m_runLen)].get();
        // A paused timer gets no Update, so its elapsed time stands still. The mark is tested here
        // because an earlier callback in the same pass may have removed this schedule.
        if (m_runSchedule->m_pasued || m_runSchedule->m_isDirty) continue;
        // Catching per schedule lets the others run. An escaping exception would also leave
        // m_inPass set, and every later Update would be ignored.
        try {
            m_runSchedule->Update(dlt);
        } catch (const std::exception& error) {
            engine::Debug::LogError(engine::Str("ZVSchedule: the callback of schedule ", m_runSchedule->ID(),
                                                " threw: ", error.what()));
        } catch (...) {
            engine::Debug::LogError(
                engine::Str("ZVSchedule: the callback of schedule ", m_runSchedule->ID(), " threw"));
        }
    }
    m_inPass = false;
    m_runSchedule = nullptr;

    if (m_isRemoveDirty > 0) purge();
    askForNextFiring();
}

void ZVSchedule::askForNextFiring() const {
    // Per-frame entries and render schedules get the whole gap as their delta when frames are
    // sparse; timers need the frame in which their time is up.
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine) return;
    // Infinity stands for no running timer found, in which case no wake-up is requested.
    float soonest = std::numeric_limits<float>::infinity();
    for (const auto& schedule : m_lists) {
        if (schedule->m_pasued || schedule->m_isDirty || schedule->type() != ZVScheduleType::TIMER) continue;
        soonest = std::min(soonest, static_cast<const ZVScheduleTimer&>(*schedule).remaining());
    }
    // The remaining time can be negative after a delayed firing: with delay 1, interval 0.5 and
    // passes of 0.25, elapsed goes back to 0.75, which leaves -0.25. Clamping to zero asks for the
    // very next frame.
    if (soonest != std::numeric_limits<float>::infinity())
        engine->WakeAt(engine->NextFrameTime() + std::max(0.0f, soonest));
}

// Unlinks each queued schedule from its target before anything is freed, so m_Alls never keeps a
// pointer to a deleted object.
void ZVSchedule::purge() {
    for (std::size_t i = m_removeLists.size(); i-- > 0;) {
        m_runSchedule = m_removeLists[i];
        auto found = m_Alls.find(m_runSchedule->target());
        if (found != m_Alls.end()) {
            m_runLists = &found->second;
            std::erase(*m_runLists, m_runSchedule);
            // Dropping the emptied list makes HasTarget false for this target. It also leaves
            // m_runLists dangling until the next turn or the reset below.
            if (m_runLists->empty()) m_Alls.erase(found);
        }
        m_runSchedule->Destroy();
    }
    // Marked schedules keep their mark through Destroy, so one sweep frees them all in list order.
    std::erase_if(m_lists,
                  [](const std::unique_ptr<ZVBasicSchedule>& schedule) { return schedule->m_isDirty; });
    m_removeLists.clear();
    m_runLists = nullptr;
    m_runSchedule = nullptr;
    m_isRemoveDirty = 0;
}

// Returns the index of the matching handler, or -1. The search direction does not affect the
// result, as addSchedule keeps handlers unique within a target.
int ZVSchedule::findSchedule(const TargetList& list, const ZVLoopHandler& handler) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i]->loopHandler() == handler) return static_cast<int>(i);
    }
    return -1;
}

// Sorts high priorities to the front because Update walks from the back: 5000, 1000, 500 in the
// list runs as 500, 1000, 5000. std::sort is not stable, so equal priorities have no guaranteed
// order.
bool ZVSchedule::compare(const std::unique_ptr<ZVBasicSchedule>& a1,
                         const std::unique_ptr<ZVBasicSchedule>& a2) {
    return a1->priority() > a2->priority();
}

}  // namespace Zelvo
