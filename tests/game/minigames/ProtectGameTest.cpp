// The protect game through its launcher and real contacts and taps: one launch every 0.4 s out of
// fifteen reused objects, from the point or a random x on its line; all of them speed up every
// 2 s (3, 3.6, 4.32, 5.184); a tap destroys 0.15 s later; a plain object reaching the target sets
// "IsLose", starts "lose" and clears the screen, a bomb does nothing; the variant stops being
// tappable in its zone and loses 3.03 s after the contact; GameOver stops cleanly; a template
// without a piece is logged and idle.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/flow/Flowchart.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Camera.h"
#include "game/minigames/protect/BaoHuGameComponet.h"
#include "game/minigames/protect/Brid_Bullet.h"
#include "game/minigames/protect/Gq_Bullet.h"
#include "tests/game/minigames/MiniGameWorld.h"

namespace {

using engine::testing::Mark;
using minigame_test::MiniGameWorld;
using Marks = std::vector<std::string>;

// Mark::Seen() is compared whole in this group and no expectation names "fsHide", so a comparison
// also fails if that block runs.
const char* kOutcomes = R"("variables": [{"key": "IsLose", "type": "boolean", "value": false}],
  "blocks": [
    {"name": "lose", "commands": [{"type": "Mark", "mark": "lose"}]},
    {"name": "Bn36_fsHide", "commands": [{"type": "Mark", "mark": "fsHide"}]}])";

// A launcher at (0, 4) over a target tagged "Enemy" at `targetY`; `object` is the template's
// component type and its extra fields.
std::string Launcher(const std::string& fields, const std::string& object = R"("type": "Brid_Bullet")",
                     float targetY = -100, const std::string& zones = "") {
    // `fields` and `zones` must begin with a comma, since they continue a list; `object` must not,
    // as it opens a component. A field given again in `fields` replaces the earlier one. The
    // target's default height of -100 lies far below anything an object falls to in these tests,
    // so the launching tests cannot lose by accident.
    return R"({"name": "Launcher", "components": [{"type": "BaoHuGameComponet", "Flowchart": "@Logic:Flowchart",
                "ZiDan_Go": "@Launcher/Object", "ShootPoint": "@Launcher/Point:Transform",
                "BulletAC": "audio:Audios/tone", "ZidanSprite": "sprite:Atlas/Items#key",
                "ZhaDanSprite": "sprite:Atlas/Items#coin", "shootPointXMin": -2, "shootPointXMax": 2)" +
           fields + R"(}],
             "children": [
               {"name": "Point", "transform": {"position": [0.5, 4, 0]}},
               {"name": "Object", "active": false, "components": [{"type": "SpriteRenderer"},
                  {"type": "BoxCollider2D", "size": [0.6, 0.6], "isTrigger": true}, {)" +
           object + R"(}], "children": [{"name": "Effect", "active": false}]}]},
           {"name": "Target", "tag": "Enemy", "transform": {"position": [0.5, )" +
           std::to_string(targetY) +
           R"(, 0]}, "components": [{"type": "BoxCollider2D", "size": [4, 0.5]}]})" + zones;
}

struct Game {
    explicit Game(const std::string& fields = "", const std::string& object = R"("type": "Brid_Bullet")",
                  float targetY = -100, const std::string& zones = "")
        : world(kOutcomes, Launcher(fields, object, targetY, zones)) {
        world.Step();
        launcher = engine::GameObject::Find("Launcher")->GetComponent<BaoHuGameComponet>();
    }
    engine::GameObject* Slot(int i) const { return launcher->ziDanArry[static_cast<size_t>(i)].get(); }
    Brid_Bullet* Object(int i) const { return Slot(i)->GetComponent<Brid_Bullet>(); }
    // Counts over the pool itself: the copies share one name, and a lookup does not find hidden
    // ones.
    int Shown() const {
        int n = 0;
        for (const auto& o : launcher->ziDanArry) n += o->activeSelf() ? 1 : 0;
        return n;
    }
    MiniGameWorld world;
    BaoHuGameComponet* launcher = nullptr;
};

TEST(ProtectGame, OneLaunchEveryFourTenthsFromThePointAndTheFifteenSlotsComeRoundAgain) {
    Game game;
    game.world.StepSeconds(1);
    EXPECT_EQ(game.Shown(), 0);  // idle until started
    game.launcher->StartGame();
    game.world.Step();
    EXPECT_EQ(game.Shown(), 1);  // the timer has long run out: at once
    EXPECT_NEAR(game.Object(0)->transform()->position().x, 0.5f, 1e-5f);
    game.world.StepSeconds(0.35);
    EXPECT_EQ(game.Shown(), 1);
    game.world.StepSeconds(0.1);
    EXPECT_EQ(game.Shown(), 2);
    // The launches come at 0, 0.4, 0.8 s and so on, the fifteenth at 5.6 s. About 5.65 s have
    // passed after this step, so the sixteenth, due at 6.0 s, has not yet reused slot 0, and the
    // index has just wrapped from 14 to 0.
    game.world.StepSeconds(0.4 * 13);
    EXPECT_EQ(game.Shown(), 15);
    EXPECT_EQ(game.launcher->currZiDanIndex, 0);
    EXPECT_EQ(engine::GameObject::Find("Launcher")->transform()->childCount(), 2 + 15);
    EXPECT_EQ(game.world.audio().plays().size(), 15u);
}

TEST(ProtectGame, RandomLaunchesStayOnTheLineWithinTheBoundsAndFollowTheSeed) {
    auto launches = [](uint64_t seed) {
        Game game(R"(, "IsRandomPoint": true)");
        // Seeded after start-up and before the first launch, so nothing drawn while the world
        // loads can shift the sequence.
        engine::Random::InitState(seed);
        game.launcher->StartGame();
        std::vector<float> xs;
        for (int i = 0; i < 10; ++i) {
            game.world.StepSeconds(0.4);
            // Where slot i appeared: it has fallen since, straight down.
            xs.push_back(game.Object(i)->transform()->position().x);
        }
        return xs;
    };
    const std::vector<float> first = launches(7);
    std::set<float> distinct(first.begin(), first.end());
    // More than five different values out of ten rule out a fixed point without demanding that no
    // two draws coincide.
    EXPECT_GT(distinct.size(), 5u);
    for (float x : first) {
        EXPECT_GE(x, -2);
        EXPECT_LE(x, 2);
    }
    EXPECT_EQ(launches(7), first);
}

TEST(ProtectGame, EverythingInThePoolSpeedsUpEveryTwoSecondsWhileLaunching) {
    Game game;
    game.world.StepSeconds(2.5);  // the first speed-up is due, but waits for the first launching frame
    for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(game.Object(i)->Speed, 3);
    game.launcher->StartGame();
    game.world.Step();
    // Each value is the one before times 1.2, starting from 3. The first is checked without a
    // further wait: the 2.5 s spent idle bring a single speed-up, not a backlog. All fifteen slots
    // are compared, though at first only one of them is in the air.
    const float expected[] = {3.6f, 4.32f, 5.184f};
    for (int step = 0; step < 3; ++step) {
        if (step) game.world.StepSeconds(2.01);
        for (int i = 0; i < 15; ++i)
            EXPECT_NEAR(game.Object(i)->Speed, expected[step], 1e-4f) << step << "/" << i;
    }
}

TEST(ProtectGame, ATapDestroysAFifthOfASecondLaterAndTheObjectFallsMeanwhile) {
    Game game;
    // This test taps through the scene with TapObject, so it sets up a camera in front of the
    // launch area; the others in this group call OnTap() directly.
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->set_tag("MainCamera");
    eye->transform()->set_position({0, 0, -10});
    eye->AddComponent<engine::Camera>()->set_orthographicSize(6.67f);
    game.launcher->StartGame();
    game.world.StepSeconds(0.2);
    engine::GameObject* object = game.Slot(0);
    const float before = object->transform()->position().y;
    game.world.TapObject("Launcher/Object(Clone)");
    EXPECT_TRUE(engine::GameObject::Find("Launcher/Object(Clone)/Effect"));
    // The object must still be there after 0.1 s and gone after 0.2 s, so the delay may lie
    // anywhere between. The `object` pointer is kept because a lookup would not return it once
    // hidden.
    game.world.StepSeconds(0.1);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_LT(object->transform()->position().y, before);
    game.world.StepSeconds(0.1);
    EXPECT_FALSE(object->activeSelf());
}

TEST(ProtectGame, APlainObjectAtTheTargetLosesAndClearsTheScreenABombDoesNothing) {
    struct Case {
        const char* kind;
        Marks marks;
    };
    const Case cases[] = {{"ZiDan", {"lose"}}, {"ZhaDan", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The object's box (half height 0.3) meets the target's (half height 0.25) at y 2.55,
        // which is 1.45 units below the launch point, after about 0.48 s at speed 3. A second
        // object has left at 0.4 s by then, so clearing the screen has to cover more than the one
        // that touched.
        Game game(std::string(R"(, "currBulletType": ")") + c.kind + "\"", R"("type": "Brid_Bullet")", 2);
        game.launcher->StartGame();
        game.world.StepSeconds(1.5);
        EXPECT_EQ(Mark::Seen(), c.marks);
        const bool lost = !c.marks.empty();
        EXPECT_EQ(game.world.roots[0]->GetComponent<engine::Flowchart>()->GetBooleanVariable("IsLose"), lost);
        EXPECT_EQ(game.launcher->IsCanShoot, !lost);
        if (lost) {
            EXPECT_EQ(game.Shown(), 0);
            for (int i = 0; i < 15; ++i) EXPECT_FALSE(game.Object(i)->IsCanMove);
        }
    }
}

TEST(ProtectGame, GameOverStopsLaunchingAndHidesEverythingForGood) {
    Game game;
    game.launcher->StartGame();
    game.world.StepSeconds(1);
    game.launcher->GameOver();
    EXPECT_FALSE(game.launcher->IsCanShoot);
    EXPECT_EQ(game.Shown(), 0);
    const size_t sounds = game.world.audio().plays().size();
    game.world.StepSeconds(1);
    EXPECT_EQ(game.world.audio().plays().size(), sounds);
    // Started again, launched objects stay where they appear: nothing sets them moving again.
    game.launcher->StartGame();
    game.world.StepSeconds(0.5);
    // currZiDanIndex names the slot for the next launch, so the last one used is the slot before
    // it, or 14 once the index has wrapped to 0.
    engine::GameObject* relaunched =
        game.Slot(game.launcher->currZiDanIndex == 0 ? 14 : game.launcher->currZiDanIndex - 1);
    EXPECT_NEAR(relaunched->transform()->position().y, 4, 1e-5f);
    EXPECT_TRUE(Mark::Seen().empty());
}

// The variant flies to (0.5, -3) through a zone tagged "bn36_xp" onto the target at -3.
std::string VariantZone() {
    // The zone spans y 0.5 down to -2.5. An object of half height 0.3 enters it at about 0.8 and
    // meets the target's top, at -2.75, when its centre is at -2.45. There it still overlaps the
    // zone, so it cannot be tapped when the loss begins.
    return R"(, {"name": "Zone", "tag": "bn36_xp", "transform": {"position": [0.5, -1, 0]},
                 "components": [{"type": "BoxCollider2D", "size": [4, 3]}]})";
}

TEST(ProtectGame, TheVariantCannotBeTappedInItsZoneAndLosesThreeSecondsAfterReachingTheTarget) {
    Game game("", R"("type": "Gq_Bullet", "TriPos": [0.5, -3])", -3, VariantZone());
    game.launcher->StartGame();
    game.world.Step(2);
    auto* variant = dynamic_cast<Gq_Bullet*>(game.Object(0));
    ASSERT_NE(variant, nullptr);
    ASSERT_TRUE(variant->bn36_xp);
    double contact = -1;
    // The contact shows as launching stopped with one object left: the others are cleared at once,
    // while the variant itself stays until the loss. The time limit keeps a variant that misses
    // the target from hanging the test.
    while (engine::Time::time() < 5 && contact < 0) {
        game.world.Step();
        if (game.Shown() == 1 && !game.launcher->IsCanShoot) contact = engine::Time::time();
    }
    ASSERT_GE(contact, 0) << "the variant never reached the target";
    EXPECT_FALSE(variant->isCanClick);
    variant->OnTap();  // in the zone: nothing
    EXPECT_FALSE(engine::GameObject::Find("Launcher/Object(Clone)/Effect"));
    EXPECT_TRUE(MiniGameWorld::Covered());
    // The two checks, 2.9 s and 3.1 s after the contact, enclose the delay before "lose". Unlike a
    // plain object, the variant leaves "IsLose" false.
    game.world.StepSeconds(2.9);
    EXPECT_TRUE(Mark::Seen().empty());
    game.world.StepSeconds(0.2);
    EXPECT_EQ(Mark::Seen(), Marks{"lose"});
    EXPECT_FALSE(game.world.roots[0]->GetComponent<engine::Flowchart>()->GetBooleanVariable("IsLose"));
    EXPECT_EQ(game.Shown(), 0);
}

TEST(ProtectGame, ATappedVariantHasItsColliderOffWhileItBreaksUp) {
    Game game("", R"("type": "Gq_Bullet", "TriPos": [0.5, -3])", -3, VariantZone());
    game.launcher->StartGame();
    // After one frame the variant is still near y 4, above the zone, so the tap counts.
    game.world.Step();
    auto* box = game.Slot(0)->GetComponent<engine::BoxCollider2D>();
    game.Object(0)->OnTap();
    EXPECT_FALSE(box->enabled());
    game.world.StepSeconds(0.2);
    EXPECT_FALSE(game.Slot(0)->activeSelf());
    // The slot is reused, so its collider has to be back on for the next launch; otherwise that
    // object could neither be tapped nor touch the target.
    EXPECT_TRUE(box->enabled());
}

TEST(ProtectGame, ATemplateWithoutAPieceIsLoggedAndTheLauncherStaysIdle) {
    struct Case {
        const char* what;
        const char* fields;
        const char* logged;
    };
    const Case cases[] = {
        {"no template", R"(, "ZiDan_Go": null)", "an object template"},
        {"no launch point", R"(, "ShootPoint": null)", "a launch point"},
        {"no flowchart", R"(, "Flowchart": null)", "a flowchart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game(c.fields);
        EXPECT_FALSE(game.launcher->ready());
        EXPECT_TRUE(game.world.log().Contains("Launcher: the protect game lacks"));
        EXPECT_TRUE(game.world.log().Contains(c.logged));
        game.launcher->StartGame();
        game.world.StepSeconds(1);
        EXPECT_TRUE(game.launcher->ziDanArry.empty());
        EXPECT_TRUE(game.world.audio().plays().empty());
    }
}

}  // namespace
