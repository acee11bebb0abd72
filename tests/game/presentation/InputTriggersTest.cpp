// Pointer triggers through the real event system: the hold threshold and pointer exit of the
// continuous trigger, long press against click, the double-tap window, the scaling button's press
// scale, grey-out and repeat through the scheduler, and the tap effect following the pointer.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Material.h"
#include "engine/assets/Prefab.h"
#include "engine/platform/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ZVSchedule.h"
#include "game/presentation/ClickAnim.h"
#include "game/presentation/ContinueClickDownEventTrigger.h"
#include "game/presentation/HitSecondTimeEvent.h"
#include "game/presentation/HoldRing.h"
#include "game/presentation/LongPressOrClickEventTrigger.h"
#include "game/presentation/PresentationTypes.h"
#include "game/presentation/ZVButtonScale.h"
#include "game/presentation/ZZV_CircleImage.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kOn{375, 667};    // the element's centre
constexpr Vec2 kOff{375, 1200};  // far from it

struct Triggers : ::testing::Test {
    Triggers() { game::RegisterPresentationTypes(); }

    // A 200 × 200 image in the middle of the screen carrying T.
    template <typename T>
    T* Element() {
        GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* element = GameObject::CreateWith<engine::RectTransform>("Element", canvas->transform());
        static_cast<engine::RectTransform*>(element->transform())->set_sizeDelta({200, 200});
        element->AddComponent<engine::Image>();
        T* trigger = element->AddComponent<T>();
        world.Step();
        return trigger;
    }

    // Holds for `seconds` at kOn, then releases there.
    void Hold(double seconds) {
        world.Press(kOn);
        world.StepSeconds(seconds - world.delta());
        world.Release(kOn);
    }

    engine::testing::World world;
};

TEST_F(Triggers, ContinuousPressStartsAfterTheThresholdAndStopsOnRelease) {
    auto* trigger = Element<ContinueClickDownEventTrigger>();
    int presses = 0, clicks = 0;
    trigger->onContinuePress.AddListener([&] { ++presses; });
    trigger->onClick.AddListener([&] { ++clicks; });

    Hold(0.05);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(clicks, 1);  // a short press is a click

    // Held 60 frames (1 s): the press frame is at 0 s, so frames 7..59 are past 0.1 s.
    world.Press(kOn);
    world.Step(59);
    EXPECT_EQ(presses, 53);
    world.Release(kOn);
    world.Step(10);
    EXPECT_EQ(presses, 53);
    EXPECT_EQ(clicks, 1);  // a hold that fired is no click
}

TEST_F(Triggers, SlidingOffEndsTheHoldOnlyWhenPointerExitIsEnabled) {
    for (bool exitEnds : {true, false}) {
        SCOPED_TRACE(exitEnds ? "EnablePointerExit" : "pointer exit ignored");
        world.scene().Clear();
        auto* trigger = Element<ContinueClickDownEventTrigger>();
        trigger->EnablePointerExit = exitEnds;
        int presses = 0;
        trigger->onContinuePress.AddListener([&] { ++presses; });
        world.Press(kOn);
        world.Step(10);
        world.MoveTo(kOff);
        const int atExit = presses;
        world.Step(10);
        EXPECT_EQ(presses > atExit + 5, !exitEnds);
        EXPECT_EQ(trigger->isPointerDown(), !exitEnds);
        world.Release(kOff);
        EXPECT_FALSE(trigger->isPointerDown());
    }
}

TEST_F(Triggers, ADisabledHoldDoesNotComeBackWhenEnabledAgain) {
    auto* trigger = Element<ContinueClickDownEventTrigger>();
    int presses = 0;
    trigger->onContinuePress.AddListener([&] { ++presses; });
    world.Press(kOn);
    world.Step(10);
    trigger->set_enabled(false);
    world.Release(kOn);  // the release reaches no disabled component
    trigger->set_enabled(true);
    const int before = presses;
    world.Step(10);
    EXPECT_EQ(presses, before);
}

TEST_F(Triggers, LongPressFiresOnceAndIsNoClick) {
    struct Case {
        const char* name;
        double hold;
        bool slideOff;
        int longPresses, clicks;
    };
    const Case cases[] = {
        {"held 1.2 s", 1.2, false, 1, 0},
        {"tapped", 0.1, false, 0, 1},
        {"held just under the threshold", 0.95, false, 0, 1},
        {"slid off before 1 s", 0.5, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.scene().Clear();
        auto* trigger = Element<LongPressOrClickEventTrigger>();
        int longPresses = 0, clicks = 0;
        trigger->onLongPress.AddListener([&] { ++longPresses; });
        trigger->onClick.AddListener([&] { ++clicks; });
        world.Press(kOn);
        world.StepSeconds(c.hold - world.delta());
        if (c.slideOff) {
            world.MoveTo(kOff);
            world.StepSeconds(1);
            world.Release(kOff);
        } else {
            world.Release(kOn);
        }
        EXPECT_EQ(longPresses, c.longPresses);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(Triggers, TheHoldRingFillsDuringALongPressAndGoesWhenItFires) {
    auto* trigger = Element<LongPressOrClickEventTrigger>();
    GameObject* ringObject = GameObject::CreateWith<engine::RectTransform>("Ring", trigger->transform());
    auto* ring = ringObject->AddComponent<ZZV_CircleImage>();
    ring->raycastTarget = false;
    auto* hold = trigger->gameObject()->AddComponent<HoldRing>();
    hold->Trigger = trigger;
    hold->Ring = ring;
    world.Step();
    EXPECT_FALSE(ringObject->activeSelf());

    world.Press(kOn);
    world.StepSeconds(0.5 - world.delta());
    EXPECT_TRUE(ringObject->activeSelf());
    EXPECT_NEAR(ring->showPercent, 0.5f, 0.03f);
    world.StepSeconds(0.6);  // past the threshold: the long press fired
    EXPECT_FALSE(ringObject->activeSelf());
    world.Release(kOn);
    EXPECT_FALSE(ringObject->activeSelf());

    // Let go early: the ring goes with the finger.
    world.Press(kOn);
    world.StepSeconds(0.3);
    world.Release(kOn);
    EXPECT_FALSE(ringObject->activeSelf());
}

TEST_F(Triggers, TheSecondQuickTapIsADoubleTapAndTheThirdIsNot) {
    struct Case {
        const char* name;
        int taps;
        double gap;  // seconds between taps
        int doubles;
    };
    const Case cases[] = {
        {"one tap", 1, 0, 0},         {"two quick taps", 2, 0.05, 1}, {"three quick taps", 3, 0.05, 1},
        {"two slow taps", 2, 0.6, 0}, {"two pairs", 4, 0.05, 1},  // still one run of quick clicks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.scene().Clear();
        auto* trigger = Element<HitSecondTimeEvent>();
        int doubles = 0;
        trigger->OnHitSecondTime.AddListener([&] { ++doubles; });
        for (int i = 0; i < c.taps; ++i) {
            world.Tap(kOn);
            if (c.gap > 0) world.StepSeconds(c.gap);
        }
        EXPECT_EQ(doubles, c.doubles);
    }
}

struct ScaleButton : Triggers {
    ScaleButton() { schedule = &Zelvo::ZVSchedule::CreateSP(); }

    // Frames with the scheduler's pass at their end, as the SDK facade's late update gives it.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step();
            schedule->Update(static_cast<float>(world.delta()));
        }
    }

    Zelvo::ZVSchedule* schedule = nullptr;
};

TEST_F(ScaleButton, ScalesWhilePressedAndRepeatsEveryHeldFrame) {
    auto* button = Element<ZVButtonScale>();
    int clicks = 0, repeats = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->onLongPress.AddListener([&] { ++repeats; });
    button->set_isLongPress(true);
    const auto handler = Zelvo::ZVLoopHandler(button, &ZVButtonScale::onLoop);
    ASSERT_NE(schedule->FindSchedule(handler, button), nullptr);

    world.Press(kOn);
    schedule->Update(1.0f / 60);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.1f);
    Frames(9);
    EXPECT_EQ(repeats, 10);  // from the press frame on
    world.Release(kOn);
    schedule->Update(1.0f / 60);
    Frames(5);
    EXPECT_EQ(repeats, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);

    // The repeat goes whenever the button is disabled, even after isLongPress was switched off
    // behind the registration's back, and comes back on enable.
    button->set_enabled(false);
    Frames(1);
    EXPECT_EQ(schedule->FindSchedule(handler, button), nullptr);
    button->set_enabled(true);
    EXPECT_NE(schedule->FindSchedule(handler, button), nullptr);
    engine::Object::Destroy(button->gameObject());
    Frames(1);
    EXPECT_EQ(schedule->FindSchedule(handler, button), nullptr);
}

TEST_F(ScaleButton, GreyedOutItIgnoresPressesAndEndsAHold) {
    auto* button = Element<ZVButtonScale>();
    int clicks = 0, repeats = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->onLongPress.AddListener([&] { ++repeats; });
    button->set_isLongPress(true);
    auto* image = button->GetComponent<engine::Image>();
    ASSERT_TRUE(image->material);
    EXPECT_EQ(image->material->shader(), "ZelvoUI/Default");

    // Greyed out while held: the repeat stops and the button comes back to its size.
    world.Press(kOn);
    Frames(3);
    button->set_interactable(false);
    EXPECT_TRUE(image->material->IsKeywordEnabled(ZVButtonScale::kGrayKeyword));
    const int held = repeats;
    Frames(3);
    world.Release(kOn);
    EXPECT_EQ(repeats, held);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);

    world.Tap(kOn);
    Frames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);

    // Setting the value it has changes nothing; back on, it clicks and is no longer grey.
    button->set_interactable(false);
    EXPECT_TRUE(image->material->IsKeywordEnabled(ZVButtonScale::kGrayKeyword));
    button->set_interactable(true);
    EXPECT_FALSE(image->material->IsKeywordEnabled(ZVButtonScale::kGrayKeyword));
    world.Tap(kOn);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScaleButton, IgnoresTheSecondaryButton) {
    auto* button = Element<ZVButtonScale>();
    engine::PointerEventData data;
    data.button = 1;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->OnPointerDown(data);
    EXPECT_FALSE(button->isDown());
    button->OnPointerClick(data);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Triggers, TheTapEffectJumpsToEachTapAndStartsAgain) {
    auto roots = engine::LoadSceneText(R"([
      { "name": "Main Camera", "tag": "MainCamera", "transform": { "position": [0, 0, -10] },
        "components": [ { "type": "Camera", "orthographicSize": 6.67 } ] },
      { "name": "Tap", "components": [ { "type": "Animator", "controller": "controller:Anims/Tap" },
                                         { "type": "ClickAnim" } ] } ])",
                                       "Tap.prefab.json");
    ASSERT_EQ(roots.size(), 2u);
    auto* effect = roots[1]->GetComponent<ClickAnim>();
    auto* animator = roots[1]->GetComponent<engine::Animator>();
    world.Step();
    for (Vec2 at : {Vec2{100, 200}, Vec2{600, 1100}}) {
        world.Press(at);
        effect->UpdateClickAni();  // the facade's per-frame call, here with the frame's input
        world.Step();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ClickAnim"));
        EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
        world.Release(at);
        world.Step(10);  // well into the effect before the next tap restarts it
        engine::Vec3 expected = engine::Camera::main()->ScreenToWorldPoint({at.x, at.y, 0});
        EXPECT_NEAR(effect->transform()->position().x, expected.x, 1e-4);
        EXPECT_NEAR(effect->transform()->position().y, expected.y, 1e-4);
        EXPECT_FLOAT_EQ(effect->transform()->position().z, 0);
    }
}

}  // namespace
