// Sound files as audio assets: WAV files of each sample format keep their rate, channels, length
// and levels; an OGG file decodes through the mixer; unreadable files are logged and missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// The tests write small sound files into a temporary content folder, load them by a path without
// extension through Resources, and check the clip or the log. MakeWav builds a file byte by byte
// with PutLe, so every header field and the level of every sample are known beforehand. Each test
// sets up its World first, since loading errors are read from its log. The OGG test instead loads
// an existing asset.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A canonical RIFF WAV whose every sample is `sample` (its raw little-endian bits).
std::string MakeWav(int formatTag, int bits, int channels, int rate, int frames, std::uint32_t sample) {
    const int bytesPerSample = bits / 8;
    std::string data;
    // A frame holds one sample per channel. For 24 bits only the low three bytes of the value are
    // written.
    for (int i = 0; i < frames * channels; ++i) PutLe(data, sample, bytesPerSample);
    std::string wav = "RIFF";
    // The size leaves out the first 8 bytes of the file: 4 for WAVE, 8 + 16 for the format chunk
    // and 8 for the data chunk's header make 36.
    PutLe(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    PutLe(wav, 16, 4);
    PutLe(wav, static_cast<std::uint32_t>(formatTag), 2);
    PutLe(wav, static_cast<std::uint32_t>(channels), 2);
    PutLe(wav, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: 22050 Hz stereo at 16 bits gives 88200 and 4.
    PutLe(wav, static_cast<std::uint32_t>(rate * channels * bytesPerSample), 4);
    PutLe(wav, static_cast<std::uint32_t>(channels * bytesPerSample), 2);
    PutLe(wav, static_cast<std::uint32_t>(bits), 2);
    wav += "data";
    PutLe(wav, static_cast<std::uint32_t>(data.size()), 4);
    return wav + data;
}

std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Null means either that nothing was loaded or that the asset is not an AudioClip.
std::shared_ptr<AudioClip> LoadClip(std::string_view path) {
    return std::dynamic_pointer_cast<AudioClip>(Resources::Load("audio", path));
}

TEST(AudioFile, WavFilesKeepTheirRateChannelsLengthAndLevel) {
    World world;
    TempFolder content;
    Resources::SetContentRoot(content.path());
    struct Case {
        const char* name;
        int formatTag, bits, channels, rate, frames;
        std::uint32_t sample;
        AudioClip::SampleFormat format;
        float level;
    };
    // The levels follow from the raw samples: 8-bit is unsigned around 128, so 192 gives 64 / 128
    // = 0.5; 0xc000 is -16384 / 32768 = -0.5; 0x200000 is 2097152 / 8388608 = 0.25. Clips hold
    // Int16 or Float32, so 8-bit samples widen to Int16 and 24-bit ones become Float32.
    const Case cases[] = {
        {"u8_mono", 1, 8, 1, 8000, 4000, 192, AudioClip::SampleFormat::Int16, 0.5f},
        {"s16_stereo", 1, 16, 2, 22050, 11025, 0xc000, AudioClip::SampleFormat::Int16, -0.5f},
        {"s24_mono", 1, 24, 1, 48000, 12000, 0x200000, AudioClip::SampleFormat::Float32, 0.25f},
        {"f32_stereo", 3, 32, 2, 44100, 441, FloatBits(0.75f), AudioClip::SampleFormat::Float32, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(content.path() / "Audios" / (std::string(c.name) + ".wav"),
              MakeWav(c.formatTag, c.bits, c.channels, c.rate, c.frames, c.sample));
        auto clip = LoadClip(std::string("Audios/") + c.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->sampleRate(), c.rate);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frames(), static_cast<size_t>(c.frames));
        EXPECT_DOUBLE_EQ(clip->length(), static_cast<double>(c.frames) / c.rate);
        EXPECT_EQ(clip->format(), c.format);
        EXPECT_NEAR(clip->Sample(0), c.level, 1e-4);
        // The last sample belongs to the last channel of the last frame, so a clip cut short or
        // padded with silence shows here.
        EXPECT_NEAR(clip->Sample(clip->sampleCount() - 1), c.level, 1e-4);
    }
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
}

TEST(AudioFile, ARecordingReplacesARecipeOfTheSameName) {
    World world;
    TempFolder content;
    Resources::SetContentRoot(content.path());
    Write(content.path() / "Audios" / "win.sfx.json", R"({"notes": ["C5"]})");
    // 8000 frames at 8000 Hz last exactly one second, and that length tells the recording from the
    // recipe.
    Write(content.path() / "Audios" / "win.wav", MakeWav(1, 16, 1, 8000, 8000, 0));
    auto clip = LoadClip("Audios/win");
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);
}

TEST(AudioFile, UnreadableFilesAreLoggedAndMissing) {
    World world;
    TempFolder content;
    Resources::SetContentRoot(content.path());
    // Thirty bytes end inside the format chunk, before any sample.
    Write(content.path() / "Audios" / "torn.wav", MakeWav(1, 16, 1, 8000, 100, 0).substr(0, 30));
    Write(content.path() / "Audios" / "fake.ogg", "OggS but not really");
    EXPECT_FALSE(LoadClip("Audios/torn"));
    EXPECT_TRUE(world.log().Contains("Audios/torn.wav: cannot be decoded", LogLevel::Error));
    EXPECT_FALSE(LoadClip("Audios/fake"));
    EXPECT_TRUE(world.log().Contains("Audios/fake.ogg: cannot be decoded", LogLevel::Error));
    EXPECT_FALSE(LoadClip("Audios/none"));
}

TEST(AudioFile, OggDecodesThroughTheMixer) {
    World world;
    auto clip = LoadClip("Audios/tone");  // a quarter second of 440 Hz, mono, 8 kHz
    // Only a missing audio driver skips the test; a clip that fails to load for another reason
    // still fails below.
    if (!clip && world.log().Contains("not available")) GTEST_SKIP() << "SDL has no dummy audio driver here";
    ASSERT_TRUE(clip);
    // The clip has the mixer's output format, not the file's 8 kHz mono.
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(clip->length(), 0.25, 0.002);
    float peak = 0;
    for (size_t i = 0; i < clip->sampleCount(); ++i) peak = std::max(peak, std::fabs(clip->Sample(i)));
    // The tolerance is wide because lossy coding and resampling both shift the peak.
    EXPECT_NEAR(peak, 0.5f, 0.1f);
}

}  // namespace
}  // namespace engine::testing
