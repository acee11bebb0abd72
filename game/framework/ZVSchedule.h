// Zelvo::ZVSchedule: the frame-driven scheduler. Objects register per-frame entries, timers and
// render schedules under themselves (the target); the owner of the shared instance `SP` calls Update
// once per frame (the SDK facade, in the late-update phase). A registration is the pair (target,
// handler): registering it again updates the existing schedule instead of adding one.
//
// Callbacks may add, remove, pause and resume schedules, their own included, during a pass: removal
// only marks, and the purge at the end of a pass takes marked schedules out; a schedule added during
// a pass first runs in the next one. Main thread only.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "game/framework/ZVBasicSchedule.h"

namespace Zelvo {

class ZVSchedule {
public:
    // The shared instance of the run, made on first access (never null), so components that
    // register before the SDK facade starts keep their registrations.
    static ZVSchedule* SP();
    // The shared instance if it exists (never makes one).
    static ZVSchedule* FindSP();
    // Makes a fresh shared instance, dropping any earlier one (never during its pass); for tests.
    static ZVSchedule& CreateSP();

    ZVSchedule() = default;
    ZVSchedule(const ZVSchedule&) = delete;
    ZVSchedule& operator=(const ZVSchedule&) = delete;

    static constexpr int kEntryPriority = 500;
    static constexpr int kTimerPriority = 1000;

    // Lower priorities run first in a pass: entries (500), then timers (1000), then render (5000).
    void AddScheduleEntry(const ZVLoopHandler& handler, const void* target, int priority, bool pasued);
    void AddScheduleEntry(const ZVLoopHandler& handler, const void* target, bool pasued);
    // `repeat` is the total number of firings, 0 or less for forever; the delayed firing counts.
    void AddScheduleTimer(const ZVLoopHandler& handler, const void* target, float interval, float delay,
                          int repeat, int priority, bool pasued);
    void AddScheduleTimer(const ZVLoopHandler& handler, const void* target, float interval, int priority,
                          bool pasued);
    void AddScheduleTimer(const ZVLoopHandler& handler, const void* target, float interval, bool pasued);
    void AddScheduleRender(const ZVLoopHandler& handler, const void* target, bool pasued);

    // Registrations that do not exist, or are marked for removal, are left alone.
    void PauseShcedule(const ZVLoopHandler& handler, const void* target);
    void ResumeShcedule(const ZVLoopHandler& handler, const void* target);
    void RemoveSchedule(const ZVLoopHandler& handler, const void* target);
    void RemoveAllSchedule(const void* target);

    // One pass: sort if a registration asked for it, run every live schedule, purge the marked ones.
    void Update(float dlt);

    // For diagnostics and tests: the registration (marked or not), or null once purged.
    const ZVBasicSchedule* FindSchedule(const ZVLoopHandler& handler, const void* target) const;
    std::size_t ScheduleCount() const { return m_lists.size(); }
    bool HasTarget(const void* target) const { return m_Alls.contains(target); }

private:
    using TargetList = std::vector<ZVBasicSchedule*>;

    void addSchedule(const ZVLoopHandler& handler, const void* target, float interval, float delay,
                     int repeat, int priority, bool pasued, ZVScheduleType type);
    ZVBasicSchedule* registered(const ZVLoopHandler& handler, const void* target) const;
    ZVBasicSchedule* liveSchedule(const ZVLoopHandler& handler, const void* target) const;
    void markForRemoval(ZVBasicSchedule& schedule);
    void purge();
    // Asks the engine for the frame in which the soonest timer fires.
    void askForNextFiring() const;
    static int findSchedule(const TargetList& list, const ZVLoopHandler& handler);
    static bool compare(const std::unique_ptr<ZVBasicSchedule>& a1,
                        const std::unique_ptr<ZVBasicSchedule>& a2);

    std::unordered_map<const void*, TargetList> m_Alls;
    std::vector<std::unique_ptr<ZVBasicSchedule>> m_lists;  // owns every schedule until it is purged
    std::vector<ZVBasicSchedule*> m_removeLists;
    bool m_isSort = false;
    int m_isRemoveDirty = 0;
    int m_runLen = -1;
    ZVBasicSchedule* m_runSchedule = nullptr;
    TargetList* m_runLists = nullptr;
    bool m_inPass = false;
};

}  // namespace Zelvo
