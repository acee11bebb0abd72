// Destroy semantics and Ref handles: detached and null at once, memory held to the end of frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

TEST(Destroy, RefBecomesNullAtOnceWhileTheRunningMethodFinishes) {
    World world;
    struct SelfDestroyer : Behaviour {
        bool refNullAfterDestroy = false;
        std::string nameAfterDestroy;
        void Update() override {
            // The handle is taken before the destroy, so the check below sees an existing handle
            // turn null and not one made from a dead object.
            Ref<GameObject> self = gameObject();
            Object::Destroy(gameObject());
            refNullAfterDestroy = !self;
            nameAfterDestroy = gameObject()->name();  // still safe: the memory lives to the end of frame
        }
    };
    GameObject* object = GameObject::Create("Doomed");
    auto* destroyer = object->AddComponent<SelfDestroyer>();
    // Handles to a component and to the transform must go null with their object, though neither
    // is destroyed by name.
    Ref<SelfDestroyer> componentRef = destroyer;
    Ref<Transform> transformRef = object->transform();

    bool seenInsideFrame = false;
    // The hook reads the component through a raw pointer, which is valid only inside this frame.
    // The result is kept in a local because the component may not be touched once Step returns.
    world.engine().AddPhaseHook(FramePhase::Tweens, "probe", [&] {
        // Between Update and the end of the frame: destroyed but not yet freed.
        seenInsideFrame = destroyer->refNullAfterDestroy && destroyer->nameAfterDestroy == "Doomed";
    });
    world.Step();
    EXPECT_TRUE(seenInsideFrame);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    EXPECT_TRUE(world.scene().roots().empty());
}

TEST(Destroy, ChildrenAndTheirComponentsGoNullWithTheParent) {
    World world;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    Ref<GameObject> childRef = child;
    Ref<Recorder> recorderRef = child->AddComponent<Recorder>();
    Ref<GameObject> parentRef = parent;
    Object::Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    // Takes the objects past the end of the frame, where their memory is freed. The handle must
    // still read as null then, so it cannot rely on the object's memory.
    world.Step();
    EXPECT_FALSE(childRef);
}

TEST(Destroy, DestroyingOneChildKeepsItsSiblingsAndDetachesAtOnce) {
    World world;
    GameObject* parent = GameObject::Create("P");
    GameObject::Create("A", parent->transform());
    GameObject* b = GameObject::Create("B", parent->transform());
    GameObject::Create("C", parent->transform());
    Object::Destroy(b);
    // No step has run, so the child leaves the list during Destroy itself. The rest keep their
    // order: C moves from index 2 to 1.
    ASSERT_EQ(parent->transform()->childCount(), 2);
    EXPECT_EQ(parent->transform()->GetChild(0)->gameObject()->name(), "A");
    EXPECT_EQ(parent->transform()->GetChild(1)->gameObject()->name(), "C");
}

TEST(Destroy, DestroyingAComponentLeavesTheObject) {
    // Declared before the World so that it is destroyed after it: the recorder holds a pointer to
    // it and may still write while the World is torn down.
    Journal journal;
    World world;
    GameObject* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>(&journal);
    world.Step();
    // Drops the entries of the start and the first frame, so that only those of the destroy are
    // compared.
    journal.clear();
    Object::Destroy(recorder);
    EXPECT_THAT(journal, ::testing::ElementsAre("A.OnDisable", "A.OnDestroy"));
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    world.Step();
    // The end of the frame frees the component without calling it a second time.
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_FALSE(object->IsDestroyed());
}

TEST(Destroy, DestroyTwiceAndDestroyFromOnDestroyAreHarmless) {
    World world;
    struct Chain : Behaviour {
        Ref<GameObject> other;
        void OnDestroy() override {
            // The object is already being destroyed here, so this call must return without running
            // OnDestroy again; otherwise the two would recurse without end.
            Object::Destroy(gameObject());  // again, from inside its own teardown
            if (other) Object::Destroy(other.get());
        }
    };
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->AddComponent<Chain>()->other = b;
    Ref<GameObject> bRef = b;
    Object::Destroy(a);
    // The raw pointer may still be used because no step has run and the memory is held until the
    // frame ends.
    Object::Destroy(a);
    EXPECT_FALSE(bRef);
    world.Step();
    EXPECT_TRUE(world.scene().roots().empty());
}

TEST(Destroy, ObjectDestroyedDuringAnotherUpdateGetsNoUpdateThatFrame) {
    Journal journal;
    World world;
    struct Killer : Behaviour {
        Ref<GameObject> victim;
        void Update() override {
            // The handle is null from the second frame on, which keeps a later Update from
            // destroying the victim again.
            if (victim) Object::Destroy(victim.get());
        }
    };
    GameObject* victim = GameObject::Create("Victim");
    // This component is added before the victim's recorder and so updates first. In the other
    // order the victim would have had its Update before it was destroyed.
    GameObject::Create("Killer")->AddComponent<Killer>()->victim = victim;
    victim->AddComponent<Recorder>(&journal);  // updates after the killer
    world.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Victim.Update"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Victim.OnDestroy"), 1);
}

}  // namespace
}  // namespace engine::testing
