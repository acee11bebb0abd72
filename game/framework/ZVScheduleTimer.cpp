/*
 * Counts frame deltas against a delay or an interval and calls the handler when the threshold is
 * reached. Construction and ResetTimer both go through Restart, which clears all progress, and a
 * counted timer ends by asking its owner to mark it.
 */
#include "game/framework/ZVScheduleTimer.h"

#include "game/framework/ZVSchedule.h"

namespace Zelvo {

ZVScheduleTimer::ZVScheduleTimer(ZVSchedule& owner, ZVLoopHandler handler, const void* target, bool pasued,
                                 float interval, float delay, int repeat, int priority)
    : ZVBasicSchedule(ZVScheduleType::TIMER, std::move(handler), target, priority, pasued), m_owner(&owner) {
    Restart(interval, delay, repeat);
}

void ZVScheduleTimer::ResetTimer(bool pasued, float interval, float delay, int repeat, int priority) {
    m_pasued = pasued;
    m_priority = priority;
    Restart(interval, delay, repeat);
}

void ZVScheduleTimer::Restart(float interval, float delay, int repeat) {
    m_interval = interval;
    m_delay = delay;
    m_repeat = repeat;
    m_useDelay = delay > 0;
    m_elapsed = 0;
    m_timerExecuted = 0;
    m_forever = repeat <= 0;
}

void ZVScheduleTimer::Update(float dlt) {
    m_elapsed += dlt;
    if (m_forever && !m_useDelay) {
        if (m_elapsed >= m_interval) {
            m_elapsed = 0;
            m_loopHandler(0);
        }
        return;
    }
    if (m_useDelay) {
        if (m_elapsed >= m_delay) {
            // State changes come before the handler call, since the handler may re-register this
            // timer and the fresh values from Restart must survive.
            m_useDelay = false;
            ++m_timerExecuted;
            m_elapsed -= dlt;
            m_loopHandler(0);
        }
    } else if (m_elapsed >= m_interval) {
        ++m_timerExecuted;
        m_elapsed = 0;
        m_loopHandler(0);
    }
    // Checked after the handler: if that restarted the timer, the count is zero again and the
    // timer stays.
    if (!m_forever && m_timerExecuted >= m_repeat) m_owner->RemoveSchedule(m_loopHandler, m_target);
}

}  // namespace Zelvo
