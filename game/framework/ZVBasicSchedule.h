// Zelvo::ZVBasicSchedule and its two plain kinds: one registration of the scheduler (ZVSchedule),
// filed under a target object and run once per scheduler pass unless paused or marked for removal.
// A per-frame entry and a render schedule only differ in their run order; timers have their own file.
#pragma once

#include "game/framework/ZVDelegate.h"

namespace Zelvo {

// Called with the frame's delta in seconds (timers always pass 0).
using ZVLoopHandler = ZVDelegate<void(float)>;

enum class ZVScheduleType { SCHEDULE = 0, TIMER = 1, RENDER = 2 };

class ZVBasicSchedule {
public:
    ZVBasicSchedule(ZVScheduleType type, ZVLoopHandler handler, const void* target, int priority,
                    bool pasued);
    ZVBasicSchedule(const ZVBasicSchedule&) = delete;
    ZVBasicSchedule& operator=(const ZVBasicSchedule&) = delete;
    virtual ~ZVBasicSchedule() = default;

    int ID() const { return m_id; }
    bool pasued() const { return m_pasued; }
    void set_pasued(bool value) { m_pasued = value; }
    int priority() const { return m_priority; }
    void set_priority(int value) { m_priority = value; }
    const ZVLoopHandler& loopHandler() const { return m_loopHandler; }
    ZVScheduleType type() const { return m_scheduleType; }
    const void* target() const { return m_target; }
    bool isDirty() const { return m_isDirty; }

    virtual void Update(float dlt) { m_loopHandler(dlt); }
    void Destroy();

protected:
    ZVScheduleType m_scheduleType;
    const void* m_target;
    ZVLoopHandler m_loopHandler;
    int m_priority;
    bool m_pasued;
    int m_id;

private:
    friend class ZVSchedule;  // the only one that marks and unmarks, keeping its removal list true
    static int Schedule_ID;
    bool m_isDirty = false;
};

class ZVScheduleEntry : public ZVBasicSchedule {
public:
    ZVScheduleEntry(ZVLoopHandler handler, const void* target, int priority, bool pasued)
        : ZVBasicSchedule(ZVScheduleType::SCHEDULE, std::move(handler), target, priority, pasued) {}
};

// Runs after every entry and timer of the pass, whatever priority the caller asked for.
class ZVScheduleRender : public ZVBasicSchedule {
public:
    static constexpr int RENDER_PRIORITY = 5000;

    ZVScheduleRender(ZVLoopHandler handler, const void* target, bool pasued)
        : ZVBasicSchedule(ZVScheduleType::RENDER, std::move(handler), target, RENDER_PRIORITY, pasued) {}
};

}  // namespace Zelvo
