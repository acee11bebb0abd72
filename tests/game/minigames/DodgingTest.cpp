// Obstacle dodging through its launcher and real contacts: fifteen obstacles drawn from the
// templates with the seed, one launch a second from the frame after StartGame; the launched
// obstacle is sped up once 5 s have passed and keeps the speed (1.5 × 1.15 × 1.15 after two);
// each kind starts and heads where it should; every touch of the player's object starts "lose"
// and hides that obstacle; StopBulletMove stops launches only; a template without a piece, or a
// flowchart without "lose", is logged once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/minigames/dodging/AvoidObstaclesComponet.h"
#include "game/minigames/dodging/ObstacleBase.h"
#include "game/minigames/dodging/Obstacle_Slant.h"
#include "tests/game/minigames/MiniGameWorld.h"

namespace {

using engine::testing::Mark;
using minigame_test::MiniGameWorld;
using Marks = std::vector<std::string>;

const char* kLose = R"("blocks": [{"name": "lose", "commands": [{"type": "Mark", "mark": "lose"}]}])";

// Templates of the given kinds; the launch point at (0, 5) and the player's object at `player`.
std::string Launcher(const std::vector<std::string>& kinds, const std::string& fields = "",
                     float playerY = -50) {
    std::string templates, children;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const std::string name = "T" + std::to_string(i);
        templates += std::string(i ? ", " : "") + "\"@Launcher/" + name + "\"";
        children += R"(, {"name": ")" + name + R"(", "active": false, "components": [
            {"type": "BoxCollider2D", "size": [0.5, 0.5], "isTrigger": true},
            {"type": ")" +
                    kinds[i] + R"(", "shootPointXMin": -3, "shootPointXMax": 3)" +
                    (kinds[i] == "Obstacle_Vertical" ? "" : R"(, "shootPointYMin": 1, "shootPointYMax": 2)") +
                    "}]}";
    }
    return R"({"name": "Launcher", "components": [{"type": "AvoidObstaclesComponet", "Flowchart": "@Logic:Flowchart",
                "ShootPoint": "@Launcher/Point:Transform", "ObstacleArry_PreGo": [)" +
           templates + "]" + fields + R"(}],
             "children": [{"name": "Point", "transform": {"position": [0, 5, 0]}})" +
           children + R"(]},
           {"name": "Player", "tag": "Player", "transform": {"position": [0, )" +
           std::to_string(playerY) + R"(, 0]}, "components": [{"type": "BoxCollider2D", "size": [8, 1]}]})";
}

struct Game {
    explicit Game(const std::vector<std::string>& kinds, const std::string& fields = "", float playerY = -50,
                  const char* blocks = kLose, uint64_t seed = 1)
        : world(blocks, Launcher(kinds, fields, playerY)) {
        engine::Random::InitState(seed);  // the pool is drawn when the launcher starts
        world.Step();
        launcher = engine::GameObject::Find("Launcher")->GetComponent<AvoidObstaclesComponet>();
    }
    ObstacleBase* Slot(int i) const { return launcher->mObstaclesArry[static_cast<size_t>(i)].get(); }
    int Shown() const {
        int n = 0;
        for (const auto& o : launcher->mObstaclesArry) n += o->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    MiniGameWorld world;
    AvoidObstaclesComponet* launcher = nullptr;
};

TEST(Dodging, ThePoolOfFifteenIsDrawnFromTheTemplatesWithTheSeed) {
    auto kinds = [](uint64_t seed) {
        Game game({"Obstacle_Vertical", "Obstacle_Horizontal", "Obstacle_Slant"}, "", -50, kLose, seed);
        std::string drawn;
        for (const auto& o : game.launcher->mObstaclesArry) drawn += o->TypeName().substr(9, 1);
        EXPECT_EQ(game.launcher->mObstaclesArry.size(), 15u);
        EXPECT_EQ(engine::GameObject::Find("Launcher")->transform()->childCount(), 4 + 15);
        return drawn;
    };
    const std::string first = kinds(3);
    EXPECT_NE(first.find('V'), std::string::npos);
    EXPECT_NE(first.find('H'), std::string::npos);
    EXPECT_NE(first.find('S'), std::string::npos);
    EXPECT_EQ(kinds(3), first);
}

TEST(Dodging, OneLaunchASecondFromTheFrameAfterStartAndTheSlotsComeRoundAgain) {
    Game game({"Obstacle_Vertical"});
    game.world.StepSeconds(2);
    EXPECT_EQ(game.Shown(), 0);
    game.launcher->StartGame();
    game.world.Step();
    EXPECT_EQ(game.Shown(), 1);
    game.world.StepSeconds(0.9);
    EXPECT_EQ(game.Shown(), 1);
    game.world.StepSeconds(13.6);
    EXPECT_EQ(game.Shown(), 15);
    EXPECT_EQ(game.launcher->mCurrObIndex, 0);
    EXPECT_LT(game.Slot(0)->transform()->position().y, -15);
    // The sixteenth launch takes slot 0 back to the top.
    game.world.StepSeconds(1);
    EXPECT_GT(game.Slot(0)->transform()->position().y, 4);
}

TEST(Dodging, OnlyTheLaunchedObstacleIsSpedUpAndItKeepsItsSpeed) {
    // One slot in the pool's turn every 15 s: slot 0 goes at 0 s, 15 s and 30 s.
    Game game({"Obstacle_Vertical"});
    game.launcher->StartGame();
    game.world.StepSeconds(5.5);
    // The first launch at least 5 s after the start (slot 5) got the speed-up; none before it.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(game.Slot(i)->Speed, 1.5f) << i;
    EXPECT_NEAR(game.Slot(5)->Speed, 1.725f, 1e-5f);
    game.world.StepSeconds(10.5);  // slots 10 and (at 15 s) 0 are the next two due
    EXPECT_NEAR(game.Slot(10)->Speed, 1.725f, 1e-5f);
    EXPECT_NEAR(game.Slot(0)->Speed, 1.725f, 1e-5f);
    game.world.StepSeconds(15);  // ... and at 30 s slot 0 again
    EXPECT_NEAR(game.Slot(0)->Speed, 1.5f * 1.15f * 1.15f, 1e-4f);
    EXPECT_FLOAT_EQ(game.Slot(1)->Speed, 1.5f);
}

TEST(Dodging, EachKindStartsOnItsSideAndHeadsAwayFromIt) {
    for (const char* kind : {"Obstacle_Vertical", "Obstacle_Horizontal", "Obstacle_Slant"}) {
        SCOPED_TRACE(kind);
        Game game({kind});
        for (int i = 0; i < 15; ++i) {
            ObstacleBase* o = game.Slot(i);
            o->SetShootPointAndDiretion();
            const engine::Vec3 at = o->transform()->position();
            const engine::Vec3 way = o->ShootDiretion;
            if (std::string(kind) == "Obstacle_Vertical") {
                EXPECT_GE(at.x, -3);
                EXPECT_LE(at.x, 3);
                EXPECT_FLOAT_EQ(at.y, 5);
                EXPECT_EQ(way.x, 0);
                EXPECT_EQ(way.y, -1);
                continue;
            }
            EXPECT_EQ(std::fabs(at.x), 3);
            EXPECT_GE(at.y, 1);
            EXPECT_LE(at.y, 2);
            EXPECT_EQ(way.x, at.x < 0 ? 1 : -1);  // away from the side it came from
            EXPECT_EQ(way.y, std::string(kind) == "Obstacle_Slant" ? -1 : -0.4f);
            const float turn = o->transform()->localEulerAngles().y;
            EXPECT_NEAR(turn, std::string(kind) == "Obstacle_Slant" && at.x < 0 ? 180 : 0, 1e-3f);
        }
    }
}

TEST(Dodging, EveryTouchLosesAgainAndHidesThatObstacleAndTheStopEndsLaunchesOnly) {
    Game game({"Obstacle_Vertical"}, "", 3.5f);
    game.launcher->StartGame();
    game.world.StepSeconds(3.2);
    EXPECT_EQ(Mark::Seen(), (Marks{"lose", "lose", "lose"}));
    EXPECT_FALSE(game.Slot(0)->gameObject()->activeSelf());
    EXPECT_TRUE(game.launcher->isCanShoot);  // a loss does not stop it: the level does
    game.launcher->StopLaunching();
    const int shown = game.Shown();
    const float y = game.Slot(3)->transform()->position().y;
    game.world.StepSeconds(0.3);
    EXPECT_EQ(game.Shown(), shown);
    EXPECT_LT(game.Slot(3)->transform()->position().y, y);  // already on its way: keeps going
}

TEST(Dodging, ATemplateWithoutAPieceOrAFlowchartWithoutLoseIsLoggedOnce) {
    struct Case {
        const char* what;
        std::vector<std::string> kinds;
        const char* fields;
        const char* logged;
    };
    const Case cases[] = {
        {"no templates", {}, "", "obstacle templates"},
        {"a template without an obstacle", {"SpriteRenderer"}, "", "obstacle templates"},
        {"no launch point", {"Obstacle_Vertical"}, R"(, "ShootPoint": null)", "a launch point"},
        {"no flowchart", {"Obstacle_Vertical"}, R"(, "Flowchart": null)", "a flowchart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game(c.kinds, c.fields, 3.5f);
        EXPECT_FALSE(game.launcher->ready());
        EXPECT_TRUE(game.world.log().Contains("Launcher: the dodging game lacks"));
        EXPECT_TRUE(game.world.log().Contains(c.logged));
        game.launcher->StartGame();
        game.world.StepSeconds(2);
        EXPECT_TRUE(game.launcher->mObstaclesArry.empty());
    }
    Game game({"Obstacle_Vertical"}, "", 3.5f, R"("blocks": [])");
    game.launcher->StartGame();
    game.world.StepSeconds(3.2);
    EXPECT_EQ(game.world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(game.world.log().Contains("Launcher: flowchart 'Logic' has no block \"lose\""));
    EXPECT_FALSE(game.launcher->isCanShoot);
}

}  // namespace
