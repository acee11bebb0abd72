// The scheduler: registration identity, deferred removal and revival, run order, timer arithmetic
// frame by frame, and callbacks that change the scheduler while it runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/framework/ZVSchedule.h"

namespace Zelvo {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// A target with two handlers; each call is noted as "<name>" or "<name>.Other", and `then` runs
// inside the call so a test can change the scheduler from a callback.
struct Probe {
    // May stay null: both handlers check it, so tests that only watch firing times leave it out.
    Journal* journal = nullptr;
    std::string name;
    // Runs last in Tick, after the delta and the name are noted, so whatever it writes to the
    // journal follows the name.
    std::function<void()> then;
    std::vector<float> deltas;

    void Tick(float dlt) {
        deltas.push_back(dlt);
        if (journal) journal->push_back(name);
        if (then) then();
    }
    void Other(float) {
        if (journal) journal->push_back(name + ".Other");
    }
    // Builds a new handler on every call, bound to this object's address. A probe must therefore
    // stay where it is while registered, and lookups work only because handlers compare by object
    // and member.
    ZVLoopHandler tick() { return ZVLoopHandler(this, &Probe::Tick); }
};

TEST(ZVSchedule, AddingTheSamePairTwiceKeepsOneScheduleWithItsPriority) {
    ZVSchedule schedule;
    Journal journal;
    Probe probe{&journal, "p"};
    schedule.AddScheduleEntry(probe.tick(), &probe, 900, false);
    // Kept to show that the second registration changes the existing schedule instead of replacing
    // it with a new one at the same address or place.
    const int id = schedule.FindSchedule(probe.tick(), &probe)->ID();
    // A handler made afresh is the same handler; only the paused flag is taken from the second call.
    schedule.AddScheduleEntry(ZVLoopHandler(&probe, &Probe::Tick), &probe, 100, true);

    EXPECT_EQ(schedule.ScheduleCount(), 1u);
    const ZVBasicSchedule* found = schedule.FindSchedule(probe.tick(), &probe);
    EXPECT_EQ(found->ID(), id);
    EXPECT_EQ(found->priority(), 900);
    EXPECT_TRUE(found->pasued());
    // The second registration left the schedule paused, so without this call the pass below would
    // journal nothing. A duplicate would show up as a second "p".
    schedule.ResumeShcedule(probe.tick(), &probe);
    schedule.Update(0.1f);
    EXPECT_THAT(journal, ElementsAre("p"));
}

TEST(ZVSchedule, HandlersDifferByObjectAndByMember) {
    ZVSchedule schedule;
    Journal journal;
    Probe a{&journal, "a"}, b{&journal, "b"};
    schedule.AddScheduleEntry(ZVLoopHandler(&a, &Probe::Tick), &a, false);
    schedule.AddScheduleEntry(ZVLoopHandler(&a, &Probe::Other), &a, false);
    // The target is only the key a schedule is filed under; the handler carries its own object.
    // That is why this one notes "b" although it belongs to a.
    schedule.AddScheduleEntry(ZVLoopHandler(&b, &Probe::Tick), &a, false);  // filed under a, bound to b
    EXPECT_EQ(schedule.ScheduleCount(), 3u);

    schedule.RemoveSchedule(ZVLoopHandler(&a, &Probe::Other), &a);
    // Removal needs the exact pair of handler and target. Here the handler exists but under
    // another target, so b's tick must survive and still run below.
    schedule.RemoveSchedule(ZVLoopHandler(&b, &Probe::Tick), &b);  // not registered under b: ignored
    schedule.Update(0.1f);
    EXPECT_EQ(schedule.ScheduleCount(), 2u);
    // Both remaining entries were added without a priority, so they share the default one, and the
    // test leaves their order open.
    EXPECT_THAT(journal, ::testing::UnorderedElementsAre("a", "b"));
}

TEST(ZVSchedule, CallbackRemovingItselfFinishesAndIsPurgedInTheSamePass) {
    ZVSchedule schedule;
    Journal journal;
    Probe probe{&journal, "p"};
    probe.then = [&] {
        // Only marks the schedule. The handler object in use is not torn down under the running
        // call, so the next line still executes.
        schedule.RemoveSchedule(probe.tick(), &probe);
        journal.push_back("after remove");
    };
    schedule.AddScheduleEntry(probe.tick(), &probe, false);

    schedule.Update(0.1f);
    EXPECT_THAT(journal, ElementsAre("p", "after remove"));
    // No second Update is needed: the purge comes after the callbacks of the pass in which the
    // mark was set.
    EXPECT_EQ(schedule.ScheduleCount(), 0u);
    EXPECT_FALSE(schedule.HasTarget(&probe));
    schedule.Update(0.1f);
    EXPECT_THAT(journal, ElementsAre("p", "after remove"));
}

TEST(ZVSchedule, RemovedThenAddedInOneFrameKeepsTheSameSchedule) {
    ZVSchedule schedule;
    Journal journal;
    Probe probe{&journal, "p"};
    schedule.AddScheduleEntry(probe.tick(), &probe, false);
    const int id = schedule.FindSchedule(probe.tick(), &probe)->ID();

    schedule.RemoveSchedule(probe.tick(), &probe);
    // A marked schedule can still be found until the next purge, which is what lets the following
    // registration revive it.
    EXPECT_TRUE(schedule.FindSchedule(probe.tick(), &probe)->isDirty());
    schedule.AddScheduleEntry(probe.tick(), &probe, false);
    // The first pass would purge the schedule if the mark were still set; the second shows that it
    // stayed registered.
    schedule.Update(0.1f);
    schedule.Update(0.1f);

    ASSERT_NE(schedule.FindSchedule(probe.tick(), &probe), nullptr);
    EXPECT_EQ(schedule.FindSchedule(probe.tick(), &probe)->ID(), id);
    EXPECT_THAT(journal, ElementsAre("p", "p"));
}

TEST(ZVSchedule, RemovedTimerAddedAgainRestartsItsTimeAndCount) {
    ZVSchedule schedule;
    Probe probe;
    std::vector<int> firings;
    int pass = 0;
    probe.then = [&] { firings.push_back(pass); };
    schedule.AddScheduleTimer(probe.tick(), &probe, 1.0f, 0, 2, 1000, false);
    // With 0.5 per pass the timer reaches 1.0 on pass 2 and goes back to 0. Pass 3 leaves 0.5,
    // which the restart before pass 4 discards, so 1.0 comes on pass 5 and again on pass 7. That
    // is the second firing since the restart, and it ends the timer.
    for (pass = 1; pass <= 8; ++pass) {
        if (pass == 4) {  // elapsed 0.5 and one firing so far
            schedule.RemoveSchedule(probe.tick(), &probe);
            // No Update lies between removal and registration, so this revives the marked timer.
            // Revival has to clear both the elapsed time and the firing count.
            schedule.AddScheduleTimer(probe.tick(), &probe, 1.0f, 0, 2, 1000, false);
        }
        schedule.Update(0.5f);
    }
    // Without the restart the second firing would be pass 4, and the last one.
    EXPECT_THAT(firings, ElementsAre(2, 5, 7));
    EXPECT_EQ(schedule.ScheduleCount(), 0u);
}

// One row of the timer table. Passes are counted from 1, and the callback runs at most once in a
// pass.
struct TimerCase {
    const char* name;
    float interval, delay;
    // A positive number is the total of firings, the delayed first one included. The rows use both
    // 0 and -1 for a timer that never ends.
    int repeat;
    // Steps of 0.25 add up exactly in binary floating point, so four of them are exactly 1.0 and
    // no firing slips to the next pass.
    float dlt;
    int passes;
    std::vector<int> firings;
    int purgedInPass;  // 0: still registered at the end
};

void PrintTo(const TimerCase& c, std::ostream* out) {
    *out << c.name;
}

class ZVScheduleTimerTable : public ::testing::TestWithParam<TimerCase> {};

TEST_P(ZVScheduleTimerTable, FiresOnTheExpectedPasses) {
    const TimerCase& c = GetParam();
    ZVSchedule schedule;
    Probe probe;
    std::vector<int> firings;
    int purgedIn = 0;
    // Declared outside the loop because the callback captures it by reference and reads the pass
    // that is running.
    int pass = 0;
    probe.then = [&] { firings.push_back(pass); };
    schedule.AddScheduleTimer(probe.tick(), &probe, c.interval, c.delay, c.repeat, 1000, false);
    for (pass = 1; pass <= c.passes; ++pass) {
        schedule.Update(c.dlt);
        // Keeps only the first pass that ends with nothing registered. A timer is purged in the
        // pass of its last firing, so for a finite row this equals the last number in its list.
        if (purgedIn == 0 && schedule.ScheduleCount() == 0) purgedIn = pass;
    }
    EXPECT_EQ(firings, c.firings);
    EXPECT_EQ(purgedIn, c.purgedInPass);
    EXPECT_THAT(probe.deltas, Each(0.0f));  // a timer never passes the frame delta on
}

// A firing by interval sets the elapsed time to 0, while the delayed first one only takes one
// delta off. For ForeverAfterADelay, pass 2 reaches 0.5, fires and goes back to 0.25; passes 3 to
// 5 bring it to 1.0, which fires and resets; four more passes give pass 9.
INSTANTIATE_TEST_SUITE_P(
    ZVSchedule, ZVScheduleTimerTable,
    ::testing::Values(
        TimerCase{"IntervalZeroFiresEveryPass", 0, 0, -1, 0.25f, 5, {1, 2, 3, 4, 5}, 0},
        TimerCase{"RepeatThreeWithoutDelay", 1, 0, 3, 0.25f, 14, {4, 8, 12}, 12},
        // Elapsed 1.0 on pass 4, set back to 0.75 (by the delta, not the delay), so pass 5 fires too.
        TimerCase{"DelayedFirstFiringCountsAndStepsBackByTheDelta", 1, 1, 3, 0.25f, 12, {4, 5, 9}, 9},
        TimerCase{"ForeverAfterADelay", 1, 0.5f, 0, 0.25f, 10, {2, 5, 9}, 0},
        // 0.8 fires and drops the 0.3 beyond the interval: no firing on pass 3.
        TimerCase{"TimeBeyondTheIntervalIsDropped", 0.5f, 0, -1, 0.4f, 6, {2, 4, 6}, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ZVSchedule, PausedTimerAccumulatesNoTime) {
    ZVSchedule schedule;
    Probe probe;
    std::vector<int> firings;
    int pass = 0;
    probe.then = [&] { firings.push_back(pass); };
    // Pass 1 leaves 0.5, passes 2 to 4 are paused and add nothing, and pass 5 reaches 1.0. Without
    // the pause the firings would be 2, 4 and 6; if resuming restarted the time, the first would
    // be 6.
    schedule.AddScheduleTimer(probe.tick(), &probe, 1.0f, false);
    for (pass = 1; pass <= 6; ++pass) {
        if (pass == 2) schedule.PauseShcedule(probe.tick(), &probe);
        if (pass == 5) schedule.ResumeShcedule(probe.tick(), &probe);
        schedule.Update(0.5f);
    }
    EXPECT_THAT(firings, ElementsAre(5));
}

TEST(ZVSchedule, OnePassRunsEntriesBeforeTimersBeforeRender) {
    ZVSchedule schedule;
    Journal journal;
    Probe render{&journal, "render"}, late{&journal, "1000"}, early{&journal, "500"};
    // The three are registered in exactly the reverse of the expected order, so registration order
    // cannot produce the result. The render schedule comes first here and must still run last.
    schedule.AddScheduleRender(render.tick(), &render, false);
    schedule.AddScheduleEntry(late.tick(), &late, 1000, false);
    // Registered without a priority: the default has to sort ahead of 1000, since lower numbers
    // run first.
    schedule.AddScheduleEntry(early.tick(), &early, false);
    schedule.Update(0.1f);
    EXPECT_THAT(journal, ElementsAre("500", "1000", "render"));
}

TEST(ZVSchedule, TimerRegisteredAgainAtAnotherPriorityMovesInTheOrder) {
    ZVSchedule schedule;
    Journal journal;
    Probe a{&journal, "a"}, b{&journal, "b"};
    // An interval of 0 fires in every pass, so each Update adds one full round to the journal and
    // shows the current order.
    schedule.AddScheduleTimer(a.tick(), &a, 0, 700, false);
    schedule.AddScheduleTimer(b.tick(), &b, 0, 1000, false);
    schedule.Update(0.1f);
    // A live timer takes the new priority, unlike an entry, which keeps its first one. At 400 b
    // now precedes a at 700, so the second round reads b, a.
    schedule.AddScheduleTimer(b.tick(), &b, 0, 400, false);
    schedule.Update(0.1f);
    EXPECT_THAT(journal, ElementsAre("a", "b", "b", "a"));
}

TEST(ZVSchedule, ScheduleAddedFromACallbackFirstRunsInTheNextPass) {
    ZVSchedule schedule;
    Journal journal;
    Probe spawner{&journal, "spawner"}, after{&journal, "after"};
    // Sized once, before any handler is made, because the registered handlers point at the
    // elements and growing the vector would move them.
    std::vector<Probe> spawned(64);
    for (std::size_t i = 0; i < spawned.size(); ++i) spawned[i] = Probe{&journal, "s" + std::to_string(i)};
    bool done = false;
    spawner.then = [&] {
        // Limits the registrations to the first pass, so the second one runs over a settled list.
        if (done) return;
        done = true;
        // Enough registrations to move the run list's storage while the pass still has `after` to run.
        for (Probe& probe : spawned) schedule.AddScheduleEntry(probe.tick(), &probe, 100, false);
    };
    schedule.AddScheduleEntry(spawner.tick(), &spawner, false);
    schedule.AddScheduleEntry(after.tick(), &after, 900, false);

    schedule.Update(0.1f);
    EXPECT_THAT(journal, ElementsAre("spawner", "after"));
    journal.clear();
    schedule.Update(0.1f);
    // All 64 spawned entries plus the two original ones run exactly once in the second pass.
    ASSERT_EQ(journal.size(), spawned.size() + 2);
    // The spawned entries have priority 100 and run ahead of the default and of 900, so the two
    // original entries close the pass.
    EXPECT_THAT(std::vector(journal.end() - 2, journal.end()), ElementsAre("spawner", "after"));
}

TEST(ZVSchedule, MarkedOrPurgedSchedulesIgnorePauseAndResume) {
    ZVSchedule schedule;
    Journal journal;
    Probe probe{&journal, "p"};
    schedule.AddScheduleEntry(probe.tick(), &probe, false);
    schedule.RemoveSchedule(probe.tick(), &probe);
    // Pausing a marked schedule must leave its flag alone; the schedule is still there to look at
    // because no Update has purged it yet.
    schedule.PauseShcedule(probe.tick(), &probe);
    EXPECT_FALSE(schedule.FindSchedule(probe.tick(), &probe)->pasued());

    schedule.Update(0.1f);  // purges it
    schedule.PauseShcedule(probe.tick(), &probe);
    schedule.ResumeShcedule(probe.tick(), &probe);
    schedule.RemoveSchedule(probe.tick(), &probe);
    schedule.Update(0.1f);
    // After the purge the lookup gives null, where a merely marked schedule would still be
    // returned. None of the three calls above may bring it back.
    EXPECT_EQ(schedule.FindSchedule(probe.tick(), &probe), nullptr);
    EXPECT_EQ(schedule.ScheduleCount(), 0u);
    EXPECT_THAT(journal, IsEmpty());
}

TEST(ZVSchedule, RemoveAllScheduleMarksEveryRegistrationOfTheTarget) {
    ZVSchedule schedule;
    Journal journal;
    Probe a{&journal, "a"}, b{&journal, "b"};
    schedule.AddScheduleEntry(ZVLoopHandler(&a, &Probe::Tick), &a, false);
    // Another handler and another kind of schedule under the same target, so the removal has to
    // reach both the entry and the render schedule.
    schedule.AddScheduleRender(ZVLoopHandler(&a, &Probe::Other), &a, false);
    schedule.AddScheduleEntry(b.tick(), &b, false);
    schedule.RemoveAllSchedule(&a);
    schedule.Update(0.1f);
    EXPECT_FALSE(schedule.HasTarget(&a));
    EXPECT_THAT(journal, ElementsAre("b"));
}

TEST(ZVSchedule, TimerOverAnEntryOfTheSameHandlerIsRefusedAndTheEntryStays) {
    ZVSchedule schedule;
    engine::Debug::Capture log;
    Journal journal;
    Probe live{&journal, "live"}, marked{&journal, "marked"};
    schedule.AddScheduleEntry(live.tick(), &live, false);
    schedule.AddScheduleRender(marked.tick(), &marked, false);
    // One schedule is live and one only marked, so the refusal is tested in both states. A marked
    // schedule still occupies its pair until the purge.
    schedule.RemoveSchedule(marked.tick(), &marked);

    schedule.AddScheduleTimer(live.tick(), &live, 5.0f, false);
    schedule.AddScheduleTimer(marked.tick(), &marked, 5.0f, false);  // refused: stays marked, no revival
    // One warning for each refused call.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("AddScheduleTimer ignored", engine::LogLevel::Warning));

    // This pass purges the marked render schedule, and the live entry runs in both passes.
    schedule.Update(0.1f);
    schedule.Update(0.1f);
    EXPECT_EQ(schedule.FindSchedule(live.tick(), &live)->type(), ZVScheduleType::SCHEDULE);
    EXPECT_FALSE(schedule.HasTarget(&marked));
    EXPECT_THAT(journal, ElementsAre("live", "live"));  // still every pass, not every 5 s
}

TEST(ZVSchedule, ThrowingCallbackIsLoggedAndThePassGoesOn) {
    ZVSchedule schedule;
    engine::Debug::Capture log;
    Journal journal;
    Probe thrower{&journal, "thrower"}, other{&journal, "other"};
    thrower.then = [] { throw std::runtime_error("bad content"); };
    // The lower priority puts the thrower first, so the exception comes while the other entry is
    // still waiting for its turn.
    schedule.AddScheduleEntry(thrower.tick(), &thrower, 100, false);
    schedule.AddScheduleEntry(other.tick(), &other, 200, false);
    schedule.Update(0.1f);
    // A second pass shows that throwing does not unregister the schedule.
    schedule.Update(0.1f);
    EXPECT_THAT(journal, ElementsAre("thrower", "other", "thrower", "other"));
    EXPECT_TRUE(log.Contains("bad content", engine::LogLevel::Error));
}

TEST(ZVSchedule, SharedInstanceIsMadeByCreateSP) {
    ZVSchedule& first = ZVSchedule::CreateSP();
    EXPECT_EQ(ZVSchedule::SP(), &first);
    Probe probe;
    // Gives the first instance some content, so the count of 0 below can only come from a new
    // scheduler.
    first.AddScheduleEntry(probe.tick(), &probe, false);
    // Replaces the shared instance. The reference to the first one is not used after this call.
    ZVSchedule& second = ZVSchedule::CreateSP();
    EXPECT_EQ(ZVSchedule::SP(), &second);
    EXPECT_EQ(second.ScheduleCount(), 0u);
}

}  // namespace
}  // namespace Zelvo
