// Animation events: once per pass at the clip's end and start, none skipped by long frames, the
// argument each receiver's method takes, events added at run time, and receivers that replay or
// destroy their own animator.
#include "tests/engine/animation/AnimationWorld.h"

namespace engine::testing {
namespace {

// Two more receivers of Middle, taking the event's string and float parameters.
struct AnimNarrator : Behaviour {
    std::vector<std::string> heard;
    void Middle(const std::string& text) { heard.push_back("Middle:" + text); }
    static void Reflect(TypeBuilder<AnimNarrator>& t) {
        t.Base<Behaviour>().Method("Middle", &AnimNarrator::Middle);
    }
};
struct AnimMeter : Behaviour {
    std::vector<std::string> heard;
    void Middle(float value) { heard.push_back("Middle:" + Str(value)); }
    static void Reflect(TypeBuilder<AnimMeter>& t) {
        t.Base<Behaviour>().Method("Middle", &AnimMeter::Middle);
    }
};

// Interferes with its own animator from inside an event.
struct AnimSaboteur : Behaviour {
    enum class Mode { Replay, Destroy } mode = Mode::Replay;
    void Middle() {
        if (mode == Mode::Replay) GetComponent<Animator>()->Play("Blink", 0, 0);
    }
    void Ended() {
        if (mode == Mode::Destroy) Object::Destroy(gameObject());
    }
    static void Reflect(TypeBuilder<AnimSaboteur>& t) {
        t.Base<Behaviour>().Method("Middle", &AnimSaboteur::Middle).Method("Ended", &AnimSaboteur::Ended);
    }
};

class AnimationEventTest : public AnimationWorld {
protected:
    explicit AnimationEventTest(double delta = 0.125) : AnimationWorld(delta) {
        TypeRegistry::Register<AnimNarrator>("AnimNarrator");
        TypeRegistry::Register<AnimMeter>("AnimMeter");
        TypeRegistry::Register<AnimSaboteur>("AnimSaboteur");
    }
};

TEST_F(AnimationEventTest, EventsAtTheEndAndStartOfALoopFireOncePerPass) {
    // Blink loops every 0.5 s with events at 0 (Started), 0.25 (Middle) and 0.5 (Ended).
    GameObject* eye = Spawn("Eye", "controller:Anims/Blink");
    auto* listener = eye->GetComponent<AnimListener>();
    world.Step(9);  // state time 0 .. 1.0
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Started@1", "Middle:2@3", "Ended@5", "Started@5",
                                                         "Middle:2@7", "Ended@9", "Started@9"}));
}

class LongFrames : public AnimationEventTest, public ::testing::WithParamInterface<double> {
protected:
    LongFrames() : AnimationEventTest(GetParam()) {}
};

TEST_P(LongFrames, CrossedEventsAllFireInTimeOrder) {
    GameObject* eye = Spawn("Eye", "controller:Anims/Blink");
    auto* listener = eye->GetComponent<AnimListener>();
    // Up to a state time in [2.0, 2.25): four whole passes and the start of the fifth.
    world.Step();
    while (world.engine().clock().time + GetParam() < 2.25) world.Step();
    ASSERT_GE(world.engine().clock().time, 2.0);
    std::vector<std::string> expected{"Started"};
    for (int pass = 0; pass < 4; ++pass) expected.insert(expected.end(), {"Middle:2", "Ended", "Started"});
    EXPECT_EQ(Names(listener->heard), expected);
}

INSTANTIATE_TEST_SUITE_P(Deltas, LongFrames, ::testing::Values(0.125, 0.3, 0.7, 2.1));

TEST_F(AnimationEventTest, EachReceiverGetsTheParameterItsMethodTakes) {
    GameObject* eye = Spawn("Eye", "controller:Anims/Blink");
    auto* narrator = eye->AddComponent<AnimNarrator>();
    auto* meter = eye->AddComponent<AnimMeter>();
    world.Step(3);
    EXPECT_EQ(eye->GetComponent<AnimListener>()->heard.back(), "Middle:2@3");
    EXPECT_EQ(narrator->heard, std::vector<std::string>{"Middle:half"});
    EXPECT_EQ(meter->heard, std::vector<std::string>{"Middle:0.25"});
}

TEST_F(AnimationEventTest, AnEventAddedAtRunTimeReachesEveryAnimatorUsingTheClip) {
    GameObject* first = Spawn("First", "controller:Anims/Door");
    GameObject* second = Spawn("Second", "controller:Anims/Door");
    auto* a = first->GetComponent<Animator>();
    auto* b = second->GetComponent<Animator>();

    // Plant an end-of-clip event on every clip of the controller that lacks one, as a game-side
    // completion callback does; the clips are shared, so the second animator sees them too.
    for (Animator* animator : {a, b}) {
        for (const auto& clip : animator->animationClips()) {
            bool planted = false;
            for (const auto& event : clip->events()) planted = planted || event.functionName == "OverCall";
            if (!planted) clip->AddEvent({.time = clip->length(), .functionName = "OverCall"});
        }
    }
    auto open = std::dynamic_pointer_cast<AnimationClip>(Resources::Load("clip", "Anims/Door_Open"));
    ASSERT_EQ(b->animationClips().size(), 2u);
    EXPECT_EQ(b->animationClips()[1], open);
    EXPECT_EQ(open->events().size(), 2u);  // DoorOpened and one OverCall, both at the end

    world.Step(2);  // Door_Closed lasts 0 s: its OverCall fires once, as each animator starts
    a->SetBool("isOpen", true);
    world.Step(2);
    b->SetBool("isOpen", true);
    world.Step(10);
    EXPECT_EQ(first->GetComponent<AnimListener>()->heard,
              (std::vector<std::string>{"OverCall@1", "DoorOpened@9", "OverCall@9"}));
    EXPECT_EQ(second->GetComponent<AnimListener>()->heard,
              (std::vector<std::string>{"OverCall@1", "DoorOpened@11", "OverCall@11"}));
}

TEST_F(AnimationEventTest, AReceiverMayReplayOrDestroyItsAnimatorMidFrame) {
    // With 0.6 s frames, frame 2 crosses Middle (0.25), Ended (0.5) and the next Started (0.5).
    auto run = [this](AnimSaboteur::Mode mode) {
        Ref<GameObject> eye = Spawn("Eye", "controller:Anims/Blink");
        eye->AddComponent<AnimSaboteur>()->mode = mode;
        std::vector<std::string> heard;
        eye->GetComponent<AnimListener>()->echo = &heard;
        for (int frame = 0; frame < 3 && eye; ++frame) world.engine().Tick(0.6);
        if (eye) Object::Destroy(eye.get());
        world.Step();
        return Names(heard);
    };
    // Replaying from 0 drops the rest of the old pass; the new one starts on the next frame.
    EXPECT_EQ(run(AnimSaboteur::Mode::Replay), (std::vector<std::string>{"Started", "Middle:2", "Started"}));
    // Destroying the object stops the frame's remaining events.
    EXPECT_EQ(run(AnimSaboteur::Mode::Destroy), (std::vector<std::string>{"Started", "Middle:2", "Ended"}));
}

}  // namespace
}  // namespace engine::testing
