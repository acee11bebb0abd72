/*
 * Numbers each registration from one shared counter, starting at 1, and lets it drop its target
 * and handler, after which the base Update calls an empty delegate and does nothing.
 */
#include "game/framework/ZVBasicSchedule.h"

namespace Zelvo {

int ZVBasicSchedule::Schedule_ID = 0;

ZVBasicSchedule::ZVBasicSchedule(ZVScheduleType type, ZVLoopHandler handler, const void* target, int priority,
                                 bool pasued)
    : m_scheduleType(type),
      m_target(target),
      m_loopHandler(std::move(handler)),
      m_priority(priority),
      m_pasued(pasued),
      m_id(++Schedule_ID) {}

void ZVBasicSchedule::Destroy() {
    m_target = nullptr;
    m_loopHandler = {};
}

}  // namespace Zelvo
