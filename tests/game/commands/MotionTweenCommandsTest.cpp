// The game's tween commands in a running flowchart: where MoveToByCustom, MoveToBySpeed (to a point,
// a marker or along a named path), RotateBy, RandomMove and ColorToByCustom take their target and
// how long they hold their block; a missing target, an unknown path and a speed of 0 or less; the
// tween names; and the editor texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/GameTypes.h"
#include "tests/engine/flow/FlowWorld.h"
#include "tests/support/Expect.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vec3;
using engine::testing::FlowWorld;
using engine::testing::Mark;
using Marks = std::vector<std::string>;

using engine::testing::ExpectNear;

// Each test describes a small scene in JSON, starts the block "Main" and then advances time in
// chosen amounts. The Mark command placed behind the tween is the probe: while Mark::Seen() is
// empty the tween still holds the block, and once it equals "after" the block has gone on. Most
// tests loop over a table of cases and build a new world for each one, so no tween or mark is
// meant to carry over between cases.
class MotionTweens : public ::testing::Test {
protected:
    // The scenes name commands and components by strings such as "MoveToByCustom" or "TweenPath",
    // so both sets of types are registered before a world is built. gtest constructs a new fixture
    // for each test, so these calls are repeated within one process.
    MotionTweens() {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
    }

    // A flowchart whose block "Main" runs `command` (its JSON object) and then the mark "after",
    // next to `objects`; one frame runs before the block starts.
    std::unique_ptr<FlowWorld> Run(const std::string& command, const std::string& objects,
                                   const std::string& variables = "") {
        // The text is a list of JSON members without enclosing braces. With no variables the whole
        // "variables" member is dropped along with its trailing comma, which leaves just the
        // "blocks" member.
        auto world = std::make_unique<FlowWorld>(
            (variables.empty() ? std::string() : R"("variables": [)" + variables + "], ") +
                R"("blocks": [{"name": "Main", "commands": [)" + command +
                R"(, {"type": "Mark", "mark": "after"}]}])",
            objects);
        // This frame passes before the block starts, so the times the tests step afterwards count
        // from the start of the command.
        world->Step();
        // The block runs inside this call until a command makes it wait. A command that finishes
        // at once has therefore already let the mark be recorded when Run returns, which the
        // atOnce cases further down rely on.
        world->flowchart->ExecuteBlock("Main");
        // The caller owns the world and has to keep it alive while it uses objects found in it.
        // The loops hold it in a variable of the loop body, so one world is destroyed before the
        // next is built.
        return world;
    }
    // Gives the world position, so a Box at local (1, 5, 3) under Stand at (10, 0, 0) reads as
    // (11, 5, 3). The name has to exist, as the result of Find is used without a check.
    static Vec3 PositionOf(const char* name) { return GameObject::Find(name)->transform()->position(); }
};

// A 0 in X or Y means "leave this coordinate as it is", not "go to 0". Coordinates are local
// unless isLocal is false: X 4 under Stand ends at world x 14, but at 4 with isLocal false, while
// the Y of 0 keeps the height of 5 in both.
TEST_F(MotionTweens, MoveToByCustomKeepsEachCoordinateGivenAsZero) {
    struct Case {
        const char* name;
        const char* fields;
        Vec3 rootEnd;      // Box at world (1, 5, 3) at the root
        Vec3 parentedEnd;  // Box at local (1, 5, 3) under Stand at (10, 0, 0)
    };
    const Case cases[] = {
        {"only y", R"("X": 0, "Y": 2)", {1, 2, 3}, {11, 2, 3}},
        {"only x", R"("X": 4, "Y": 0)", {4, 5, 3}, {14, 5, 3}},
        {"both", R"("X": 4, "Y": 2)", {4, 2, 3}, {14, 2, 3}},
        {"neither", R"("X": 0, "Y": 0)", {1, 5, 3}, {11, 5, 3}},
        {"world coordinates", R"("X": 4, "Y": 0, "isLocal": false)", {4, 5, 3}, {4, 5, 3}},
        {"y from a variable", R"("X": 0, "Y": {"variable": "Height"})", {1, -1.5f, 3}, {11, -1.5f, 3}},
    };
    // Each case runs at the root and under a parent, because local and world coordinates differ
    // only in the second arrangement.
    for (bool underParent : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (underParent ? " under a parent" : ""));
            const char* objects = underParent ? R"({"name": "Stand", "transform": {"position": [10, 0, 0]},
                    "children": [{"name": "Box", "transform": {"position": [1, 5, 3]}}]})"
                                              : R"({"name": "Box", "transform": {"position": [1, 5, 3]}})";
            // Height is declared for every case, though just the last one reads it.
            auto world = Run(
                std::string(R"({"type": "MoveToByCustom", "TargetObjectByName": "Box", )") + c.fields + "}",
                objects, R"({"key": "Height", "type": "float", "value": -1.5})");
            // Read before any time passes on the tween, so this is the true starting point. The
            // exact comparisons of end with start below work because these small values have exact
            // float forms.
            Vec3 start = PositionOf("Box");
            Vec3 end = underParent ? c.parentedEnd : c.rootEnd;
            world->StepSeconds(0.5);
            EXPECT_TRUE(Mark::Seen().empty());  // one second by default, the block waits
            // A kept coordinate stays put all the way (no sideways drift under the parent).
            if (end.x == start.x) {
                EXPECT_FLOAT_EQ(PositionOf("Box").x, start.x);
            }
            if (end.y == start.y) {
                EXPECT_FLOAT_EQ(PositionOf("Box").y, start.y);
            }
            EXPECT_FLOAT_EQ(PositionOf("Box").z, 3);
            // This brings the total to 1.05 seconds, a little past the one-second end, so that the
            // frame finishing the tween is included.
            world->StepSeconds(0.55);
            EXPECT_EQ(Mark::Seen(), Marks{"after"});
            ExpectNear(PositionOf("Box"), end);
        }
    }
}

TEST_F(MotionTweens, MoveToByCustomTakesItsDurationInSecondsWhateverDurationEnumSays) {
    auto world = Run(R"({"type": "MoveToByCustom", "TargetObjectByName": "Box", "X": 4, "_duration": 2,
                         "durationEnum": "SPEED"})",
                     R"({"name": "Box"})");
    // The checks at 1.9 and 2.05 seconds bracket the end of a two-second move.
    world->StepSeconds(1.9);
    EXPECT_TRUE(Mark::Seen().empty());
    world->StepSeconds(0.15);
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    EXPECT_FLOAT_EQ(PositionOf("Box").x, 4);
}

// The time of the move is its distance divided by _spped. The world point shows it: Box starts at
// world x 10 and goes to 4, so 6 units at 2 per second take 3 seconds, whereas the same numbers
// read as a local point are 4 units and take 2.
TEST_F(MotionTweens, MoveToBySpeedReachesItsPointAtItsSpeed) {
    struct Case {
        const char* name;
        const char* fields;
        double seconds;  // the time the move takes
        Vec3 worldEnd;
    };
    // Box sits at local (0, 0, 0) under Stand at (10, 0, 0); the marker Flag is at world (4, 3, 0)
    // under Pole at (2, 3, 0).
    const Case cases[] = {
        // A local position of 4 units away at 2 units per second.
        {"local point", R"("_toPosition": [4, 0, 0], "_spped": 2)", 2, {14, 0, 0}},
        {"world point", R"("_toPosition": [4, 0, 0], "_spped": 2, "isLocal": false)", 3, {4, 0, 0}},
        // The marker wins over the point, and the target arrives where the marker is in either
        // space; (−6, 3) from Box is about 6.7 units.
        {"marker, local move",
         R"("_toTransform": "@Pole/Flag:Transform", "_toPosition": [9, 9, 9], "_spped": 6.7082)",
         1,
         {4, 3, 0}},
        {"marker, world move",
         R"("_toTransform": "@Pole/Flag:Transform", "_spped": 6.7082, "isLocal": false)",
         1,
         {4, 3, 0}},
        {"point from a variable",
         R"("_toPosition": {"variable": "Goal"}, "_spped": {"variable": "Fast"})",
         0.5,
         {10, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stand, Pole and both variables are present in every case, so the fields of the case
        // alone decide where the target comes from. The Goal of (0, 5, 0) is a local point: 5
        // units at 10 per second take half a second and end at world (10, 5, 0).
        auto world =
            Run(std::string(R"({"type": "MoveToBySpeed", "_targetObject": "@Stand/Box", )") + c.fields + "}",
                R"({"name": "Stand", "transform": {"position": [10, 0, 0]}, "children": [{"name": "Box"}]},
                            {"name": "Pole", "transform": {"position": [2, 3, 0]},
                             "children": [{"name": "Flag", "transform": {"position": [2, 0, 0]}}]})",
                R"({"key": "Goal", "type": "vector3", "value": [0, 5, 0]},
                            {"key": "Fast", "type": "float", "value": 10})");
        // The block must still wait 0.1 seconds before the computed time and be released by 0.05
        // seconds after it, so a wrong distance or speed shows up as a wrong time.
        world->StepSeconds(c.seconds - 0.1);
        EXPECT_TRUE(Mark::Seen().empty());
        world->StepSeconds(0.15);
        EXPECT_EQ(Mark::Seen(), Marks{"after"});
        ExpectNear(PositionOf("Box"), c.worldEnd, 1e-3f);
    }
}

// The speed applies to the length of the whole path, including the leg from the target's start to
// the first point. Reversed, that is 7.2111 + 6 = 13.2111 units, which at 6.60555 per second again
// makes two seconds, so all cases share the same time checks.
TEST_F(MotionTweens, MoveToBySpeedFollowsANamedPathEitherWay) {
    struct Case {
        const char* name;
        const char* fields;
        // Forwards, 5 units have been covered after one second: 4 up to the corner and 1 along,
        // giving (1, 4). The backwards cases are still on their slanted first leg then, and leave
        // this empty to skip the check.
        std::optional<Vec3> afterOneSecond;
        Vec3 end;
    };
    // The path Fly: (0, 4) then (6, 4), world points; Bird starts at the world origin. Forwards
    // that is 4 + 6 units, at 5 per second two seconds.
    const Case cases[] = {
        {"forwards", R"("PathName": "Fly", "_spped": 5)", Vec3{1, 4, 0}, {6, 4, 0}},
        // Backwards: first to (6, 4), 7.2111 units away, then 6 units back to (0, 4).
        {"backwards",
         R"("PathName": "Fly", "GetPathReversed": true, "_spped": 6.60555)",
         std::nullopt,
         {0, 4, 0}},
        {"backwards by variable",
         R"("PathName": "Fly", "GetPathReversed": {"variable": "Back"}, "_spped": 6.60555)",
         std::nullopt,
         {0, 4, 0}},
    };
    for (bool underParent : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (underParent ? " under a parent" : ""));
            // Nest at -3 and Bird at local 3 put Bird at the world origin as well. The distances
            // and times stay the same as without a parent, and only the local space differs.
            std::string bird = underParent ? R"({"name": "Nest", "transform": {"position": [-3, 0, 0]},
                    "children": [{"name": "Bird", "transform": {"position": [3, 0, 0]}}]})"
                                           : R"({"name": "Bird"})";
            // The object holding the path is inactive, yet its path has to be found by name.
            auto world = Run(
                std::string(R"({"type": "MoveToBySpeed", "TargetObjectByName": "Bird", )") + c.fields + "}",
                bird + R"(, {"name": "Paths", "active": false, "components": [{"type": "TweenPath",
                                 "pathName": "Fly", "nodes": [[0, 4, 0], [6, 4, 0]]}]})",
                R"({"key": "Back", "type": "boolean", "value": true})");
            world->StepSeconds(1);
            if (c.afterOneSecond) ExpectNear(PositionOf("Bird"), *c.afterOneSecond, 0.1f);
            world->StepSeconds(0.9);
            EXPECT_TRUE(Mark::Seen().empty());
            world->StepSeconds(0.15);
            EXPECT_EQ(Mark::Seen(), Marks{"after"});
            // The path is in world points whichever space the move runs in.
            ExpectNear(PositionOf("Bird"), c.end, 1e-3f);
        }
    }
}

// There are two ways to go on without a real move. With no target or no usable path the command is
// passed over inside ExecuteBlock; with a speed of 0 or less a tween is still made, puts the
// target at its end and releases the block on the next frame. Either way the target's other tweens
// must survive.
TEST_F(MotionTweens, MissingTargetsUnknownPathsAndBadSpeedsLetTheBlockGoOn) {
    struct Case {
        const char* name;
        const char* command;
        bool atOnce;  // the block goes on before any frame runs (else after the next frame)
        Vec3 boxEnd;
        // Left empty for the cases without a target, where no message is checked.
        const char* logged;  // a warning or error that names the problem, or empty
    };
    // Box starts at (1, 1, 0) with a 10-second scale tween running on it.
    const Case cases[] = {
        {"no target", R"({"type": "MoveToByCustom", "X": 5})", true, {1, 1, 0}, ""},
        {"name finds nobody",
         R"({"type": "MoveToBySpeed", "TargetObjectByName": "Nobody", "_toPosition": [5, 5, 0]})",
         true,
         {1, 1, 0},
         ""},
        {"rotate without target", R"({"type": "RotateBy", "_offset": [0, 0, 1]})", true, {1, 1, 0}, ""},
        {"random without target", R"({"type": "RandomMove", "X_Max": 3})", true, {1, 1, 0}, ""},
        {"colour without target", R"({"type": "ColorToByCustom", "a": 0})", true, {1, 1, 0}, ""},
        {"unknown path",
         R"({"type": "MoveToBySpeed", "_targetObject": "@Box", "PathName": "Nowhere"})",
         true,
         {1, 1, 0},
         "no path named 'Nowhere' in the scene; nothing moves"},
        {"path without points",
         R"({"type": "MoveToBySpeed", "_targetObject": "@Box", "PathName": "Empty"})",
         true,
         {1, 1, 0},
         "the path 'Empty' has no points; nothing moves"},
        // A speed of 0 or less: the move ends at once rather than never.
        {"zero speed",
         R"({"type": "MoveToBySpeed", "_targetObject": "@Box", "_toPosition": [5, 5, 0], "_spped": 0})",
         false,
         {5, 5, 0},
         "speed 0 is not positive; the tween ends at once"},
        {"negative speed on a path",
         R"({"type": "MoveToBySpeed", "_targetObject": "@Box", "PathName": "Line", "_spped": -2})",
         false,
         {2, 0, 0},
         "speed -2 is not positive; the tween ends at once"},
        {"random move at zero speed",
         R"({"type": "RandomMove", "_targetObject": "@Box", "durationEnum": "SPEED",
             "_duration": 0, "X_Min": 7, "X_Max": 7, "Y_Min": 8, "Y_Max": 8})",
         false,
         {7, 8, 0},
         "speed 0 is not positive"},
    };
    // The scene offers two paths: Empty has no nodes, and Line has the single node (2, 0, 0),
    // which is where the negative speed case ends. The random case sets equal minimum and maximum,
    // so its end is certain to be (7, 8).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = Run(c.command, R"({"name": "Box", "transform": {"position": [1, 1, 0]}},
            {"name": "Paths", "components": [{"type": "TweenPath", "pathName": "Empty"},
                {"type": "TweenPath", "pathName": "Line", "nodes": [[2, 0, 0]]}]})");
        GameObject* box = GameObject::Find("Box");
        // Started after the block, so the no-target cases find it running afterwards.
        engine::Tween::ScaleTo(box, {3, 3, 3}, engine::TweenOptions().Time(10));
        // In these cases the mark must not be there yet, which tells a tween that ends on its
        // first frame from a command that was skipped.
        if (!c.atOnce) {
            EXPECT_TRUE(Mark::Seen().empty());
            world->Step();
        }
        EXPECT_EQ(Mark::Seen(), Marks{"after"});
        // One more frame lets a move that was started by mistake show up in the position and in
        // the tween count.
        world->Step();
        ExpectNear(box->transform()->position(), c.boxEnd);
        EXPECT_EQ(engine::Tween::Count(box), 1);  // the scale tween, untouched
        // Tests the first character, so an empty string skips both log checks. The second check
        // asks that the log also says which flowchart, block and command index the problem belongs
        // to.
        if (*c.logged) {
            EXPECT_TRUE(world->log().Contains(c.logged)) << c.logged;
            EXPECT_TRUE(world->log().Contains("Flowchart 'Logic' block 'Main' command 0"));
        }
    }
}

// Run is not used here because it starts the block itself, and the scale tween has to be running
// before the command gets its chance to stop it.
TEST_F(MotionTweens, AnUnknownPathLeavesTheTargetsRunningTweensAlone) {
    auto world = std::make_unique<FlowWorld>(
        R"("blocks": [{"name": "Main", "commands": [{"type": "MoveToBySpeed", "_targetObject": "@Box",
            "PathName": "Nowhere", "stopPreviousTweens": true}, {"type": "Mark", "mark": "after"}]}])",
        R"({"name": "Box"})");
    world->Step();
    GameObject* box = GameObject::Find("Box");
    engine::Tween::ScaleTo(box, {3, 3, 3}, engine::TweenOptions().Time(10));
    // Lets the scale tween run for a frame before the command executes. Its end value is 3, so a
    // scale still below 1.1 afterwards proves that it was not completed early, and the count of 1
    // that it was not removed.
    world->Step();
    world->flowchart->ExecuteBlock("Main");
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    // Not forced to its end, as stopPreviousTweens would with a real target.
    EXPECT_LT(box->transform()->localScale().x, 1.1f);
    EXPECT_EQ(engine::Tween::Count(box), 1);
}

TEST_F(MotionTweens, RotateByAddsTurnsToTheCurrentAngles) {
    struct Case {
        const char* name;
        const char* fields;
        double seconds;
        float endZ;
    };
    // Wheel starts turned 30 degrees about z.
    const Case cases[] = {
        {"a quarter turn", R"("_offset": [0, 0, 0.25])", 1, 120},
        {"a whole turn and a half", R"("_offset": [0, 0, -1.5], "_duration": 2)", 2, 30 - 540},
        // 90 degrees at 45 degrees per second.
        {"by speed", R"("_offset": [0, 0, 0.25], "durationEnum": "SPEED", "_duration": 45)", 2, 120},
        {"in world space", R"("_offset": [0, 0, 0.25], "space": "World")", 1, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = Run(std::string(R"({"type": "RotateBy", "_targetObject": "@Wheel", )") + c.fields + "}",
                         R"({"name": "Wheel", "transform": {"rotation": [0, 0, 30]}})");
        engine::Transform* wheel = GameObject::Find("Wheel")->transform();
        // Halfway in time the wheel should have made half its turn, which holds only for an ease
        // that is half done at half time. For the quarter turn that is 30 + 45 = 75 degrees.
        world->StepSeconds(c.seconds / 2);
        // Angles compared as turned, whole turns apart being the same.
        float off = std::remainder(wheel->localEulerAngles().z - (30 + (c.endZ - 30) / 2), 360.0f);
        // std::remainder brings the difference into the range -180 to 180, so whole turns cancel
        // out. Halfway through the -540 degree turn the expected -240 and a reported 120 differ by
        // 360, which becomes 0.
        EXPECT_NEAR(off, 0, 2);
        world->StepSeconds(c.seconds / 2 + 0.05);
        EXPECT_EQ(Mark::Seen(), Marks{"after"});
        // The final orientation is compared by where it sends the x axis, as one orientation has
        // many angles: -510 and 210 degrees point the same way.
        Vec3 expected = engine::Quat::Euler({0, 0, c.endZ}) * Vec3{1, 0, 0};
        ExpectNear(wheel->rotation() * Vec3{1, 0, 0}, expected);
    }
}

// The end depth is 0 although Fly starts at z 4, so the move does not keep the target's own depth.
TEST_F(MotionTweens, RandomMoveLandsInsideItsRectangleAtZeroDepth) {
    auto world = std::make_unique<FlowWorld>(
        R"("blocks": [{"name": "Main", "commands": [{"type": "RandomMove", "_targetObject": "@Fly",
            "X_Min": -2, "X_Max": 3, "Y_Min": 1, "Y_Max": 1.5, "_duration": 0.1}]}])",
        R"({"name": "Fly", "transform": {"position": [0, 0, 4]}})");
    world->Step();
    // A fixed seed makes the picks, and with them the spread check at the end, the same on every
    // run.
    engine::Random::InitState(7);
    engine::Transform* fly = GameObject::Find("Fly")->transform();
    // Both start outside the range of -2 to 3, so the first pick replaces them both.
    float lowest = 10, highest = -10;
    for (int run = 0; run < 30; ++run) {
        ASSERT_TRUE(world->flowchart->ExecuteBlock("Main"));
        // Just longer than the 0.1 second tween, so each run has arrived and the block can be
        // started again on the next pass.
        world->StepSeconds(0.12);
        Vec3 p = fly->position();
        EXPECT_GE(p.x, -2);
        EXPECT_LE(p.x, 3);
        EXPECT_GE(p.y, 1);
        EXPECT_LE(p.y, 1.5f);
        EXPECT_EQ(p.z, 0);
        lowest = std::min(lowest, p.x);
        highest = std::max(highest, p.x);
    }
    // The picks spread over the range rather than sitting on one value.
    EXPECT_LT(lowest, -1);
    // Picks below -1 and above 2 each cover a fifth of the range, so 30 even picks are very likely
    // to reach both ends.
    EXPECT_GT(highest, 2);
}

TEST_F(MotionTweens, ColorToByCustomFadesTheAlphaOrTintsTheWholeColour) {
    struct Case {
        const char* name;
        const char* fields;
        engine::Color halfway, end;
    };
    // Lamp's sprite is opaque red.
    const Case cases[] = {
        {"alpha only", R"("a": 0.2, "color": [0, 0, 1, 1])", {1, 0, 0, 0.6f}, {1, 0, 0, 0.2f}},
        {"whole colour",
         R"("a": 0.2, "color": [0, 0, 1, 0.5], "usedColor": true)",
         {0.5f, 0, 0.5f, 0.75f},
         {0, 0, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world =
            Run(std::string(R"({"type": "ColorToByCustom", "_targetObject": "@Lamp", "durationEnum": "SPEED",
                             "_duration": 2, )") +
                    c.fields + "}",
                R"({"name": "Lamp", "components": [{"type": "SpriteRenderer", "color": [1, 0, 0, 1]}]})");
        auto* lamp = GameObject::Find("Lamp")->GetComponent<engine::SpriteRenderer>();
        world->StepSeconds(1);
        engine::Color mid = lamp->color();
        // The halfway values get a loose tolerance because they depend on where the frames fall,
        // while the final colour is checked to 1e-5.
        EXPECT_NEAR(mid.r, c.halfway.r, 0.02);
        EXPECT_NEAR(mid.b, c.halfway.b, 0.02);
        EXPECT_NEAR(mid.a, c.halfway.a, 0.02);
        EXPECT_TRUE(Mark::Seen().empty());  // two seconds: durationEnum is not used
        world->StepSeconds(1.05);
        EXPECT_EQ(Mark::Seen(), Marks{"after"});
        engine::Color end = lamp->color();
        EXPECT_NEAR(end.r, c.end.r, 1e-5);
        EXPECT_NEAR(end.g, c.end.g, 1e-5);
        EXPECT_NEAR(end.b, c.end.b, 1e-5);
        EXPECT_NEAR(end.a, c.end.a, 1e-5);
    }
}

// RandomMove accepts a _tweenName but starts its tween without it, so stopping tweens by that name
// does not reach it.
TEST_F(MotionTweens, TweensCarryTheCommandsNameExceptRandomMove) {
    struct Case {
        const char* command;
        // How many tweens Stop is expected to find under the name "slide".
        int named;
    };
    const Case cases[] = {
        {R"({"type": "MoveToByCustom", "X": 3})", 1},
        {R"({"type": "MoveToBySpeed", "_toPosition": [3, 0, 0]})", 1},
        {R"({"type": "RotateBy", "_offset": [0, 0, 1]})", 1},
        {R"({"type": "ColorToByCustom", "a": 0.5})", 1},
        {R"({"type": "RandomMove", "X_Max": 3})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        std::string command = c.command;
        // Inserts the shared fields just before the closing brace, so each command above has to
        // end in exactly that character, with nothing after it. The five-second duration keeps the
        // tween running while it is counted.
        command.insert(command.size() - 1,
                       R"(, "_targetObject": "@Box", "_tweenName": "slide", "_duration": 5)");
        // The SpriteRenderer is there for ColorToByCustom, which needs a colour to change; the
        // other commands use only the transform.
        auto world = Run(command, R"({"name": "Box", "components": [{"type": "SpriteRenderer"}]})");
        GameObject* box = GameObject::Find("Box");
        // Checked first so that a 0 from Stop means the tween has no such name, and not that there
        // was no tween.
        EXPECT_EQ(engine::Tween::Count(box), 1);
        EXPECT_EQ(engine::Tween::Stop(box, "slide"), c.named);
    }
}

// Waiting is on by default and a ping-pong loop has no end, so a block with such a command stays
// on it. Five seconds are several times the default length of one second.
TEST_F(MotionTweens, APingPongLoopWithWaitingNeverReleasesItsBlock) {
    auto world = Run(R"({"type": "MoveToByCustom", "_targetObject": "@Box", "X": 2, "loopType": "pingPong"})",
                     R"({"name": "Box"})");
    world->StepSeconds(5);
    EXPECT_TRUE(Mark::Seen().empty());
    EXPECT_TRUE(world->flowchart->FindBlock("Main")->IsExecuting());
}

TEST_F(MotionTweens, EditorTextsSummariesAndColours) {
    const std::string moveHelp =
        "Moves a game object to a specified position over time. The position can be defined by a transform "
        "in "
        "another object (using To Transform) or by setting an absolute position (using To Position, if To "
        "Transform is set to None).";
    struct Case {
        const char* type;
        const char* displayName;
        std::string help;
    };
    const Case cases[] = {
        {"MoveToByCustom", "MoveToByCustom", moveHelp},
        {"MoveToBySpeed", "Move To BySpeed", moveHelp},
        {"RotateBy", "Rotate by", "Rotates a game object by the specified angles over time."},
        {"RandomMove", "RandomMove", "物体在指定范围内随机运动"},
        {"ColorToByCustom", "ColorToByCustom", moveHelp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each type appears three times: with an object reference, with just a name and waiting
        // turned off, and with no target at all. Nothing in the scene is called Lid, so the second
        // summary shows the name as it was given. The block is not started, as these texts come
        // from the command's fields alone.
        auto world = std::make_unique<FlowWorld>(
            std::string(R"("blocks": [{"name": "Main", "commands": [{"type": ")") + c.type +
                R"(", "_targetObject": "@Box", "_duration": 0.5}, {"type": ")" + c.type +
                R"(", "TargetObjectByName": "Lid", "_duration": 2, "waitUntilFinished": false},
                   {"type": ")" +
                c.type + R"("}]}])",
            R"({"name": "Box"})");
        engine::Block* block = world->flowchart->FindBlock("Main");
        // An ASSERT, because the lines below use the commands at indices 0 to 2 and must not run
        // if one failed to load.
        ASSERT_EQ(block->commandCount(), 3);
        engine::Command* command = block->CommandAt(0);
        EXPECT_EQ(engine::EditorText(*command, "category"), "Tween");
        EXPECT_EQ(engine::EditorText(*command, "displayName"), c.displayName);
        EXPECT_EQ(engine::EditorText(*command, "help"), c.help);
        EXPECT_EQ(command->GetSummary(), "Box over 0.5 seconds IsWait: True");
        EXPECT_EQ(block->CommandAt(1)->GetSummary(), "Lid over 2 seconds IsWait: False");
        EXPECT_EQ(block->CommandAt(2)->GetSummary(), "Error: No target object selected");
        EXPECT_EQ(command->GetButtonColor(), engine::Rgba8(233, 163, 180, 255));
        // Asking a command without a target for its summary reports the problem in the returned
        // text and logs no error.
        EXPECT_EQ(world->log().Count(LogLevel::Error), 0u);
    }
}

}  // namespace
