// The runtime's tween command base, the play-sound command and the music manager's channels.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/flow/FlowSettings.h"
#include "engine/flow/MusicManager.h"
#include "engine/flow/commands/TweenCommand.h"
#include "engine/tween/Tween.h"
#include "tests/engine/flow/FlowWorld.h"

namespace engine::testing {
namespace {

using Marks = std::vector<std::string>;

// Builds a block that moves a target 4 units along x and then marks "after". The given fields are
// spliced in behind a trailing comma, so they must be at least one JSON pair and must not end in a
// comma themselves.
std::string TweenBlock(std::string_view fields) {
    return std::string(R"("blocks": [{"name": "Main", "commands": [
        {"type": "MoveTo", "_toPosition": [4, 0, 0], "_duration": 1, )") +
           std::string(fields) + R"(}, {"type": "Mark", "mark": "after"}]}])";
}

TEST(TweenCommand, WaitUntilFinishedHoldsTheBlockUntilTheTweenCompletes) {
    FlowWorld world(TweenBlock(R"("TargetObjectByName": "Box")"), R"({"name": "Box"})");
    world.flowchart->ExecuteBlock("Main");
    GameObject* box = GameObject::Find("Box");
    world.StepSeconds(0.5);
    EXPECT_TRUE(Mark::Seen().empty());
    // At 60 frames a second the box moves about 0.07 units a frame, so the tolerance leaves room
    // for one frame either way.
    EXPECT_NEAR(box->transform()->position().x, 2, 0.1);  // linear by default
    // 1.05 s in all, just past the tween's 1 s, which releases the block.
    world.StepSeconds(0.55);
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    EXPECT_FLOAT_EQ(box->transform()->position().x, 4);
}

TEST(TweenCommand, APingPongLoopNeverReleasesAWaitingBlock) {
    FlowWorld world(TweenBlock(R"("_targetObject": "@Box", "loopType": "pingPong")"), R"({"name": "Box"})");
    world.flowchart->ExecuteBlock("Main");
    // Five times the tween's duration: a loop that counted one pass as completion would have
    // released the block long ago.
    world.StepSeconds(5);
    EXPECT_TRUE(Mark::Seen().empty());
    EXPECT_TRUE(world.flowchart->FindBlock("Main")->IsExecuting());
}

TEST(TweenCommand, GoesOnAtOnceWithoutWaitingOrWithoutATarget) {
    struct Case {
        const char* fields;
        // Whether a target is found, and so whether the box ends at 4 or stays at 0. The block
        // goes on at once in every case, also where waiting is asked for but there is no target to
        // wait on.
        bool moves;
    };
    // The speed case repeats "_duration", and the later value, 8, has to count: at 1 unit per
    // second the box would need 4 s and miss the check after 1.1 s.
    const Case cases[] = {
        {R"("_targetObject": "@Box", "waitUntilFinished": false)", true},
        {R"("TargetObjectByName": "Nobody")", false},
        {R"("waitUntilFinished": true)", false},
        // By speed: 4 units at 8 per second is half a second.
        {R"("_targetObject": "@Box", "durationEnum": "SPEED", "_duration": 8, "waitUntilFinished": false)",
         true},
    };
    for (const Case& c : cases) {
        FlowWorld world(TweenBlock(c.fields), R"({"name": "Box"})");
        world.flowchart->ExecuteBlock("Main");
        // Checked before any frame, so the mark can only come from ExecuteBlock itself.
        EXPECT_EQ(Mark::Seen(), Marks{"after"}) << c.fields;
        world.StepSeconds(1.1);
        EXPECT_FLOAT_EQ(GameObject::Find("Box")->transform()->position().x, c.moves ? 4.0f : 0.0f)
            << c.fields;
    }
}

TEST(TweenCommand, StopPreviousTweensForcesThemToTheirEnd) {
    FlowWorld world(
        TweenBlock(R"("_targetObject": "@Box", "stopPreviousTweens": true, "waitUntilFinished": false)"),
        R"({"name": "Box"})");
    GameObject* box = GameObject::Find("Box");
    // Ten seconds long and given a single frame, so the scale can reach 3 only by being forced
    // there.
    Tween::ScaleTo(box, {3, 3, 3}, TweenOptions().Time(10));
    world.Step();
    world.flowchart->ExecuteBlock("Main");
    // The earlier tween is finished at its end value inside ExecuteBlock, not dropped halfway with
    // the box left at some size between 1 and 3.
    EXPECT_EQ(box->transform()->localScale(), (Vec3{3, 3, 3}));
}

TEST(TweenCommand, ACompletionAfterTheCommandIsGoneDoesNothing) {
    FlowWorld world(TweenBlock(R"("_targetObject": "@Box")"), R"({"name": "Box"})");
    world.flowchart->ExecuteBlock("Main");
    // The tween moves Box and outlives the flowchart. Its completion then finds no command to
    // continue and must do nothing, without an error, while the box still arrives at 4.
    Object::Destroy(world.roots[0]);  // the flowchart's object, with the command
    world.StepSeconds(1.5);
    EXPECT_TRUE(Mark::Seen().empty());
    EXPECT_FLOAT_EQ(GameObject::Find("Box")->transform()->position().x, 4);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
}

TEST(TweenCommand, SummaryAndColour) {
    FlowWorld world(R"("blocks": [{"name": "Main", "commands": [
        {"type": "MoveTo", "_targetObject": "@Box", "_duration": 0.5},
        {"type": "MoveTo", "TargetObjectByName": "Lid", "_duration": 2, "waitUntilFinished": false},
        {"type": "MoveTo"}]}])",
                    R"({"name": "Box"})");
    // The summary shows the target by name, whether it was given as a reference or as a name. The
    // duration is printed without padding zeros, and with no target an error text replaces the
    // whole line.
    Block* block = world.flowchart->FindBlock("Main");
    EXPECT_EQ(block->CommandAt(0)->GetSummary(), "Box over 0.5 seconds IsWait: True");
    EXPECT_EQ(block->CommandAt(1)->GetSummary(), "Lid over 2 seconds IsWait: False");
    EXPECT_EQ(block->CommandAt(2)->GetSummary(), "Error: No target object selected");
    EXPECT_EQ(block->CommandAt(0)->GetButtonColor(), Rgba8(233, 163, 180, 255));
}

TEST(PlaySound, PlaysAfterItsDelayWhileTheBlockGoesOnAtOnce) {
    FlowWorld world(R"("blocks": [{"name": "Main", "commands": [
        {"type": "PlaySound", "soundClip": "audio:Audios/chime", "Duration": 2},
        {"type": "Mark", "mark": "after"},
        {"type": "PlaySound", "soundClip": "audio:Audios/chime", "UseDataFWVolume": false, "volume": 0.3},
        {"type": "PlaySound"},
        {"type": "Mark", "mark": "end"}]}])");
    // This volume goes to the first sound. The second sets "UseDataFWVolume" to false and plays at
    // its own 0.3 instead.
    FlowSettings::Current().SetEffectVolumeProvider([] { return 0.6f; });
    world.flowchart->ExecuteBlock("Main");
    // The first command's "Duration" of 2 is a delay before the sound, and the block does not wait
    // for it. The PlaySound without a clip plays nothing and does not hold the block either.
    EXPECT_EQ(Mark::Seen(), (Marks{"after", "end"}));
    // The single play so far is the undelayed second command. ASSERT stops the test if there is
    // none, because the record is read through a pointer next.
    ASSERT_EQ(world.audio().PlayCount("chime"), 1);
    EXPECT_FLOAT_EQ(world.audio().LastPlay()->volume, 0.3f);
    // Just short of the 2 s delay; the 0.2 s after it go past.
    world.StepSeconds(1.9);
    EXPECT_EQ(world.audio().PlayCount("chime"), 1);
    world.StepSeconds(0.2);
    ASSERT_EQ(world.audio().PlayCount("chime"), 2);
    EXPECT_FLOAT_EQ(world.audio().LastPlay()->volume, 0.6f);
    EXPECT_EQ(world.audio().LastPlay()->channel, "effects");
}

TEST(PlaySound, ADelayedPlayOfADestroyedCommandNeverSounds) {
    FlowWorld world(R"("blocks": [{"name": "Main", "commands": [
        {"type": "PlaySound", "soundClip": "audio:Audios/chime", "Duration": 0.5}]}])");
    world.flowchart->ExecuteBlock("Main");
    Object::Destroy(world.roots[0]);
    // Twice the delay, so a play still pending after the command's destruction would have sounded
    // by now.
    world.StepSeconds(1);
    EXPECT_EQ(world.audio().PlayCount("chime"), 0);
}

TEST(MusicManager, ChannelsPlayAndStopSeparatelyAndTheEffectChannelIsCleared) {
    World world;
    // The cast gives null for an asset that is missing or of another type, which the ASSERT below
    // catches before the clips are used.
    auto clip = std::dynamic_pointer_cast<AudioClip>(Resources::Load("audio", "Audios/chime"));
    auto music = std::dynamic_pointer_cast<AudioClip>(Resources::Load("audio", "Audios/tone"));
    ASSERT_TRUE(clip && music);
    MusicManager& manager = MusicManager::Current();
    EXPECT_EQ(&MusicManager::Current(), &manager);  // one per engine
    manager.PlayMusic(music);
    manager.PlayMusic(music);  // the same music keeps playing
    EXPECT_EQ(world.audio().PlaysOn("music").size(), 1u);
    // The same clip as the music, but on a channel with its own source, so stopping one must leave
    // the other playing.
    manager.PlayAmbiance(music, true, 0.5f);
    // Gives the effect source a clip of its own, so that the check after StopSound can see it
    // cleared.
    manager.effectSource()->set_clip(clip);
    manager.PlaySound(clip, 0.25f);
    const AudioPlayRecord* play = world.audio().LastPlay();
    EXPECT_EQ(play->channel, "effects");
    EXPECT_FLOAT_EQ(play->volume, 0.25f);

    // Stops the sound effect and empties its source, while music and ambiance play on.
    manager.StopSound();
    EXPECT_TRUE(world.audio().WasStopped("chime"));
    EXPECT_EQ(manager.effectSource()->clip(), nullptr);
    EXPECT_TRUE(manager.musicSource()->isPlaying());
    EXPECT_TRUE(manager.ambianceSource()->isPlaying());

    manager.StopMusic();
    EXPECT_FALSE(manager.musicSource()->isPlaying());
    EXPECT_TRUE(manager.ambianceSource()->isPlaying());
}

}  // namespace
}  // namespace engine::testing
