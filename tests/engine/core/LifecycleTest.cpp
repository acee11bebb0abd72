// The lifecycle order of behaviours, activation through the hierarchy, and fault isolation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/core/Recorder.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Keeps only entries of one hook kind, or drops the per-frame ones, to assert a readable sequence.
Journal Without(const Journal& journal, std::initializer_list<std::string> hooks) {
    Journal out;
    for (const auto& entry : journal) {
        bool drop = false;
        // The dot keeps one hook name from matching the tail of another: dropping "Update" removes
        // "A.Update" but leaves "A.FixedUpdate".
        for (const auto& hook : hooks) drop = drop || entry.ends_with("." + hook);
        if (!drop) out.push_back(entry);
    }
    return out;
}

TEST(Lifecycle, FirstFrameRunsAwakeEnableStartThenUpdateThenLateUpdate) {
    // Declared before the World, and so destroyed after it: a hook that runs while the World goes
    // down still has a live journal to write to. The other tests keep the same order.
    Journal journal;
    World world;
    GameObject::Create("A")->AddComponent<Recorder>(&journal);
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable"));  // at once, at creation

    world.Step();
    // Frame 1 (time 0): one fixed step is due; Start comes before it and before Update.
    EXPECT_THAT(journal,
                ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST(Lifecycle, FixedUpdateRunsOnTheFixedStep) {
    Journal journal;
    World world(0.01);  // frames of 10 ms against fixed steps of 20 ms
    GameObject::Create("A")->AddComponent<Recorder>(&journal);
    world.Step(10);  // times 0, 0.01, ..., 0.09: fixed steps at 0, 0.02, 0.04, 0.06, 0.08
    auto fixed = std::count(journal.begin(), journal.end(), "A.FixedUpdate");
    auto updates = std::count(journal.begin(), journal.end(), "A.Update");
    EXPECT_EQ(fixed, 5);
    EXPECT_EQ(updates, 10);
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    Journal journal;
    World world;
    struct Spawner : Behaviour {
        Journal* journal = nullptr;
        bool spawned = false;
        void Update() override {
            // Without this flag every frame would add another B and the second sequence would not
            // hold.
            if (spawned) return;
            spawned = true;
            // Awake and OnEnable run inside AddComponent, which is why both stand before "spawned"
            // in the journal.
            gameObject()->AddComponent<Recorder>(journal, "B");
            journal->push_back("spawned");
        }
    };
    auto* spawner = GameObject::Create("A")->AddComponent<Spawner>();
    // Setting the pointer after AddComponent is early enough, since the spawner first reads it in
    // Update, during the Step below.
    spawner->journal = &journal;
    world.Step();
    // B joined in the middle of the frame and gets neither Start, Update nor LateUpdate in it;
    // those all wait for the next one.
    EXPECT_THAT(journal, ElementsAre("B.Awake", "B.OnEnable", "spawned"));
    world.Step();
    // Whether a fixed step falls due in this frame depends on the frame length, which is not the
    // point here, so those entries are dropped.
    EXPECT_THAT(Without(journal, {"FixedUpdate"}),
                ElementsAre("B.Awake", "B.OnEnable", "spawned", "B.Start", "B.Update", "B.LateUpdate"));
}

TEST(Lifecycle, ActivationRunsThroughTheHierarchyAndAwakeOnlyOnce) {
    Journal journal;
    World world;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    // The child must be inactive before its Recorder is added; on an active object AddComponent
    // would wake it at once.
    child->SetActive(false);
    child->AddComponent<Recorder>(&journal);
    parent->AddComponent<Recorder>(&journal);
    EXPECT_THAT(journal, ElementsAre("P.Awake", "P.OnEnable"));  // the inactive child has not woken

    // This first activation gives the child its Awake. Switching the parent off and on afterwards
    // brings only OnDisable and OnEnable, the parent before the child, and no second Awake.
    child->SetActive(true);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "P.OnDisable",
                                     "C.OnDisable", "P.OnEnable", "C.OnEnable"));
    EXPECT_TRUE(child->activeSelf());
    // Deactivating the parent leaves the child's own flag alone. The child counts as inactive only
    // through its parent, which is why it came back by itself when the parent was switched on
    // above.
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST(Lifecycle, DisabledBehaviourWakesButGetsNoOtherHooks) {
    Journal journal;
    World world;
    GameObject* object = GameObject::Create("A");
    // The object is switched off so that the behaviour can be disabled before it wakes. On an
    // active object OnEnable would already have run inside AddComponent.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>(&journal);
    recorder->set_enabled(false);
    object->SetActive(true);
    world.Step(2);
    EXPECT_THAT(journal, ElementsAre("A.Awake"));
    // Start was held back during the two disabled frames, not lost: it comes in the first frame
    // after enabling, ahead of Update.
    recorder->set_enabled(true);
    world.Step();
    EXPECT_THAT(Without(journal, {"FixedUpdate"}),
                ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

TEST(Lifecycle, DestroyRunsDisableThenDestroyForTheWholeSubtree) {
    Journal journal;
    World world;
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>(&journal);
    GameObject::Create("C", parent->transform())->AddComponent<Recorder>(&journal);
    world.Step();
    // Drops the entries from creation and the first frame, so the journal holds only the teardown.
    journal.clear();
    Object::Destroy(parent);
    // All hooks have run by the time Destroy returns. They come in two passes over the subtree,
    // first every OnDisable and then every OnDestroy, the parent ahead of the child in each.
    EXPECT_THAT(journal, ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    // A further frame adds nothing: no hook is repeated, and no Update reaches the destroyed
    // objects.
    world.Step();
    EXPECT_THAT(journal, ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
}

TEST(Lifecycle, ExceptionInOneUpdateDoesNotStopTheOthers) {
    struct Faulty : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Journal journal;
    World world;
    GameObject::Create("Bad")->AddComponent<Faulty>();
    GameObject::Create("Good")->AddComponent<Recorder>(&journal);
    world.Step(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Good.Update"), 2);
    // The message names the object, then the behaviour's type, then the hook.
    EXPECT_TRUE(world.log().Contains("exception in Bad/Faulty.Update: boom", LogLevel::Error));
    // Two frames give two errors: a behaviour that throws is not switched off, so it is called
    // again, and logged again, in the next frame.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 2u);
}

TEST(Lifecycle, ExceptionInAwakeIsLoggedAndTheObjectStillRuns) {
    // Deriving from Recorder keeps the other hooks in the journal. Only Awake is replaced, and it
    // throws without noting itself, so "A.Awake" is missing from the expected sequence.
    struct BadAwake : Recorder {
        using Recorder::Recorder;
        void Awake() override { throw std::logic_error("no table"); }
    };
    Journal journal;
    World world;
    GameObject::Create("A")->AddComponent<BadAwake>(&journal);
    world.Step();
    EXPECT_TRUE(world.log().Contains("A/BadAwake.Awake: no table"));
    EXPECT_THAT(Without(journal, {"FixedUpdate"}),
                ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

}  // namespace
}  // namespace engine::testing
