// CircleMove frame by frame: the target put on the circle at the current angle, the angle then
// grown by the per-frame speed plus a jitter of 0 to 2; the orbit switched by the variable behind
// isCanMove whether or not the block has reached the command; the centre following its object;
// entering refreshing the centre; and no motion once the centre or the target is gone.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/commands/CircleMove.h"
#include "tests/engine/flow/FlowWorld.h"
#include "tests/support/Expect.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::testing::FlowWorld;
using engine::testing::Mark;
using Marks = std::vector<std::string>;

using engine::testing::ExpectNear;

// Planet (at depth 5) orbits Sun (10, 0, 0) about the point 1 above it at radius 2, starting at
// 90 degrees, 2 degrees a frame, while the flowchart's boolean Moving is true.
class CircleMoveTest : public ::testing::Test {
protected:
    CircleMoveTest() {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
    }

    void Make(bool moving) {
        world.reset();  // one engine at a time
        world = std::make_unique<FlowWorld>(
            std::string(R"("variables": [{"key": "Moving", "type": "boolean", "value": )") +
                (moving ? "true" : "false") + R"(}],
               "blocks": [{"name": "Main", "commands": [
                   {"type": "CircleMove", "TargetTransform": "@Planet:Transform", "CenterGO": "@Sun:Transform",
                    "CenterOffset": [0, 1, 0], "R": 2, "Speed": 2, "angle": 90, "isCanMove": {"variable": "Moving"}},
                   {"type": "Mark", "mark": "after"}]}])",
            R"({"name": "Sun", "transform": {"position": [10, 0, 0]}},
               {"name": "Planet", "transform": {"position": [0, 0, 5]}})");
        orbit = dynamic_cast<CircleMove*>(world->flowchart->FindBlock("Main")->CommandAt(0));
        ASSERT_NE(orbit, nullptr);
    }
    static engine::Transform* Planet() { return GameObject::Find("Planet")->transform(); }
    static engine::Transform* Sun() { return GameObject::Find("Sun")->transform(); }
    // Where the planet belongs for an angle in degrees about the current centre.
    Vec3 OnCircle(float degrees) const {
        float a = degrees * std::numbers::pi_v<float> / 180.0f;
        return {orbit->center.x + 2 * std::cos(a), orbit->center.y + 2 * std::sin(a), 5};
    }

    std::unique_ptr<FlowWorld> world;
    CircleMove* orbit = nullptr;
};

TEST_F(CircleMoveTest, OrbitsEveryFrameAndAdvancesTwoToFourDegreesAFrame) {
    Make(true);
    engine::Random::InitState(3);
    std::set<int> steps;
    for (int frame = 0; frame < 60; ++frame) {
        float before = orbit->angle;
        world->Step();
        // The block was never started: the orbit runs on its own.
        ExpectNear(orbit->center, {10, 1, 0});
        ExpectNear(Planet()->position(), OnCircle(before));
        float step = orbit->angle - before;
        EXPECT_EQ(step, std::round(step));
        steps.insert(static_cast<int>(step));
    }
    EXPECT_EQ(steps, (std::set<int>{2, 3, 4}));
    EXPECT_TRUE(Mark::Seen().empty());
}

TEST_F(CircleMoveTest, IsCanMoveSwitchesTheOrbitThroughItsVariable) {
    Make(false);
    world->Step(5);
    ExpectNear(Planet()->position(), {0, 0, 5});
    EXPECT_EQ(orbit->angle, 90);

    world->flowchart->SetBooleanVariable("Moving", true);
    world->Step();
    ExpectNear(Planet()->position(), OnCircle(90));  // straight above the centre
    ExpectNear(Planet()->position(), {10, 3, 5});
    float angle = orbit->angle;

    world->flowchart->SetBooleanVariable("Moving", false);
    world->Step(5);
    EXPECT_EQ(orbit->angle, angle);  // the angle waits where it was
    ExpectNear(Planet()->position(), {10, 3, 5});

    // A disabled component does not orbit either.
    world->flowchart->SetBooleanVariable("Moving", true);
    orbit->set_enabled(false);
    world->Step(5);
    EXPECT_EQ(orbit->angle, angle);
}

TEST_F(CircleMoveTest, TheCentreFollowsItsObjectAndEnteringRefreshesIt) {
    Make(false);
    Sun()->set_position({-4, 2, 7});
    world->flowchart->ExecuteBlock("Main");
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    ExpectNear(orbit->center, {-4, 3, 7});
    ExpectNear(Planet()->position(), {0, 0, 5});  // entering moves nothing

    world->flowchart->SetBooleanVariable("Moving", true);
    Sun()->set_position({0, 0, 0});
    world->Step();
    ExpectNear(orbit->center, {0, 1, 0});
    ExpectNear(Planet()->position(), {0, 3, 5});  // the planet keeps its own depth
}

TEST_F(CircleMoveTest, NothingMovesOnceTheCentreOrTheTargetIsGone) {
    Make(true);
    world->Step();
    Vec3 centre = orbit->center;
    engine::Object::Destroy(GameObject::Find("Sun"));
    world->Step();
    Vec3 parked = Planet()->position();
    float angle = orbit->angle;
    world->Step(5);
    ExpectNear(Planet()->position(), parked);
    EXPECT_EQ(orbit->angle, angle);
    // Entering without a centre keeps the last one and goes on.
    world->flowchart->ExecuteBlock("Main");
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    ExpectNear(orbit->center, centre);

    Make(true);
    engine::Object::Destroy(GameObject::Find("Planet"));
    world->Step(3);
    EXPECT_EQ(orbit->angle, 90);
    EXPECT_EQ(world->log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
