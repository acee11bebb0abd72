// Animator playback: sampled keys frame by frame, parameters and transitions, Play with a time,
// state lookups by hash, disabling and copying.
#include "tests/engine/animation/AnimationWorld.h"

namespace engine::testing {
namespace {

using AnimatorTest = AnimationWorld;

TEST_F(AnimatorTest, AStatePlaysItsSpriteFramesAndKeysAtTheirTimes) {
    GameObject* door = Spawn("Door", "controller:Anims/Door");
    auto* animator = door->GetComponent<Animator>();
    auto* face = door->GetComponent<AnimFace>();
    Transform* handle = door->transform()->Find("Handle");
    animator->SetBool("isOpen", true);

    // Frames are 1/8 s; the transition is taken on frame 1, so Door_Open's time is (frame - 1) / 8.
    struct Row {
        int frame;
        const char* sprite;  // keys at 0, 0.25, 0.5
        float y;             // 0 → 2 over 0.5 s
        float alpha;         // 0 → 1 over 0.5 s
        float handleZ;       // 0 → 90 over 0.5 s, on the child "Handle"
    };
    const Row rows[] = {
        {1, "Door#ajar", 0, 0, 0},     {2, "Door#ajar", 0.5f, 0.25f, 22.5f},
        {3, "Door#half", 1, 0.5f, 45}, {4, "Door#half", 1.5f, 0.75f, 67.5f},
        {5, "Door#open", 2, 1, 90},    {8, "Door#open", 2, 1, 90},
    };
    int frame = 0;
    for (const Row& row : rows) {
        while (frame < row.frame) {
            world.Step();
            ++frame;
        }
        SCOPED_TRACE(row.frame);
        EXPECT_EQ(face->spriteName(), row.sprite);
        EXPECT_FLOAT_EQ(door->transform()->localPosition().y, row.y);
        EXPECT_FLOAT_EQ(face->color.a, row.alpha);
        EXPECT_FLOAT_EQ(handle->localEulerAngles().z, row.handleZ);
    }
    EXPECT_EQ(door->GetComponent<AnimLabel>()->sprite,
              "unchanged");  // a string field named sprite is not a sprite
    EXPECT_EQ(world.log().Count(LogLevel::Warning) + world.log().Count(LogLevel::Error), 0u);
}

TEST_F(AnimatorTest, ParametersSwitchStatesThroughTransitions) {
    GameObject* door = Spawn("Door", "controller:Anims/Door");
    auto* animator = door->GetComponent<Animator>();
    auto* face = door->GetComponent<AnimFace>();
    const int closed = Animator::StringToHash("Closed"), open = Animator::StringToHash("Open");

    world.Step();
    EXPECT_EQ(StateOf(*animator), closed);  // the default state, though not the first in the file
    EXPECT_EQ(face->spriteName(), "Door#closed");

    animator->SetBool("isOpen", true);
    EXPECT_TRUE(animator->GetBool("isOpen"));
    world.Step();
    EXPECT_EQ(StateOf(*animator), open);
    EXPECT_EQ(face->spriteName(), "Door#ajar");

    // Back to Closed only once Open has played through (exit time 1 = 0.75 s = 6 frames).
    animator->SetBool("isOpen", false);
    world.Step(5);
    EXPECT_EQ(StateOf(*animator), open);
    world.Step();
    EXPECT_EQ(StateOf(*animator), closed);
    EXPECT_EQ(face->spriteName(), "Door#closed");

    // The any-state transition; while its condition holds it does not restart its own target.
    animator->SetInteger("step", 3);
    world.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jammed"));
    world.Step(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jammed"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime,
                    0.25f);  // 2 frames in a 1 s state

    // Wrong names and kinds are logged and change nothing.
    animator->SetFloat("step", 1.5f);
    animator->SetBool("isOpenn", true);
    EXPECT_EQ(animator->GetInteger("step"), 3);
    EXPECT_TRUE(world.log().Contains("Animator on Door: SetFloat: the parameter \"step\" is int, not float",
                                     LogLevel::Warning));
    EXPECT_TRUE(
        world.log().Contains("Animator on Door: SetBool: no parameter \"isOpenn\"", LogLevel::Warning));
}

TEST_F(AnimatorTest, PlayStartsAtANormalisedTimeOrKeepsThePlayingOne) {
    GameObject* eye = Spawn("Eye", "controller:Anims/Blink");
    auto* animator = eye->GetComponent<Animator>();
    auto* listener = eye->GetComponent<AnimListener>();
    world.Step();
    listener->heard.clear();

    // 0.6 of a 0.5 s pass is 0.3 s: the events at 0 and 0.25 lie before it and do not fire.
    animator->Play("Blink", 0, 0.6f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f);
    world.Step(3);  // state times 0.3 (shown as it is), 0.425, 0.55
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Ended@4", "Started@4"}));

    // Without a time, playing the current state keeps its time; with 0 it starts over.
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    animator->Play("Blink");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    animator->Play("Blink", -1, 0);
    listener->heard.clear();
    world.Step();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Started@5"});

    // Layer -1 finds the layer that has the state; the others are left alone.
    animator->Play("Pulse");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Overlay.Pulse"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Blink"));
    animator->Play(Animator::StringToHash("Rest"), 1, 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Rest"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);

    animator->Play("Nowhere", 0, 0);
    EXPECT_TRUE(world.log().Contains("Animator on Eye: no state \"Nowhere\" in layer 0", LogLevel::Warning));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Blink"));
}

TEST_F(AnimatorTest, StatesAreFoundByStableNameHashes) {
    // 32-bit FNV-1a, so hashes written in data today stay valid.
    const std::pair<const char*, unsigned> hashes[] = {
        {"", 0x811c9dc5u}, {"a", 0xe40c292cu}, {"foobar", 0xbf9cf968u}};
    for (const auto& [name, hash] : hashes)
        EXPECT_EQ(Animator::StringToHash(name), static_cast<int>(hash)) << name;

    GameObject* door = Spawn("Door", "controller:Anims/Door");
    auto* animator = door->GetComponent<Animator>();
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Open")));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.Open")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("open")));
    EXPECT_FALSE(animator->HasState(1, Animator::StringToHash("Open")));
    EXPECT_FALSE(animator->HasState(-1, Animator::StringToHash("Open")));
    EXPECT_EQ(animator->GetLayerIndex("Base Layer"), 0);

    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Closed"));
    EXPECT_TRUE(info.IsName("Base Layer.Closed"));
    EXPECT_FALSE(info.IsName("Open"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Closed"));
}

TEST_F(AnimatorTest, DisablingReturnsToTheDefaultStateUnlessKept) {
    GameObject* door = Spawn("Door", "controller:Anims/Door");
    auto* animator = door->GetComponent<Animator>();
    auto* face = door->GetComponent<AnimFace>();
    animator->SetBool("isOpen", true);
    world.Step(2);

    animator->set_enabled(false);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    EXPECT_FALSE(animator->GetBool("isOpen"));
    face->sprite = nullptr;  // what a stopped animation shows is up to the game
    world.Step(3);
    EXPECT_EQ(face->spriteName(), "none");
    animator->set_enabled(true);
    world.Step();
    EXPECT_EQ(face->spriteName(), "Door#closed");

    animator->set_keepStateOnDisable(true);
    animator->SetBool("isOpen", true);
    world.Step();
    door->SetActive(false);
    door->SetActive(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_TRUE(animator->GetBool("isOpen"));
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnObject) {
    GameObject* door = Spawn("Door", "controller:Anims/Door");
    door->GetComponent<Animator>()->SetBool("isOpen", true);
    world.Step(3);
    GameObject* copy = GameObject::Instantiate(*door);
    auto* copied = copy->GetComponent<Animator>();
    EXPECT_TRUE(copied->GetCurrentAnimatorStateInfo(0).IsName("Closed"));  // the copy starts afresh
    EXPECT_EQ(copied->runtimeAnimatorController(),
              door->GetComponent<Animator>()->runtimeAnimatorController());

    door->GetComponent<AnimFace>()->sprite = nullptr;
    copy->GetComponent<AnimFace>()->sprite = nullptr;
    world.Step();
    EXPECT_EQ(copy->GetComponent<AnimFace>()->spriteName(), "Door#closed");
    EXPECT_NE(door->GetComponent<AnimFace>()->spriteName(), "Door#closed");
}

}  // namespace
}  // namespace engine::testing
