// Timing of tweens: loops, pause and resume, speed-based moves of one coordinate, zero durations,
// delays, forced completion, stopping, paths and objects destroyed under a running tween.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Runs tweens in a simulated world and checks where they have taken an object after a fixed number
// of frames. A tween call only queues the work; stepping the world moves the object and runs the
// callbacks, so the tests turn seconds into frames at 60 per second and look at transforms,
// callback counters and the number of live tweens. Midway values are checked mostly on linear
// tweens, where progress is simply the share of frames gone by. The world belongs to the fixture,
// so each test starts with a fresh one.
class TweenTest : public ::testing::Test {
protected:
    static Vec3 LocalPosition(GameObject* object) { return object->transform()->localPosition(); }
    // Transforms keep angles in [0, 360); the tests think in signed angles.
    static float SignedZ(GameObject* object) {
        float z = object->transform()->localEulerAngles().z;
        // A tween at -15 degrees reads back as 345 and becomes -15 here; exactly 180 stays
        // positive.
        return z > 180 ? z - 360 : z;
    }
    World world;  // 60 frames per second
};

// One way takes 0.5 s, or 30 frames, so a full swing out and back is 60 frames. The four checks at
// 15-frame intervals land on the middle and the ends of that swing.
TEST_F(TweenTest, PingPongRotationTurnsBackAndForthAndNeverCompletes) {
    GameObject* item = GameObject::Create("PickedItem");
    int completions = 0;
    Tween::RotateTo(
        item, {0, 0, -15},
        TweenOptions().Time(0.5f).Ease(EaseType::linear).Loop(LoopType::pingPong).Local().OnComplete([&] {
            ++completions;
        }));
    auto z = [&] { return SignedZ(item); };
    world.Step(15);
    EXPECT_NEAR(z(), -7.5f, 1e-3);
    world.Step(15);
    EXPECT_NEAR(z(), -15, 1e-3);
    world.Step(15);
    EXPECT_NEAR(z(), -7.5f, 1e-3);  // on its way back
    world.Step(15);
    EXPECT_NEAR(z(), 0, 1e-3);
    // 600 frames are ten whole swings, so the angle should be back near 0. The bounds below leave
    // 0.001 degrees for rounding.
    world.Step(600);  // ten more seconds
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tween::Count(item), 1);
    EXPECT_GE(z(), -15.001f);
    EXPECT_LE(z(), 0.001f);
}

// Neither the move nor the scale sets a time, so they use the default of one second: after 30
// frames the move is at 5 of 10 and the scale, going from 1 to 3, is at 2.
TEST_F(TweenTest, PauseHoldsTheObjectAndItsChildrenAndResumeGoesOnFromThere) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    bool done = false;
    Tween::MoveTo(parent, {10, 0, 0}, TweenOptions().Ease(EaseType::linear).Local());
    Tween::FadeTo(child, 0, TweenOptions().Time(2));  // nothing to tint; it only has to hold still
    Tween::ScaleTo(child, {3, 3, 3}, TweenOptions().Ease(EaseType::linear).OnComplete([&] { done = true; }));
    world.Step(30);
    EXPECT_NEAR(LocalPosition(parent).x, 5, 1e-3);
    EXPECT_NEAR(child->transform()->localScale().x, 2, 1e-3);

    EXPECT_EQ(Tween::Pause(parent), 1);  // without children: only the parent's own tween
    // The parent's tween is already paused by the line above and is counted again, so the result
    // is the number of tweens matched, not the number newly paused.
    EXPECT_EQ(Tween::Pause(parent, true), 3);
    // Two seconds is longer than any of the three has left, so a tween that ignored the pause
    // would have reached its end by now.
    world.Step(120);
    EXPECT_NEAR(LocalPosition(parent).x, 5, 1e-3);
    EXPECT_NEAR(child->transform()->localScale().x, 2, 1e-3);
    EXPECT_EQ(Tween::Count(parent, true), 3);

    EXPECT_EQ(Tween::Resume(parent, true), 3);
    // Paused time does not count: 30 frames before the pause and 15 after make 45 of 60, which is
    // 7.5 of 10 units.
    world.Step(15);
    EXPECT_NEAR(LocalPosition(parent).x, 7.5f, 1e-3);
    world.Step(15);
    // The tolerance is tighter than at the halfway checks because a finished tween has to land on
    // its target, not just near it.
    EXPECT_NEAR(LocalPosition(parent).x, 10, 1e-6);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, SpeedMoveOfOneCoordinateTakesDistanceOverSpeedAndLeavesTheOthersAlone) {
    GameObject* symbol = GameObject::Create("Symbol");
    symbol->transform()->set_localPosition({0.5f, 2, 7});
    int completions = 0;
    // 3 units at 10 units per second: 0.3 s, 18 frames.
    Tween::MoveTo(symbol, TweenAxis::Y, -1,
                  TweenOptions().Speed(10).Local().OnComplete([&] { ++completions; }));
    // Stops one frame short of the 18 the move needs, so the checks after the loop can tell an
    // early finish from a timely one.
    for (int frame = 1; frame <= 17; ++frame) {
        world.Step();
        // Other code keeps moving x; the tween must not write it back.
        symbol->transform()->set_localPosition(LocalPosition(symbol) + Vec3{0.1f, 0, 0});
    }
    EXPECT_EQ(completions, 0);
    EXPECT_GT(LocalPosition(symbol).y, -1);
    world.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(LocalPosition(symbol).y, -1);
    // Seventeen pushes of 0.1 must all survive. A tween that wrote back the x it read at its start
    // would leave 0.5 here.
    EXPECT_NEAR(LocalPosition(symbol).x, 0.5f + 1.7f, 1e-4);
    EXPECT_EQ(LocalPosition(symbol).z, 7);

    // World space under a moved parent: the same rule for the world coordinates.
    GameObject* reel = GameObject::Create("Reel");
    // The parent puts the child at (101, 51, 1) in the world, so world x = 104 is 3 units away
    // although the child's local x is only 1.
    reel->transform()->set_position({100, 50, 0});
    GameObject* other = GameObject::Create("Other", reel->transform());
    other->transform()->set_localPosition({1, 1, 1});
    Tween::MoveTo(other, TweenAxis::X, 104, TweenOptions().Speed(60));  // 3 units: 3 frames
    world.Step(3);
    EXPECT_TRUE(NearlyEqual(other->transform()->position(), {104, 51, 1}));
    EXPECT_EQ(LocalPosition(other).y, 1);
    EXPECT_EQ(LocalPosition(other).z, 1);
    EXPECT_EQ(Tween::Count(other), 0);
}

// Covers two rules together: a loop goes back to the value it read when it started, and a tween
// created inside a completion callback gets its first update one frame later, not in the frame
// that created it.
TEST_F(TweenTest, LoopRestartsFromTheStartValueAndATweenStartedInACallbackWaitsForTheNextFrame) {
    GameObject* symbol = GameObject::Create("Symbol");
    std::vector<float> startsSeen;
    // The spin of a reel symbol: a drop, then from its completion a loop that starts at y = 2.
    Tween::MoveTo(symbol, TweenAxis::Y, -1, TweenOptions().Speed(60).Local().OnComplete([&] {
        symbol->transform()->set_localPosition({0, 2, 0});
        Tween::MoveTo(
            symbol, TweenAxis::Y, -1,
            TweenOptions().Speed(60).Ease(EaseType::linear).Local().Loop(LoopType::loop).OnStart([&] {
                startsSeen.push_back(LocalPosition(symbol).y);
            }));
    }));
    world.Step(1);  // 1 unit at 60 per second: done in one frame
    // Still exactly 2: the loop created in the callback has not moved the object in this frame.
    // The count of 1 below is that loop, as the finished drop is already gone.
    EXPECT_EQ(LocalPosition(symbol).y, 2);
    EXPECT_TRUE(startsSeen.empty());
    EXPECT_EQ(Tween::Count(symbol), 1);
    world.Step(1);
    // The start callback runs before the tween's first write, so it sees the 2 set by the drop's
    // completion and not the 1 reached at the end of this frame.
    EXPECT_EQ(startsSeen, std::vector<float>{2});
    EXPECT_NEAR(LocalPosition(symbol).y, 1, 1e-4);  // 3 units per lap, 3 frames per lap
    // These are frames two and three of the lap. Frame three would bring y to -1, but the end of a
    // lap is also the start of the next, so y reads 2.
    world.Step(2);
    EXPECT_NEAR(LocalPosition(symbol).y, 2, 1e-4);  // wrapped back to the start, not stuck at -1
    world.Step(1);
    EXPECT_NEAR(LocalPosition(symbol).y, 1, 1e-4);
    // The start callback belongs to the whole tween and is not repeated for each lap.
    EXPECT_EQ(startsSeen.size(), 1u);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdateWithBothCallbacks) {
    GameObject* grid = GameObject::Create("Grid");
    std::vector<std::string> calls;
    Tween::MoveTo(grid, TweenAxis::X, -800,
                  TweenOptions().Time(0).Local().OnStart([&] { calls.push_back("start"); }).OnComplete([&] {
                      calls.push_back("complete");
                  }));
    // Even with no duration the call itself changes nothing and runs no callback; both wait for
    // the next update.
    EXPECT_EQ(LocalPosition(grid).x, 0);
    EXPECT_TRUE(calls.empty());
    world.Step();
    EXPECT_EQ(LocalPosition(grid).x, -800);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(Tween::Count(grid), 0);
}

// Runs each kind of call on a fresh object for 30 frames, then compares the whole transform, so a
// call that also disturbs a part it should leave alone fails too. The turn limits check the way
// taken, which the end pose cannot show.
TEST_F(TweenTest, EachCallEndsWhereItSays) {
    struct Case {
        const char* call;
        std::function<void(GameObject*)> start;
        Vec3 position, euler, scale;    // at the end
        float turnAtLeast, turnAtMost;  // the largest angle away from the start on the way
    };
    const Vec3 one{1, 1, 1}, turned{0, 0, 90};
    const TweenOptions half = TweenOptions().Time(0.5f);
    const TweenOptions halfLocal = TweenOptions().Time(0.5f).Local();
    const Case cases[] = {
        // The object starts at (1, 2, 0), turned 90 degrees about z.
        {"MoveTo",
         [&](GameObject* o) {
             Tween::MoveTo(o, {5, 5, 5}, half);
         },
         {5, 5, 5},
         turned,
         one,
         0,
         0.01f},
        {"MoveBy along its own axes",
         [&](GameObject* o) {
             // The object is turned 90 degrees, so its own x axis points along world y: 3 units
             // take it from (1, 2, 0) to (1, 5, 0). MoveAdd below uses the same offset on the
             // world axes and ends at (4, 2, 0).
             Tween::MoveBy(o, {3, 0, 0}, half);
         },
         {1, 5, 0},
         turned,
         one,
         0,
         0.01f},
        {"MoveAdd",
         [&](GameObject* o) {
             Tween::MoveAdd(o, {3, 0, 0}, half);
         },
         {4, 2, 0},
         turned,
         one,
         0,
         0.01f},
        {"MoveFrom",
         [&](GameObject* o) {
             // The given point is where the move begins; it ends at the position the object had
             // when the call was made.
             Tween::MoveFrom(o, {-9, -9, 0}, half);
         },
         {1, 2, 0},
         turned,
         one,
         0,
         0.01f},
        {"RotateTo the short way",
         [&](GameObject* o) {
             // From 90 to -60 is 150 degrees one way and 210 the other. The upper limit of 150.01
             // rules out the long way, and the end angle reads as 300 because angles are kept in
             // [0, 360).
             Tween::RotateTo(o, {0, 0, -60}, half);
         },
         {1, 2, 0},
         {0, 0, 300},
         one,
         149,
         150.01f},
        {"RotateBy whole turns",
         [&](GameObject* o) {
             // Two whole turns end on the starting angle, so the end pose alone would also fit a
             // tween that did nothing. Somewhere on the way the object must face nearly opposite;
             // 170 rather than 180 is asked for because a frame need not fall exactly on the half
             // turn.
             Tween::RotateBy(o, {0, 0, 720}, halfLocal);
         },
         {1, 2, 0},
         turned,
         one,
         170,
         180.01f},
        {"ScaleTo",
         [&](GameObject* o) {
             Tween::ScaleTo(o, {2, 3, 4}, half);
         },
         {1, 2, 0},
         turned,
         {2, 3, 4},
         0,
         0.01f},
        {"ScaleBy",
         [&](GameObject* o) {
             // The scale is set before the call because ScaleBy multiplies what it finds: (2, 2,
             // 2) by (0.5, 2, 1) gives (1, 4, 2).
             o->transform()->set_localScale({2, 2, 2});
             Tween::ScaleBy(o, {0.5f, 2, 1}, half);
         },
         {1, 2, 0},
         turned,
         {1, 4, 2},
         0,
         0.01f},
    };
    for (const Case& c : cases) {
        GameObject* object = GameObject::Create(c.call);
        object->transform()->set_position({1, 2, 0});
        object->transform()->set_eulerAngles(turned);
        c.start(object);
        float largestTurn = 0;
        for (int frame = 0; frame < 30; ++frame) {
            world.Step();
            // Together with the next line this folds the difference into 0 to 180 degrees. At z =
            // 300 it is 210, and the smaller of 210 and 150 is kept.
            float away = std::fmod(std::fabs(object->transform()->eulerAngles().z - 90), 360.0f);
            largestTurn = std::max(largestTurn, std::min(away, 360 - away));
        }
        EXPECT_TRUE(NearlyEqual(object->transform()->position(), c.position, 1e-4f)) << c.call;
        EXPECT_TRUE(NearlyEqual(object->transform()->eulerAngles(), c.euler, 1e-3f)) << c.call;
        EXPECT_TRUE(NearlyEqual(object->transform()->localScale(), c.scale)) << c.call;
        EXPECT_GE(largestTurn, c.turnAtLeast) << c.call;
        EXPECT_LE(largestTurn, c.turnAtMost) << c.call;
        EXPECT_EQ(Tween::Count(object), 0) << c.call;
    }
}

TEST_F(TweenTest, DelayedTweenReadsItsStartValuesWhenItStarts) {
    GameObject* object = GameObject::Create("Object");
    Tween::MoveTo(object, {10, 0, 0}, TweenOptions().Delay(0.5f).Time(0.5f).Ease(EaseType::linear));
    world.Step(15);
    object->transform()->set_position({6, 0, 0});  // moved by someone else during the delay
    world.Step(15);
    // The 30 frames of delay are just over and the outside move still stands. A start value read
    // at the call would have pulled the object back towards 0.
    EXPECT_NEAR(object->transform()->position().x, 6, 1e-4);
    world.Step(15);
    // Half of the remaining way from 6 to 10 gives 8; starting from 0 would give 5.
    EXPECT_NEAR(object->transform()->position().x, 8, 1e-3);  // halfway from 6, not from 0
}

TEST_F(TweenTest, CompleteForcesRunningTweensToTheirEnd) {
    GameObject* target = GameObject::Create("Target");
    int moveDone = 0, spinDone = 0;
    Tween::MoveTo(target, {4, 0, 0}, TweenOptions().Time(5).OnComplete([&] { ++moveDone; }));
    Tween::ScaleTo(target, {2, 2, 2}, TweenOptions().Delay(3));  // not started yet: skips its delay
    Tween::RotateBy(target, {0, 0, 90},
                    TweenOptions().Time(1).Local().Loop(LoopType::loop).OnComplete([&] { ++spinDone; }));
    world.Step(10);
    // The count covers the running move, the scale still in its delay and the loop, even though
    // the loop does not finish.
    EXPECT_EQ(Tween::Complete(target), 3);
    EXPECT_EQ(target->transform()->position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(target->transform()->localScale(), (Vec3{2, 2, 2}));
    // No frame is stepped after Complete, so the end values are written and the completion
    // callback is run inside that call.
    EXPECT_EQ(moveDone, 1);
    // A loop has no end to reach: it starts its next lap and keeps running.
    EXPECT_EQ(spinDone, 0);
    EXPECT_NEAR(SignedZ(target), 0, 1e-4);
    EXPECT_EQ(Tween::Count(target), 1);
}

TEST_F(TweenTest, StopByNameKindOrObjectEndsTweensWithoutCompletion) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    int completions = 0;
    auto count = [&] { ++completions; };
    Tween::MoveTo(parent, {1, 0, 0}, TweenOptions().Name("slide").OnComplete(count));
    Tween::ScaleTo(parent, {2, 2, 2}, TweenOptions().OnComplete(count));
    Tween::RotateTo(parent, {0, 0, 30}, TweenOptions().Name("tilt").OnComplete(count));
    Tween::MoveTo(child, {1, 0, 0}, TweenOptions().Name("slide").OnComplete(count));

    // Four tweens are queued. This removes the parent's slide and the next line its scale, which
    // leaves the parent's tilt and the child's slide for the count of 2.
    EXPECT_EQ(Tween::Stop(parent, "slide"), 1);  // the child's tween of that name stays
    EXPECT_EQ(Tween::Stop(parent, TweenKind::Scale), 1);
    EXPECT_EQ(Tween::Count(parent, true), 2);
    // This form takes no object, so it reaches the child's slide, the only one of that name left.
    EXPECT_EQ(Tween::StopByName("slide"), 1);
    EXPECT_EQ(Tween::Stop(parent, true), 1);
    EXPECT_EQ(Tween::Count(parent, true), 0);
    // Long enough for any of the four to have finished, so a tween that was only hidden from the
    // count would show up as a completion or a moved parent.
    world.Step(120);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(parent->transform()->position(), (Vec3{0, 0, 0}));
}

TEST_F(TweenTest, MovesAlongANamedPathAtSpeedForwardsOrBackwards) {
    GameObject* holder = GameObject::Create("Paths");
    holder->SetActive(false);  // a path is data: it is found on an inactive object too
    auto* path = holder->AddComponent<TweenPath>();
    // The name is what Path("Zigzag") looks up; the mover has no other link to the holder.
    path->pathName = "Zigzag";
    path->nodes = {{3, 0, 0}, {3, 4, 0}};
    GameObject* mover = GameObject::Create("Mover");

    int done = 0;
    // 3 + 4 units at 60 per second: 7 frames; linear, so each frame covers one unit.
    Tween::MoveAlongPath(
        mover, TweenOptions().Path("Zigzag").Speed(60).Ease(EaseType::linear).OnComplete([&] { ++done; }));
    // The mover's own position is the start of the route: (0, 0, 0) to (3, 0, 0) to (3, 4, 0). Two
    // frames reach (2, 0, 0), and two more turn the corner to (3, 1, 0).
    world.Step(2);
    EXPECT_TRUE(NearlyEqual(mover->transform()->position(), {2, 0, 0}));
    world.Step(2);
    EXPECT_TRUE(NearlyEqual(mover->transform()->position(), {3, 1, 0}));
    world.Step(3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(NearlyEqual(mover->transform()->position(), {3, 4, 0}));

    Tween::MoveAlongPath(mover, TweenOptions().Path("Zigzag", true).Speed(60).Ease(EaseType::linear));
    world.Step(2);  // from (3, 4) to the last point first: it is already there, then down to (3, 0)
    EXPECT_TRUE(NearlyEqual(mover->transform()->position(), {3, 2, 0}));

    // An unknown path logs an error during the call and adds no tween. The count of 1 below is the
    // backwards move, which has two of its four frames left.
    Tween::MoveAlongPath(mover, TweenOptions().Path("Nowhere"));
    EXPECT_TRUE(world.log().Contains("Nowhere", LogLevel::Error));
    EXPECT_EQ(Tween::Count(mover), 1);
}

TEST_F(TweenTest, TweenOfADestroyedObjectEndsQuietly) {
    GameObject* bullet = GameObject::Create("Bullet");
    Ref<GameObject> handle = bullet;
    bool completed = false;
    int updates = 0;
    Tween::MoveTo(bullet, {5, 0, 0}, TweenOptions().Time(0.5f).OnComplete([&] { completed = true; }));
    Tween::ValueTo(bullet, 0, 1, TweenOptions().OnUpdate([&](float) { ++updates; }));
    world.Step(10);
    // The update callback runs once per frame, so this number, unchanged at the end, shows that no
    // update came after the destruction.
    EXPECT_EQ(updates, 10);
    Object::Destroy(bullet);
    Tween::MoveTo(bullet, {1, 1, 1});  // already gone: refused with a warning
    // Covers the rest of both tweens, so a completion or a late update would have had time to
    // happen.
    world.Step(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(Tween::Count(handle.get()), 0);
    // Losing the object is an ordinary end for a tween, and the refused call above stays below
    // error level.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace engine::testing
