// The frame loop's services: time, the main-thread queue, random numbers, transforms.
#include <gtest/gtest.h>

#include <thread>

#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Each test that needs the engine builds a World and advances it with Step, so frames pass only
// where the test asks for them. The queue and clock cases record what a task or phase hook saw
// inside a frame and compare it with the frame numbers and times worked out by hand. The transform
// cases run no frame: they set local values and read the world values straight back, or the
// reverse. The random case uses bare generators and no World.
TEST(MainThreadQueue, TaskPostedFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    World world;
    std::thread::id ranOn;
    long long ranInFrame = -1;
    // Frame 1 passes before anything is posted, so the task can only land in frame 2, the number
    // checked at the end.
    world.Step();
    std::thread poster([&] {
        world.engine().mainThread().Post([&] {
            ranOn = std::this_thread::get_id();
            ranInFrame = Time::frameCount();
        });
    });
    // Joining first means the task is already queued when the next Step runs, and the poster no
    // longer touches the captured locals while they are read here.
    poster.join();
    EXPECT_EQ(ranInFrame, -1);  // nothing runs outside a frame
    world.Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(ranInFrame, 2);
}

TEST(MainThreadQueue, TaskPostedWhileDrainingWaitsForTheNextFrame) {
    World world;
    std::vector<long long> frames;
    world.engine().mainThread().Post([&] {
        frames.push_back(Time::frameCount());
        // The inner task is queued before the throw, so the fault must not lose it. The outer task
        // runs in frame 1 and the inner one in frame 2, although it was posted during frame 1.
        world.engine().mainThread().Post([&] { frames.push_back(Time::frameCount()); });
        throw std::runtime_error("task fault");
    });
    world.Step(2);
    EXPECT_EQ(frames, (std::vector<long long>{1, 2}));
    EXPECT_TRUE(world.log().Contains("main-thread task: task fault", LogLevel::Error));
}

TEST(Time, FirstFrameIsZeroAndEachFrameAddsThePreviousDelta) {
    // A step of 0.25 is exact in binary, so the summed times can be compared with == and need no
    // tolerance.
    World world(0.25);
    std::vector<float> times;
    world.engine().AddPhaseHook(FramePhase::Input, "clock", [&] { times.push_back(Time::time()); });
    world.Step(3);
    EXPECT_EQ(times, (std::vector<float>{0.0f, 0.25f, 0.5f}));
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST(Random, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    RandomGenerator a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());

    RandomGenerator r(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(3, 6);
        // With a fixed seed the 2000 draws are the same on every run, so these checks cannot fail
        // now and then.
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);  // max is excluded
        sawMin = sawMin || v == 3;
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty integer range gives its minimum.
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(Transform, WorldAndLocalThroughRotatedScaledParents) {
    World world;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->set_localPosition({10, 0, 0});
    parent->transform()->set_localEulerAngles({0, 0, 90});
    parent->transform()->set_localScale({2, 2, 1});
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->set_localPosition({1, 0, 0});

    // A quarter turn maps local +x to world +y; scale 2 doubles it.
    EXPECT_TRUE(NearlyEqual(child->transform()->position(), {10, 2, 0}));
    EXPECT_TRUE(NearlyEqual(child->transform()->eulerAngles(), {0, 0, 90}));
    // Undoing the parent step by step: (10,2,0) less its position is (0,2,0), turned back a
    // quarter is (2,0,0), divided by scale 2 is (1,0,0).
    EXPECT_TRUE(NearlyEqual(parent->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0}));

    // World (8,0,0) lies at (-2,0,0) from the parent; turned back a quarter that is (0,2,0), and
    // halved it is (0,1,0).
    child->transform()->set_position({8, 0, 0});
    EXPECT_TRUE(NearlyEqual(child->transform()->localPosition(), {0, 1, 0}));

    // Reparenting keeps the world position.
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(NearlyEqual(child->transform()->position(), {8, 0, 0}));
    // The child's own scale was 1, so on leaving the parent it takes over the parent's (2,2,1) and
    // keeps its size in the world.
    EXPECT_TRUE(NearlyEqual(child->transform()->localScale(), {2, 2, 1}));
}

TEST(Transform, MirrorAndTurnCompose) {
    World world;
    struct Case {
        Vec3 euler;
        Vec3 localPoint;
        Vec3 expectedWorld;
    };
    // The turn about z is applied before the one about y. For (0,180,90) the point (1,0,0) goes to
    // (0,1,0), which the half turn about y leaves alone; the other order would end at (0,-1,0).
    for (const Case& c : {Case{{0, 180, 0}, {1, 0, 0}, {-1, 0, 0}},   // mirror: x flips
                          Case{{0, 0, 180}, {1, 1, 0}, {-1, -1, 0}},  // half turn
                          Case{{0, 180, 90}, {1, 0, 0}, {0, 1, 0}},   // turn then mirror
                          Case{{0, 0, -90}, {0, 1, 0}, {1, 0, 0}}}) {
        GameObject* o = GameObject::Create("O");
        o->transform()->set_localEulerAngles(c.euler);
        EXPECT_TRUE(NearlyEqual(o->transform()->TransformPoint(c.localPoint), c.expectedWorld))
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        // Several Euler triples describe one rotation, so the angles read back are judged by where
        // they take the point, not by equality with the input.
        Vec3 back = o->transform()->eulerAngles();
        EXPECT_TRUE(NearlyEqual(Quat::Euler(back) * c.localPoint, c.expectedWorld));
    }
    GameObject* mirrored = GameObject::Create("M");
    mirrored->transform()->set_localEulerAngles({0, 180, 0});
    // Here the triple itself matters: (180,0,180) would be the same rotation, but a mirror has to
    // read back as 180 about y.
    EXPECT_TRUE(NearlyEqual(mirrored->transform()->localEulerAngles(), {0, 180, 0}));
    EXPECT_TRUE(NearlyEqual(mirrored->transform()->localRotation().ToEuler(), {0, 180, 0}));
}

}  // namespace
}  // namespace engine::testing
