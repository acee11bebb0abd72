// The engine's next wake-up: what an idle window loop sleeps until. Each case leaves one thing
// waiting after a frame and checks the time the engine says the next frame is due at (the
// frame's own time is 0, the next one 1/60): a timer or a timed routine at its time, a routine
// waiting for the next frame, a running tween or a queued task at once, nothing at all never.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/tween/Tween.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kNextFrame = -std::numeric_limits<double>::infinity();

struct Host : Behaviour {};

Routine WaitSeconds(double seconds) {
    co_await Seconds{seconds};
}
Routine WaitNextFrame() {
    co_await NextFrame{};
}

TEST(Engine, NextWakeUpIsWhenTheFirstWaitingThingIsDue) {
    struct Case {
        const char* name;
        std::function<void(Engine&, GameObject&)> leave;
        double due;
    };
    const Case cases[] = {
        {"nothing waits", [](Engine&, GameObject&) {}, kNever},
        {"a delayed call", [](Engine& e, GameObject&) { e.After(2.0, [] {}); }, 2.0},
        {"a cancelled delayed call", [](Engine& e, GameObject&) { e.CancelTimer(e.After(2.0, [] {})); },
         kNever},
        {"a timed routine",
         [](Engine&, GameObject& o) { o.GetComponent<Host>()->StartRoutine(WaitSeconds(1.5)); }, 1.5},
        {"a routine waiting a frame",
         [](Engine&, GameObject& o) { o.GetComponent<Host>()->StartRoutine(WaitNextFrame()); }, kNextFrame},
        {"a running tween",
         [](Engine&, GameObject& o) {
             Tween::MoveTo(&o, {1, 0, 0}, TweenOptions().Time(1));
         },
         kNextFrame},
        {"a paused tween",
         [](Engine&, GameObject& o) {
             Tween::MoveTo(&o, {1, 0, 0}, TweenOptions().Time(1));
             Tween::Pause(&o);
         },
         kNever},
        {"a task from another thread", [](Engine& e, GameObject&) { e.mainThread().Post([] {}); },
         kNextFrame},
        {"a frame asked for", [](Engine& e, GameObject&) { e.WakeAt(e.clock().time + 0.75); }, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject* object = GameObject::Create("Waiter");
        object->AddComponent<Host>();
        world.Step();
        world.engine().AddPhaseHook(FramePhase::Render, "leave", [&, done = false]() mutable {
            if (!done) c.leave(world.engine(), *object);
            done = true;
        });
        world.Step();  // frame 2, time 1/60: what it leaves waits past it
        const double time = world.engine().clock().time;
        EXPECT_DOUBLE_EQ(world.engine().NextWakeUp(),
                         c.due == kNever || c.due == kNextFrame ? c.due : time + c.due);
    }
}

}  // namespace
}  // namespace engine::testing
