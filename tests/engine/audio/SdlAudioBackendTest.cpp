// The SDL backend on SDL's dummy driver: the one check that voices reach the mixer and that
// stopping them silences their channels; skipped where SDL cannot open even that.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SfxRecipe.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

TEST(SdlAudioBackend, PlaysAndStopsOnTheDummyDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    World world;
    if (!Audio::UseSdlBackend()) GTEST_SKIP() << "no SDL audio device, not even the dummy one";
    auto* sdl = dynamic_cast<SdlAudioBackend*>(&Audio::backend());
    ASSERT_TRUE(sdl);
    EXPECT_EQ(Audio::recording(), nullptr);

    // A float clip at its own rate and a 16-bit one at another: both converted for the device.
    auto chime = LoadSfxRecipe(R"({"notes": ["C5", "E5"]})", "chime.sfx.json");
    ASSERT_TRUE(chime);
    auto hum = AudioClip::Create("hum", 8000, 1, std::vector<std::int16_t>(8000, 3000));
    AudioSystem& audio = AudioSystem::Current();
    EXPECT_FALSE(chime->samplesMade()) << "an effect is synthesised when first played";
    VoiceId once = Audio::PlayOneShot(chime, 0.5f);
    EXPECT_TRUE(chime->samplesMade());
    VoiceId looping = audio.Play(hum, "music", 1, true);
    EXPECT_TRUE(sdl->IsAudible(once));
    EXPECT_TRUE(sdl->IsAudible(looping));

    audio.SetVolume(looping, 0.25f);
    Audio::StopChannel(Audio::kMusic);
    EXPECT_FALSE(sdl->IsAudible(looping));
    Audio::Stop(once);
    EXPECT_FALSE(sdl->IsAudible(once));

    Audio::UseRecordingBackend();
    EXPECT_TRUE(Audio::recording());
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 0u);
}

// Opened beside the first frames: sounds are recorded until the device is taken over, and the
// music playing then carries on on it while a one-shot that was heard on the recording is not
// started over.
TEST(SdlAudioBackend, ADeviceOpenedInTheBackgroundTakesTheLoopsOver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    World world;
    AudioSystem& audio = AudioSystem::Current();
    audio.UseSdlInBackground();
    ASSERT_TRUE(Audio::recording()) << "nothing waits for the device";
    auto hum = AudioClip::Create("hum", 8000, 1, std::vector<std::int16_t>(80000, 3000));
    auto click = AudioClip::Create("click", 8000, 1, std::vector<std::int16_t>(8000, 2000));
    VoiceId music = audio.Play(hum, "music", 1, true);
    VoiceId once = Audio::PlayOneShot(click, 1);
    EXPECT_EQ(Audio::recording()->plays().size(), 2u);
    SdlAudioBackend* sdl = nullptr;
    for (int frame = 0; frame < 500 && !sdl; ++frame) {
        audio.FinishOpening();
        sdl = dynamic_cast<SdlAudioBackend*>(&Audio::backend());
        if (!sdl) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!sdl) GTEST_SKIP() << "no SDL audio device, not even the dummy one";
    EXPECT_TRUE(audio.IsSounding(music));
    EXPECT_TRUE(sdl->IsAudible(music));
    EXPECT_FALSE(sdl->IsAudible(once));
    audio.FinishOpening();  // nothing more to take over
    EXPECT_EQ(&Audio::backend(), sdl);
}

}  // namespace
}  // namespace engine::testing
