// Animation-end callbacks: one "OverCall" event per clip however many animators share the
// controller, listeners of two animators kept apart, one-shot listeners that register again from
// their call, looping clips reporting every pass, a missing state, the entry leaving with its
// object, and sounds started by animation events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/AnimatorExtend.h"
#include "game/presentation/AnimatorOverCall.h"
#include "game/presentation/PlaySoundByAni.h"
#include "game/presentation/PresentationTypes.h"
#include "tests/support/World.h"

namespace {

using engine::Animator;
using engine::GameObject;

// Counts its calls; `again` makes a one-shot call register itself again from inside the call.
struct Waiter : engine::Behaviour {
    int over = 0;
    std::vector<std::pair<int, int>> states;
    Animator* again = nullptr;
    bool destroyOnOver = false;
    void Over() {
        ++over;
        if (again)
            AnimatorOverCallMgr::Instance().AddListener(again,
                                                        AnimatorOverCallMgr::OverCall(this, &Waiter::Over));
        if (destroyOnOver) engine::Object::Destroy(gameObject());
    }
    void State(int layer, int hash) { states.emplace_back(layer, hash); }
    AnimatorOverCallMgr::OverCall OverCall() { return {this, &Waiter::Over}; }
    AnimatorOverCallMgr::StateOverCall StateCall() { return {this, &Waiter::State}; }
    static void Reflect(engine::TypeBuilder<Waiter>& t) { t.Base<engine::Behaviour>(); }
};

int OverCallEvents(const engine::AnimationClip& clip) {
    return static_cast<int>(std::count_if(clip.events().begin(), clip.events().end(),
                                          [](const auto& e) { return e.functionName == "OverCall"; }));
}

struct AnimatorCallbacks : ::testing::Test {
    AnimatorCallbacks() : world(0.125) {
        game::RegisterPresentationTypes();
        engine::TypeRegistry::Register<Waiter>("Waiter");
    }

    Animator* Spawn(const std::string& name) {
        auto roots = engine::LoadSceneText(R"({ "name": ")" + name + R"(", "components": [
            { "type": "Animator", "controller": "controller:Anims/Lid" }, { "type": "Waiter" } ] })",
                                           name + ".prefab.json");
        return roots.front()->GetComponent<Animator>();
    }
    static Waiter* WaiterOf(Animator* animator) { return animator->GetComponent<Waiter>(); }

    engine::testing::World world;
};

TEST_F(AnimatorCallbacks, PlantsOneEventPerClipAndKeepsTwoAnimatorsApart) {
    Animator* a = Spawn("LidA");
    Animator* b = Spawn("LidB");
    world.Step();
    AnimatorExtend::Play(a, "Open", WaiterOf(a)->OverCall());
    AnimatorExtend::Play(b, "Spin", WaiterOf(b)->OverCall());
    AnimatorExtend::AddOverCall(a, WaiterOf(a)->StateCall());
    AnimatorExtend::AddOverCall(b, WaiterOf(b)->StateCall());

    for (const auto& clip : a->animationClips()) EXPECT_EQ(OverCallEvents(*clip), 1) << clip->name();
    EXPECT_NE(AnimatorOverCallMgr::KeyOf(*a), AnimatorOverCallMgr::KeyOf(*b));
    EXPECT_EQ(a->gameObject()->GetComponents<AnimatorOverCall>().size(), 1u);

    // A state shows its first frame without advancing, then 1/8 s a frame: Spin (0.25 s, looping)
    // ends on frames 3 and 5, Open (0.5 s) once on frame 5.
    world.Step(5);
    EXPECT_EQ(WaiterOf(a)->over, 1);
    EXPECT_EQ(WaiterOf(b)->over, 1);  // one-shot: the first pass only
    const int open = Animator::StringToHash("Open"), spin = Animator::StringToHash("Spin");
    const int dim = Animator::StringToHash("Dim");
    EXPECT_EQ(WaiterOf(a)->states, (std::vector<std::pair<int, int>>{{0, open}, {1, dim}}));
    EXPECT_EQ(WaiterOf(b)->states,
              (std::vector<std::pair<int, int>>{{0, spin}, {1, dim}, {0, spin}, {1, dim}}));

    // Lasting listeners hear each later pass until removed.
    AnimatorExtend::RemoveOverCall(b, WaiterOf(b)->StateCall());
    world.Step(4);
    EXPECT_EQ(WaiterOf(b)->states.size(), 4u);
    EXPECT_EQ(WaiterOf(a)->states.size(), 2u);  // Open rests on its last frame
}

TEST_F(AnimatorCallbacks, OneShotCallsRunOnceAtTheNextEndOfAnyClip) {
    Animator* lid = Spawn("Lid");
    Waiter* waiter = WaiterOf(lid);
    world.Step();
    // The same callback twice before an end runs once.
    AnimatorExtend::Play(lid, "Open", waiter->OverCall());
    AnimatorExtend::Play(lid, "Open", waiter->OverCall());
    world.Step(2);
    // Not tied to a state: switching to Spin, the first end of Spin's clip calls it.
    lid->Play("Spin");
    world.Step(3);
    EXPECT_EQ(waiter->over, 1);
    world.Step(8);
    EXPECT_EQ(waiter->over, 1);
}

TEST_F(AnimatorCallbacks, AListenerRegisteringAgainWaitsForTheNextEnd) {
    Animator* lid = Spawn("Lid");
    Waiter* waiter = WaiterOf(lid);
    waiter->again = lid;
    world.Step();
    AnimatorExtend::Play(lid, "Spin", waiter->OverCall());
    world.Step(3);  // the first pass ends
    EXPECT_EQ(waiter->over, 1);
    world.Step(2);  // the next pass: called again, once
    EXPECT_EQ(waiter->over, 2);
    waiter->again = nullptr;
    world.Step(6);
    EXPECT_EQ(waiter->over, 3);
}

TEST_F(AnimatorCallbacks, AMissingStateCallsBackAtOnceAndIsLogged) {
    Animator* lid = Spawn("Lid");
    Waiter* waiter = WaiterOf(lid);
    world.Step();
    AnimatorExtend::Play(lid, "Wobble", waiter->OverCall());
    EXPECT_EQ(waiter->over, 1);
    EXPECT_TRUE(world.log().Contains("没有：WobbleState"));
    // A layer the animator does not have is the same fault.
    AnimatorExtend::Play(lid, "Open", waiter->OverCall(), 5);
    EXPECT_EQ(waiter->over, 2);
    EXPECT_EQ(AnimatorOverCallMgr::Instance().Find(AnimatorOverCallMgr::KeyOf(*lid)), nullptr);
}

TEST_F(AnimatorCallbacks, TheEntryGoesWithItsObjectEvenFromInsideACall) {
    Animator* lid = Spawn("Lid");
    Waiter* waiter = WaiterOf(lid);
    waiter->destroyOnOver = true;
    world.Step();
    const std::string key = AnimatorOverCallMgr::KeyOf(*lid);
    AnimatorExtend::Play(lid, "Spin", waiter->OverCall());
    AnimatorExtend::AddOverCall(lid, waiter->StateCall());
    ASSERT_NE(AnimatorOverCallMgr::Instance().Find(key), nullptr);
    world.Step(3);
    EXPECT_EQ(AnimatorOverCallMgr::Instance().Find(key), nullptr);
    world.Step(2);
    // An end reported for a key without an entry does nothing.
    AnimatorOverCallMgr::Instance().HandleEvent(key);
}

TEST_F(AnimatorCallbacks, AnimationEventsPlaySoundsNowOrAfterTheirDelay) {
    auto roots = engine::LoadSceneText(R"({ "name": "Box", "components": [ { "type": "PlaySoundByAni" } ] })",
                                       "Box.prefab.json");
    auto* sounds = roots.front()->GetComponent<PlaySoundByAni>();
    world.Step();
    sounds->PlaySoundByIE("chime-0.5");
    world.StepSeconds(0.375);
    EXPECT_EQ(world.audio().PlayCount("chime"), 0);
    world.StepSeconds(0.25);
    EXPECT_EQ(world.audio().PlayCount("chime"), 1);
    sounds->PlaySoundByPath("Audios/chime");
    EXPECT_EQ(world.audio().PlayCount("chime"), 2);

    // A delay that does not read as seconds plays nothing, rather than playing at once.
    for (const char* broken : {"chime-soon", "chime", "-0.5", "chime-", "chime-0.5s"}) {
        SCOPED_TRACE(broken);
        sounds->PlaySoundByIE(broken);
        EXPECT_TRUE(world.log().Contains(std::string("\"") + broken + "\" is not"));
    }
    world.StepSeconds(1);
    EXPECT_EQ(world.audio().PlayCount("chime"), 2);
}

}  // namespace
