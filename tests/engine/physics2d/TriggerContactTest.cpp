// Trigger contacts: when entries and exits arrive, who hears them, and that callbacks which hide,
// destroy or disable things in the middle of a delivery touch nothing freed and keep pairs balanced.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/TriggerHandler2D.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// Writes "Object.Enter(Other)" / "Object.Exit(Other)" and can react to an entry.
class TriggerLog : public Behaviour, public TriggerHandler2D {
public:
    explicit TriggerLog(Journal* journal) : journal_(journal) {}
    std::function<void(TriggerLog&, Collider2D&)> onEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        Note("Enter", other);
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Note("Exit", other); }

private:
    void Note(const char* what, Collider2D& other) {
        journal_->push_back(gameObject()->name() + "." + what + "(" + other.gameObject()->name() + ")");
    }
    Journal* journal_;
};

class Thrower : public Behaviour, public TriggerHandler2D {
public:
    void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
};

class Mover : public Behaviour {
public:
    Vec3 velocity{};

protected:
    void FixedUpdate() override { transform()->Translate(velocity * Time::fixedDeltaTime()); }
};

// One fixed step per frame, so each Step() is exactly one contact step.
class TriggerContact : public ::testing::Test {
protected:
    Journal journal;  // before the world: teardown still writes exits into it
    World world{0.02};

    // The log goes before the collider, so deactivating the object disables the log first.
    GameObject* Box(const std::string& name, Vec2 position, Vec2 size, bool trigger,
                    Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform()->set_position(position);
        object->AddComponent<TriggerLog>(&journal);
        auto* box = object->AddComponent<BoxCollider2D>();
        box->set_size(size);
        box->set_isTrigger(trigger);
        return object;
    }
    static BoxCollider2D* ColliderOf(GameObject* object) { return object->GetComponent<BoxCollider2D>(); }
};

TEST_F(TriggerContact, MovingTriggerEntersAndLeavesAStaticBoxOnce) {
    // Across and downwards: the broad phase sweeps along whichever side of the scene is longer.
    for (Vec2 direction : {Vec2{1, 0}, Vec2{0, -1}}) {
        SCOPED_TRACE(direction.x != 0 ? "across" : "down");
        GameObject* wall = Box("Wall", {0, 0}, {1, 1}, false);
        GameObject* shot = Box("Shot", direction * -3.1f, {0.5f, 0.5f}, true);
        shot->AddComponent<Mover>()->velocity = direction * 12.5f;  // a quarter unit per fixed step

        // Note how far along its way the shot stood when each frame's contact step ran, which is
        // before that frame's FixedUpdate moves it.
        Journal events;
        for (int frame = 0; frame < 30; ++frame) {
            float before = Vec2::Dot(Vec2(shot->transform()->position()), direction);
            size_t seen = journal.size();
            world.Step();
            char at[16];
            std::snprintf(at, sizeof at, "@%.2f", before);
            for (size_t i = seen; i < journal.size(); ++i) events.push_back(journal[i] + at);
        }
        // Overlap starts once the shot's leading edge (+0.25) passes the wall's near edge (-0.5).
        EXPECT_THAT(events, ElementsAre("Wall.Enter(Shot)@-0.60", "Shot.Enter(Wall)@-0.60",
                                        "Wall.Exit(Shot)@0.90", "Shot.Exit(Wall)@0.90"));
        EXPECT_FALSE(Physics2D::IsTouching(*ColliderOf(wall), *ColliderOf(shot)));
        Object::Destroy(wall);
        Object::Destroy(shot);
        journal.clear();
    }
}

TEST_F(TriggerContact, OnlyPairsWithATriggerOnDifferentObjectsMeet) {
    Box("SolidA", {0, 0}, {1, 1}, false);
    Box("SolidB", {0.2f, 0}, {1, 1}, false);
    GameObject* both = Box("TwoOnOne", {10, 0}, {1, 1}, true);
    both->AddComponent<BoxCollider2D>();  // a solid box on the same object as the trigger
    Box("TriggerA", {20, 0}, {1, 1}, true);
    GameObject* triggerB = Box("TriggerB", {20.5f, 0}, {1, 1}, true);
    triggerB->GetComponent<TriggerLog>()->set_enabled(false);  // a disabled behaviour hears nothing
    world.Step(2);
    EXPECT_THAT(journal, ElementsAre("TriggerA.Enter(TriggerB)"));
}

TEST_F(TriggerContact, BroadPhaseFindsExactlyTheOverlappingPairs) {
    // Scattered, turned boxes in a wide and in a tall area (the sweep runs along the longer side),
    // checked against every pair tested one by one.
    RandomGenerator random(7);
    for (Vec2 area : {Vec2{12, 3}, Vec2{3, 12}}) {
        SCOPED_TRACE(area.x > area.y ? "wide" : "tall");
        std::vector<BoxCollider2D*> boxes;
        for (int i = 0; i < 60; ++i) {
            GameObject* object = GameObject::Create("Box" + std::to_string(i));
            object->transform()->set_position({random.Range(0.0f, area.x), random.Range(0.0f, area.y)});
            object->transform()->set_localEulerAngles({0, 0, random.Range(0.0f, 90.0f)});
            auto* box = object->AddComponent<BoxCollider2D>();
            box->set_size({random.Range(0.2f, 1.0f), random.Range(0.2f, 1.0f)});
            box->set_isTrigger(i % 3 != 0);
            boxes.push_back(box);
        }
        world.Step();
        int touching = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                bool expected =
                    (boxes[i]->isTrigger() || boxes[j]->isTrigger()) && boxes[i]->Overlaps(*boxes[j]);
                EXPECT_EQ(Physics2D::IsTouching(*boxes[i], *boxes[j]), expected) << i << " and " << j;
                touching += expected;
            }
        }
        EXPECT_GT(touching, 10);  // the layout really is crowded
        for (BoxCollider2D* box : boxes) Object::Destroy(box->gameObject());
    }
}

TEST_F(TriggerContact, ExitsComeBeforeEntriesInAStep) {
    // Moving straight from one target onto the next must read as leave-then-arrive, whatever the ids.
    Box("Second", {2, 0}, {1, 1}, false);
    Box("First", {0, 0}, {1, 1}, false);
    GameObject* item = Box("Item", {0, 0}, {0.5f, 0.5f}, true);
    world.Step();
    journal.clear();
    item->transform()->set_position({2, 0, 0});
    world.Step();
    EXPECT_THAT(journal, ElementsAre("First.Exit(Item)", "Item.Exit(First)", "Second.Enter(Item)",
                                     "Item.Enter(Second)"));
}

struct EndCase {
    const char* label;
    std::function<void(GameObject* shot, GameObject* wall)> end;
    std::function<void(GameObject* shot, GameObject* wall)> undo;  // none: the contact cannot come back
};

TEST_F(TriggerContact, ContactEndsAtOnceWhenAColliderGoesAway) {
    const std::vector<EndCase> cases{
        {"trigger collider disabled", [](GameObject* s, GameObject*) { ColliderOf(s)->set_enabled(false); },
         [](GameObject* s, GameObject*) { ColliderOf(s)->set_enabled(true); }},
        {"solid collider disabled", [](GameObject*, GameObject* w) { ColliderOf(w)->set_enabled(false); },
         [](GameObject*, GameObject* w) { ColliderOf(w)->set_enabled(true); }},
        {"trigger's object deactivated", [](GameObject* s, GameObject*) { s->SetActive(false); },
         [](GameObject* s, GameObject*) { s->SetActive(true); }},
        {"solid's parent deactivated", [](GameObject*, GameObject* w) { w->parent()->SetActive(false); },
         [](GameObject*, GameObject* w) { w->parent()->SetActive(true); }},
        {"trigger's object destroyed", [](GameObject* s, GameObject*) { Object::Destroy(s); }, nullptr},
        {"solid collider destroyed", [](GameObject*, GameObject* w) { Object::Destroy(ColliderOf(w)); },
         nullptr},
    };
    for (const EndCase& test : cases) {
        SCOPED_TRACE(test.label);
        GameObject* room = GameObject::Create("Room");
        GameObject* holder = GameObject::Create("Holder", room->transform());
        GameObject* wall = Box("Wall", {0, 0}, {1, 1}, false, holder->transform());
        GameObject* shot = Box("Shot", {0.2f, 0}, {0.5f, 0.5f}, true, room->transform());
        world.Step();
        ASSERT_EQ(journal.size(), 2u);
        journal.clear();

        test.end(shot, wall);
        // At once, with both sides told and the other collider still there to name.
        EXPECT_THAT(journal, ElementsAre("Wall.Exit(Shot)", "Shot.Exit(Wall)"));
        world.Step(2);
        EXPECT_EQ(journal.size(), 2u);  // nothing more: no second exit, no entry while it is away

        if (test.undo) {
            journal.clear();
            test.undo(shot, wall);
            world.Step();
            EXPECT_THAT(journal, ElementsAre("Wall.Enter(Shot)", "Shot.Enter(Wall)"));
        }
        Object::Destroy(room);
        world.Step();
        journal.clear();
    }
}

TEST_F(TriggerContact, ShotHidingItselfOnAHitEndsItsOtherPendingEntries) {
    // The shot is made first, so its handler is called first for each of its contacts.
    GameObject* shot = Box("Shot", {0, 0}, {0.5f, 0.5f}, true);
    Box("EnemyA", {0.2f, 0}, {0.5f, 0.5f}, false);
    Box("EnemyB", {-0.2f, 0}, {0.5f, 0.5f}, false);
    shot->GetComponent<TriggerLog>()->onEnter = [](TriggerLog& self, Collider2D&) {
        self.gameObject()->SetActive(false);
    };
    world.Step();
    // The first hit hides the shot: that contact's exit reaches the one handler told of it, the
    // enemy never hears of it, and the contact with the second enemy ends before anyone was told.
    EXPECT_THAT(journal, ElementsAre("Shot.Enter(EnemyA)", "Shot.Exit(EnemyA)"));
    world.Step(2);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TriggerContact, DestroyingTheOtherObjectInACallbackIsSafe) {
    GameObject* bomb = Box("Bomb", {0, 0}, {0.5f, 0.5f}, true);
    Box("Enemy", {0.2f, 0}, {0.5f, 0.5f}, false);
    GameObject* bystander = Box("Bystander", {0, 0.3f}, {0.5f, 0.5f}, false);
    bomb->GetComponent<TriggerLog>()->onEnter = [](TriggerLog&, Collider2D& other) {
        if (other.gameObject()->name() == "Enemy") Object::Destroy(other.gameObject());
    };
    bomb->AddComponent<Thrower>();  // a faulty handler on the same object does not stop the others
    world.Step();
    // The enemy is gone before its own entry call: it hears neither entry nor exit, the bomb both.
    EXPECT_THAT(journal, ElementsAre("Bomb.Enter(Enemy)", "Bomb.Exit(Enemy)", "Bomb.Enter(Bystander)",
                                     "Bystander.Enter(Bomb)"));
    EXPECT_TRUE(world.log().Contains("exception in Bomb/Thrower.OnTriggerEnter2D: boom", LogLevel::Error));

    // Frames after the enemy's memory is freed: the contact list holds nothing of it.
    journal.clear();
    world.Step(2);
    bystander->transform()->set_position({5, 0, 0});
    world.Step();
    EXPECT_THAT(journal, ElementsAre("Bomb.Exit(Bystander)", "Bystander.Exit(Bomb)"));
}

TEST_F(TriggerContact, CopiesOfATriggerTemplateReportTheirOwnContacts) {
    Box("Wall", {0, 0}, {1, 1}, false);
    GameObject* original = Box("Shot", {0, 0}, {0.5f, 0.5f}, true);
    GameObject* copy = GameObject::Instantiate(*original, Vec3{5, 0, 0}, Quat::Identity());
    world.Step();
    EXPECT_THAT(journal, ElementsAre("Wall.Enter(Shot)", "Shot.Enter(Wall)"));

    journal.clear();
    copy->transform()->set_position({0.3f, 0, 0});
    Object::Destroy(original);
    world.Step();
    EXPECT_THAT(journal, ElementsAre("Wall.Exit(Shot)", "Shot.Exit(Wall)", "Wall.Enter(Shot(Clone))",
                                     "Shot(Clone).Enter(Wall)"));
}

TEST(TriggerContactTeardown, EngineShutdownEndsLiveContactsSafely) {
    Journal journal;
    {
        World world;
        for (const char* name : {"A", "B"}) {
            GameObject* object = GameObject::Create(name);
            object->AddComponent<TriggerLog>(&journal);
            object->AddComponent<BoxCollider2D>()->set_isTrigger(true);
        }
        world.Step();
        journal.clear();
    }
    EXPECT_THAT(journal, ElementsAre("A.Exit(B)", "B.Exit(A)"));
}

}  // namespace
}  // namespace engine::testing
