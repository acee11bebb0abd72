// Routines: timed, next-frame and end-of-frame waits, nesting, stopping and faults.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/core/Recorder.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Created without a journal, so its own hooks note nothing and a test's journal holds only what
// the routines write.
struct Host : Recorder {
    using Recorder::Recorder;
};

// The text is taken by value and so lives in the coroutine across the wait. The journal is only a
// reference and must outlive the routine, hence tests declare it before the World. The frame
// number is read after the wait, so the note tells when the routine resumed.
Routine WaitThenNote(Journal& journal, double seconds, std::string text) {
    co_await Seconds{seconds};
    journal.push_back(text + "@" + std::to_string(Time::frameCount()));
}

TEST(Routine, TimedWaitResumesOnTheFirstFrameWhoseTimeReachesIt) {
    Journal journal;
    World world;  // 1/60 s frames: frame k has time (k-1)/60, so 0.2 s is reached on frame 13
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    world.Step();  // frame 1, time 0
    host->StartRoutine(WaitThenNote(journal, 0.2, "done"));
    world.Step(11);  // frames 2..12: time 11/60 < 0.2
    EXPECT_TRUE(journal.empty());
    world.Step();  // frame 13: time 0.2
    EXPECT_THAT(journal, ElementsAre("done@13"));
}

TEST(Routine, FirstStepRunsAtOnceAndNextFrameResumesAfterUpdate) {
    Journal journal;
    World world;
    auto* host = GameObject::Create("Host")->AddComponent<Recorder>(&journal);
    world.Step();
    journal.clear();
    // What the routine needs comes in as a parameter and not as a capture: parameters are kept in
    // the coroutine, while captures stay in the lambda object and die with it.
    auto routine = [](Journal& j) -> Routine {
        j.push_back("step1");
        co_await NextFrame{};
        j.push_back("step2");
    };
    // StartRoutine runs the body up to its first wait before it returns, so "step1" is there
    // without a frame.
    host->StartRoutine(routine(journal));
    EXPECT_THAT(journal, ElementsAre("step1"));
    world.Step();
    EXPECT_THAT(journal, ElementsAre("step1", "Host.Update", "step2", "Host.LateUpdate"));
}

TEST(Routine, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    Journal journal;
    World world;
    struct Starter : Recorder {
        using Recorder::Recorder;
        // Recorder's own journal pointer is private, so the routine gets the journal through this
        // second one, set after creation.
        Journal* j = nullptr;
        void Update() override {
            // The base call keeps "Host.Update" in the journal, which the expected order needs.
            Recorder::Update();
            // The frame check starts the routine once, from within an Update, so the end of that
            // same frame is still ahead of it.
            if (Time::frameCount() == 2) StartRoutine(Body(*j));
        }
        static Routine Body(Journal& j) {
            co_await EndOfFrame{};
            j.push_back("endOfFrame@" + std::to_string(Time::frameCount()));
        }
    };
    auto* host = GameObject::Create("Host")->AddComponent<Starter>(&journal);
    host->j = &journal;
    world.Step(2);
    // Earlier entries come from creation and frame 1; only the last three belong to the order
    // checked here.
    std::vector<std::string> frame2(journal.end() - 3, journal.end());
    EXPECT_THAT(frame2, ElementsAre("Host.Update", "Host.LateUpdate", "endOfFrame@2"));
}

TEST(Routine, AwaitingAnotherRoutineRunsItToTheEndFirst) {
    Journal journal;
    World world;
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    auto inner = [](Journal& j) -> Routine {
        j.push_back("inner start");
        co_await NextFrame{};
        j.push_back("inner end");
    };
    // This lambda captures inner by reference, so both lambdas must stay in scope until the
    // routine has finished. They do, as locals of the test.
    auto outer = [&](Journal& j) -> Routine {
        // Awaiting a routine starts it at once, which is why "inner start" appears before any
        // frame. When it ends, the outer one goes on in the same frame, so a single Step brings
        // both last notes.
        co_await inner(j);
        j.push_back("outer end");
    };
    host->StartRoutine(outer(journal));
    EXPECT_THAT(journal, ElementsAre("inner start"));
    world.Step();
    EXPECT_THAT(journal, ElementsAre("inner start", "inner end", "outer end"));
}

TEST(Routine, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        void (*end)(GameObject*);
    };
    // Captureless lambdas convert to the plain function pointer in Case. Each case gets a fresh
    // World, so the running count starts from nothing.
    for (const Case& c : {Case{"deactivate", [](GameObject* o) { o->SetActive(false); }},
                          Case{"destroy parent", [](GameObject* o) { Object::Destroy(o->parent()); }},
                          Case{"destroy", [](GameObject* o) { Object::Destroy(o); }}}) {
        Journal journal;
        World world;
        GameObject* parent = GameObject::Create("Parent");
        GameObject* object = GameObject::Create("Host", parent->transform());
        auto* host = object->AddComponent<Host>();
        host->StartRoutine(WaitThenNote(journal, 0.05, "late"));
        world.Step();
        c.end(object);
        // The wait of 0.05 s would be long over by now, so an empty journal means the routine was
        // stopped, not that it is still waiting.
        world.StepSeconds(0.2);
        EXPECT_TRUE(journal.empty()) << c.name;
        // The routine is also gone from the engine's count, not just never resumed.
        EXPECT_EQ(world.engine().routines().RunningCount(), 0u) << c.name;
    }
}

TEST(Routine, KeepsRunningWhenOnlyTheBehaviourIsDisabled) {
    Journal journal;
    World world;
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    host->StartRoutine(WaitThenNote(journal, 0.05, "ran"));
    // Unlike deactivating the object, disabling the behaviour leaves its routines alone.
    host->set_enabled(false);
    world.StepSeconds(0.1);
    EXPECT_EQ(journal.size(), 1u);
}

TEST(Routine, StopRoutineFromInsideAndFromOutside) {
    Journal journal;
    World world;
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    RoutineId outside = host->StartRoutine(WaitThenNote(journal, 0.05, "outside"));
    // Stopped by its id before its time comes; the 0.2 s below run past its 0.05 s, so a missing
    // "outside" proves the stop.
    host->StopRoutine(outside);
    auto selfStopping = [](Behaviour* owner, Journal& j) -> Routine {
        co_await NextFrame{};
        // A coroutine can be destroyed only while it is suspended, so the running one goes on to
        // its next co_await: "after stop" is written and "never" is not.
        owner->StopAllRoutines();  // the running routine itself ends at its next wait
        j.push_back("after stop");
        co_await NextFrame{};
        j.push_back("never");
    };
    host->StartRoutine(selfStopping(host, journal));
    world.StepSeconds(0.2);
    EXPECT_THAT(journal, ElementsAre("after stop"));
}

TEST(Routine, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    Journal journal;
    World world;
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    auto faulty = []() -> Routine {
        // The wait makes the throw happen while the engine resumes the routine in a frame, not
        // inside StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    };
    host->StartRoutine(faulty());
    host->StartRoutine(WaitThenNote(journal, 0.1, "fine"));
    world.StepSeconds(0.2);
    EXPECT_TRUE(world.log().Contains("exception in routine of Host/Host: bad step", LogLevel::Error));
    EXPECT_EQ(journal.size(), 1u);
}

TEST(Routine, NotStartedOnAnInactiveObject) {
    Journal journal;
    World world;
    GameObject* object = GameObject::Create("Host");
    auto* host = object->AddComponent<Host>();
    object->SetActive(false);
    // A refused start gives the id 0, with a warning in the log, and throws nothing.
    EXPECT_EQ(host->StartRoutine(WaitThenNote(journal, 0, "x")), 0u);
    EXPECT_TRUE(world.log().Contains("routine not started", LogLevel::Warning));
}

}  // namespace
}  // namespace engine::testing
