// Audio sources and one-shots in a headless world: what the recording backend hears (clip,
// channel, volume, loop, time), how long a source plays by its clip and loop, and every way its
// sounds stop: Stop, a channel stop, disabling, destroying.
#include <gtest/gtest.h>

#include <limits>

#include "engine/assets/Prefab.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflect/Messages.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Half a second of a quiet square wave at 1 kHz.
std::shared_ptr<AudioClip> HalfSecond(std::string name) {
    // 500 frames of one channel at a sample rate of 1000 last 500 / 1000 = 0.5 s. The expected
    // times, and the waits that let a sound run out, rest on this length.
    std::vector<std::int16_t> samples(500);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = i % 2 ? 1000 : -1000;
    return AudioClip::Create(std::move(name), 1000, 1, std::move(samples));
}

// The object's own component is returned, so the pointer is good only while that object lives. The
// channel is left unset, and a play is then recorded under the object's name. Each test builds its
// World before calling this.
AudioSource* AddSource(const char* object, std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto* source = GameObject::Create(object)->AddComponent<AudioSource>();
    // Cleared before the clip is set, so that nothing sounds until the test calls Play and the
    // first play on record is the test's own.
    source->set_playOnAwake(false);
    source->set_clip(std::move(clip));
    source->set_loop(loop);
    return source;
}

TEST(AudioSource, PlaysAndOneShotsAreRecordedWithClipChannelAndVolume) {
    World world;
    // Moves the clock on before anything plays, so that a record whose time was left at zero would
    // not pass the time check below.
    world.Step(3);
    AudioSource* radio = AddSource("Radio", HalfSecond("song"));
    radio->set_volume(0.4f);
    radio->Play();
    // The scale multiplies the source's own volume: 0.4 * 0.5 = 0.2 on the source's channel. The
    // static one-shots below have no source, so their volume stands alone.
    radio->PlayOneShot(HalfSecond("ding"), 0.5f);
    Audio::PlayOneShot(HalfSecond("win"), 0.7f);
    // A volume above the range is clamped, so 2.0 is recorded as 1.0.
    Audio::PlayOneShot(HalfSecond("hum"), 2.0f, Audio::kAmbiance);
    // A new channel counts from the next play on; the records already made keep "Radio".
    radio->set_channel("music");
    radio->Play();

    const auto& plays = world.audio().plays();
    // Fatal, because the loop below indexes the five expected rows by the number of plays
    // recorded.
    ASSERT_EQ(plays.size(), 5u) << world.audio().Summary();
    struct Expected {
        const char* clip;
        const char* channel;
        float volume;
    };
    const Expected expected[] = {{"song", "Radio", 0.4f},
                                 {"ding", "Radio", 0.2f},
                                 {"win", "effects", 0.7f},
                                 {"hum", "ambiance", 1.0f},
                                 {"song", "music", 0.4f}};
    for (size_t i = 0; i < plays.size(); ++i) {
        EXPECT_EQ(plays[i].clip, expected[i].clip) << i;
        EXPECT_EQ(plays[i].channel, expected[i].channel) << i;
        EXPECT_FLOAT_EQ(plays[i].volume, expected[i].volume) << i;
        EXPECT_FALSE(plays[i].loop) << i;
        // No step runs between the plays, so all of them carry the current clock time.
        EXPECT_DOUBLE_EQ(plays[i].time, world.engine().clock().time) << i;
    }
    // Playing again restarts: the first play of the song was stopped for the second.
    EXPECT_TRUE(world.audio().WasStopped("song"));
    // These are the first song and the ding. The second song went to "music", and the two static
    // one-shots never used this channel.
    EXPECT_EQ(world.audio().PlaysOn("Radio").size(), 2u);
}

TEST(AudioSource, PlaysForItsClipsLengthOrUntilStoppedWhenLooping) {
    struct Case {
        bool loop;
        bool playing[3];  // at the marks below
        float time[3];
    };
    // Moments on the clock, not waits. For the 0.5 s clip, 0.6 lies 0.1 into the second round and
    // 3.1 = 6 * 0.5 + 0.1 lies 0.1 into the seventh; a clip played once is over at both and
    // reports time 0.
    const double marks[] = {0.25, 0.6, 3.1};
    for (const Case c : {Case{false, {true, false, false}, {0.25f, 0, 0}},
                         Case{true, {true, true, true}, {0.25f, 0.1f, 0.1f}}}) {
        SCOPED_TRACE(c.loop ? "loop" : "once");
        World world(0.05);
        AudioSource* source = AddSource("Player", HalfSecond("tune"), c.loop);
        source->Play();
        for (int i = 0; i < 3; ++i) {
            // Steps only the remainder up to the mark: after 0.25 the next wait is 0.6 - 0.25 =
            // 0.35 s.
            world.StepSeconds(marks[i] - world.engine().clock().time);
            EXPECT_EQ(source->isPlaying(), c.playing[i]) << "at " << marks[i];
            EXPECT_NEAR(source->time(), c.time[i], 1e-3) << "at " << marks[i];
        }
        // Going round is part of the same play: after six full rounds the looping case still has
        // one record.
        EXPECT_EQ(world.audio().plays().size(), 1u);
        EXPECT_TRUE(world.audio().stops().empty());  // a natural end is not a stop
    }
}

TEST(AudioSource, StopIsRecordedOnceAndEndsEveryVoiceOfTheSource) {
    World world;
    AudioSource* source = AddSource("Fan", HalfSecond("whirr"), true);
    source->Play();
    source->PlayOneShot(HalfSecond("click"));
    // These steps must not outlast the half-second click. If it had ended by itself, Stop would
    // find only the loop and the second stop record would be missing.
    world.Step(10);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // With no voice left this adds no record, which is why the count below is two and not more.
    source->Stop();
    const auto& stops = world.audio().stops();
    // One record per voice, the clip started by Play before the one-shot.
    ASSERT_EQ(stops.size(), 2u) << world.audio().Summary();
    EXPECT_EQ(stops[0].clip, "whirr");
    EXPECT_EQ(stops[0].channel, "Fan");
    EXPECT_DOUBLE_EQ(stops[0].time, world.engine().clock().time);
    EXPECT_EQ(stops[1].clip, "click");
    // Long after a one-shot ended, stopping finds nothing to stop.
    source->PlayOneShot(HalfSecond("click"));
    // One second is twice the length of the click, so it has ended by itself and the count stays
    // at two.
    world.StepSeconds(1);
    source->Stop();
    EXPECT_EQ(world.audio().stops().size(), 2u);
}

TEST(AudioSource, StoppingAChannelLeavesTheOthersPlaying) {
    World world;
    AudioSource* music = AddSource("Music", HalfSecond("bg"), true);
    music->set_channel("music");
    AudioSource* effects = AddSource("Effects", HalfSecond("loop"), true);
    effects->set_channel("effects");
    music->Play();
    effects->Play();
    // With no channel named, a one-shot goes to the effects channel, so the stop below must end it
    // together with the looping source there.
    Audio::PlayOneShot(HalfSecond("win"));
    world.Step();
    // Works by channel and not by source: it ends a voice that a source owns and one that none
    // owns, and the source must then report that it is no longer playing.
    Audio::StopChannel(Audio::kEffects);

    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_TRUE(Audio::IsChannelPlaying(Audio::kMusic));
    EXPECT_FALSE(Audio::IsChannelPlaying(Audio::kEffects));
    EXPECT_TRUE(world.audio().WasStopped("loop"));
    EXPECT_TRUE(world.audio().WasStopped("win"));
    EXPECT_FALSE(world.audio().WasStopped("bg"));
    EXPECT_TRUE(world.audio().WasChannelStopped("effects"));
    // A channel stop with nothing on it is still noted (the game stops the effects channel often).
    Audio::StopChannel(Audio::kAmbiance);
    EXPECT_TRUE(world.audio().WasChannelStopped("ambiance"));
}

TEST(AudioSource, DisablingOrDestroyingStopsItsSounds) {
    // The lambdas capture nothing, so they convert to plain function pointers. Each way runs in a
    // fresh World, so a stop recorded for one cannot satisfy the next.
    const std::pair<const char*, void (*)(AudioSource*)> ways[] = {
        {"disable the source", [](AudioSource* s) { s->set_enabled(false); }},
        {"deactivate the object", [](AudioSource* s) { s->gameObject()->SetActive(false); }},
        {"destroy the object", [](AudioSource* s) { Object::Destroy(s->gameObject()); }},
    };
    for (const auto& [name, stop] : ways) {
        SCOPED_TRACE(name);
        World world;
        AudioSource* source = AddSource("Clock", HalfSecond("tick"), true);
        source->Play();
        world.Step();
        stop(source);
        // No step comes between, so the stop has to happen within the call itself and not at the
        // end of the frame.
        EXPECT_TRUE(world.audio().WasStopped("tick"));
        // Asks by channel, here the object's name, because in the last case the source has been
        // destroyed and should not be called.
        EXPECT_FALSE(Audio::IsChannelPlaying("Clock"));
    }
}

TEST(AudioSource, PlayingWhileDisabledWarnsAndPlaysNothing) {
    World world;
    AudioSource* source = AddSource("Bell", HalfSecond("ring"));
    source->set_enabled(false);
    source->Play();
    // One-shots are refused too while the source is disabled; neither call may leave a play
    // record.
    source->PlayOneShot(HalfSecond("ding"));
    EXPECT_TRUE(world.audio().plays().empty());
    EXPECT_TRUE(
        world.log().Contains("AudioSource on Bell: cannot play ring while disabled", LogLevel::Warning));
    // An enabled source without a clip is the other way to play nothing: Play must cope with the
    // null clip and record no play.
    AudioSource* silent = AddSource("Empty", nullptr);
    silent->Play();
    EXPECT_TRUE(world.audio().plays().empty());
}

TEST(AudioSource, VolumeMuteAndClipChangesReachWhatIsPlaying) {
    World world;
    AudioSource* source = AddSource("Speaker", HalfSecond("voice"), true);
    // Started before the main clip on purpose: the changes below still list "voice" first, so a
    // source updates its main voice before its one-shots, whatever order they started in.
    source->PlayOneShot(HalfSecond("beep"), 0.5f);
    source->Play();
    source->set_volume(0.6f);
    source->set_mute(true);
    // Muting only takes the volume to 0. The voices keep running, so unmuting can bring them back
    // without a new play.
    EXPECT_TRUE(source->isPlaying());
    source->set_mute(false);
    source->set_volume(7.0f);

    std::vector<std::pair<std::string, float>> changes;
    for (const auto& change : world.audio().volumeChanges()) changes.emplace_back(change.clip, change.volume);
    // Each setter gives one pair of changes, with the one-shot at half the source's volume: 0.6
    // gives 0.6 and 0.6 * 0.5 = 0.3, mute gives two zeros, unmute restores 0.6 and 0.3, and 7.0 is
    // clamped to 1.0, giving 1.0 and 0.5.
    const std::vector<std::pair<std::string, float>> expected = {
        {"voice", 0.6f}, {"beep", 0.3f}, {"voice", 0.0f}, {"beep", 0.0f},
        {"voice", 0.6f}, {"beep", 0.3f}, {"voice", 1.0f}, {"beep", 0.5f}};
    EXPECT_EQ(changes, expected) << world.audio().Summary();

    // A new clip ends the voice of the old one and does not start by itself. The source still
    // counts as playing because one-shots count too.
    source->set_clip(HalfSecond("other"));
    EXPECT_TRUE(world.audio().WasStopped("voice"));
    EXPECT_TRUE(source->isPlaying());  // the one-shot goes on
    source->set_mute(true);
    // A muted source still starts its clip and leaves a record, at volume 0.
    source->Play();
    EXPECT_EQ(world.audio().LastPlay()->clip, "other");
    EXPECT_FLOAT_EQ(world.audio().LastPlay()->volume, 0.0f);
}

// The player's volume setting reaches every voice, whoever started it, at once and afterwards,
// while each keeps its own level under it.
TEST(AudioSource, TheMasterVolumeScalesEveryVoiceAndWhatIsAlreadySounding) {
    World world;
    AudioSystem& audio = AudioSystem::Current();
    AudioSource* music = AddSource("Music", HalfSecond("song"), true);
    music->set_volume(0.5f);
    music->Play();
    Audio::PlayOneShot(HalfSecond("click"), 0.8f);
    // Reaches the source's loop and the static one-shot alike: 0.5 * 0.5 = 0.25 and 0.8 * 0.5 =
    // 0.4.
    audio.set_masterVolume(0.5f);

    std::vector<std::pair<std::string, float>> changes;
    for (const auto& change : world.audio().volumeChanges()) changes.emplace_back(change.clip, change.volume);
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, float>>{{"song", 0.25f}, {"click", 0.4f}}));

    // Three factors meet here: source 0.5, one-shot 0.5 and master 0.5 make 0.125.
    music->PlayOneShot(HalfSecond("ding"), 0.5f);
    EXPECT_FLOAT_EQ(world.audio().LastPlay()->volume, 0.125f);
    // Changes only this source's two voices, so two records join the first two; the click is not
    // the source's and gets none. The song becomes 1.0 * 0.5 = 0.5 and the ding 1.0 * 0.5 * 0.5 =
    // 0.25.
    music->set_volume(1.0f);  // the source's own level, still under the master volume
    const auto& after = world.audio().volumeChanges();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_FLOAT_EQ(after[2].volume, 0.5f);   // song
    EXPECT_FLOAT_EQ(after[3].volume, 0.25f);  // ding
    // The level of a voice leaves the master out: 1.0 * 0.5 = 0.5, while 0.25 is what the backend
    // was told. Keeping the two apart lets a later master change be worked out afresh.
    EXPECT_FLOAT_EQ(audio.Find(world.audio().LastPlay()->voice)->level, 0.5f);

    // Values below, above and outside the number line. A comparison with NaN is false, so a stored
    // NaN would fail both checks.
    for (float bad : {-1.0f, 3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        audio.set_masterVolume(bad);
        EXPECT_GE(audio.masterVolume(), 0.0f);
        EXPECT_LE(audio.masterVolume(), 1.0f);
    }
    audio.set_masterVolume(0);
    // Silence from the master volume does not drop the play: it is recorded, at volume 0.
    Audio::PlayOneShot(HalfSecond("hush"));
    EXPECT_FLOAT_EQ(world.audio().LastPlay()->volume, 0.0f);
}

TEST(AudioSource, ACopyTakesTheSettingsNotThePlayback) {
    World world;
    AudioSource* source = AddSource("Horn", HalfSecond("honk"), true);
    source->set_volume(0.3f);
    source->Play();
    GameObject* copy = GameObject::Instantiate(*source->gameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_TRUE(copied);
    // Compares the pointers, so the copy shares the clip itself and not an equal one.
    EXPECT_EQ(copied->clip(), source->clip());
    EXPECT_FLOAT_EQ(copied->volume(), 0.3f);
    EXPECT_TRUE(copied->loop());
    EXPECT_FALSE(copied->isPlaying());
    // A copy that had taken over the original's voice would silence it here.
    copied->Stop();
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioSource, SceneFilesSetItUpAndPlayOnEnable) {
    World world;
    // The first source leaves playOnAwake out and so plays on loading; the second turns it off.
    // Exactly one play is therefore expected, before any step.
    auto roots = LoadSceneText(R"([
        {"name": "BgAC", "components": [{"type": "AudioSource", "clip": "audio:Audios/chime", "volume": 0.3,
                                          "loop": true, "channel": "music"}]},
        {"name": "Door", "components": [{"type": "AudioSource", "clip": "audio:Audios/chime", "playOnAwake": false,
                                          "mute": true}]}
    ])",
                               "Scene.prefab.json");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
    ASSERT_EQ(world.audio().plays().size(), 1u) << world.audio().Summary();
    const AudioPlayRecord& play = world.audio().plays()[0];
    EXPECT_EQ(play.clip, "chime");
    EXPECT_EQ(play.channel, "music");
    EXPECT_FLOAT_EQ(play.volume, 0.3f);
    EXPECT_TRUE(play.loop);

    auto* door = roots[1]->GetComponent<AudioSource>();
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->mute());
    // Called by name through reflection, so this also checks that Play and Stop are registered as
    // methods. The door is muted, yet it counts as playing.
    EXPECT_EQ(CallMethod(door, "Play"), CallResult::Called);
    EXPECT_TRUE(door->isPlaying());
    EXPECT_EQ(world.audio().LastPlay()->channel, "Door");
    EXPECT_EQ(CallMethod(door, "Stop"), CallResult::Called);
    EXPECT_FALSE(door->isPlaying());
}

}  // namespace
}  // namespace engine::testing
