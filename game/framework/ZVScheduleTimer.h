// Zelvo::ZVScheduleTimer: a schedule that fires its handler (always with 0) after an optional first
// delay and then every `interval` seconds, `repeat` times in all or forever. At most one firing per
// pass; time beyond the threshold is dropped. A counted timer removes itself after its last firing.
//
// The delayed first firing steps the elapsed time back by the frame delta, not by the delay, so the
// next firing comes early. Delay 1, interval 1, repeat 3, passes of 0.25 s:
//   pass                1     2     3     4     5     6     7     8     9
//   elapsed, then test  0.25  0.5   0.75  1.0   1.0   0.25  0.5   0.75  1.0
//   firing                                #1    #2                      #3, purged in this pass
//   elapsed afterwards                    0.75  0
#pragma once

#include "game/framework/ZVBasicSchedule.h"

namespace Zelvo {

class ZVSchedule;

class ZVScheduleTimer : public ZVBasicSchedule {
public:
    // `owner` is the scheduler the timer lives in: a counted timer asks it to remove the timer.
    ZVScheduleTimer(ZVSchedule& owner, ZVLoopHandler handler, const void* target, bool pasued, float interval,
                    float delay, int repeat, int priority);

    void ResetTimer(bool pasued, float interval, float delay, int repeat, int priority);
    void Update(float dlt) override;
    // Seconds of frame deltas still to add before the next firing.
    float remaining() const { return (m_useDelay ? m_delay : m_interval) - m_elapsed; }

private:
    void Restart(float interval, float delay, int repeat);

    ZVSchedule* m_owner;
    float m_interval = 0;
    float m_delay = 0;
    int m_repeat = 0;
    bool m_useDelay = false;
    bool m_forever = false;
    float m_elapsed = 0;
    int m_timerExecuted = 0;
};

}  // namespace Zelvo
