// Sound-effect recipes: how many samples the notes make, that each waveform sounds at its pitch
// and ends every note in silence, note names, and every kind of mistake reported at its pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SfxRecipe.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// The second argument is the name that starts each error message, which the mistake cases below
// match. A recipe with a mistake gives a null clip.
std::shared_ptr<AudioClip> Synthesize(const std::string& text) {
    return LoadSfxRecipe(text, "test.sfx.json");
}

// Joins the logged messages, one to a line, so that a failed check shows what was really reported.
std::string Logged(const Debug::Capture& log) {
    std::string text;
    for (const auto& entry : log.Entries()) text += entry.message + "\n";
    return text;
}

// Loudest absolute sample in the half-open range from up to but not including to. An empty range
// gives 0, and to must not pass the end of the clip.
float Peak(const AudioClip& clip, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(clip.Sample(i)));
    return peak;
}

// Sign changes per second / 2: the frequency of a periodic wave.
double ZeroCrossingHertz(const AudioClip& clip, size_t from, size_t to) {
    // A cycle crosses zero twice, hence the halving: about 440 crossings in 0.5 s are 440 / 2 /
    // 0.5 = 440 Hz. A sample of exactly 0 counts as positive. The range must not be empty, as its
    // length in seconds is the divisor.
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if ((clip.Sample(i - 1) < 0) != (clip.Sample(i) < 0)) ++crossings;
    }
    // The cast keeps the division from being done in integers, where 2000 samples at a rate of
    // 20000 would come to 0 s instead of 0.1 s.
    return crossings / 2.0 / (static_cast<double>(to - from) / clip.sampleRate());
}

// One waveform case: the recipe text, the number of samples it should make and the places where a
// note must have died away.
struct Recipe {
    const char* name;
    const char* text;
    size_t samples;
    std::vector<size_t> noteEnds;  // sample index where each sounding note ends
};

TEST(SfxRecipe, NotesMakeTheirSamplesAndEveryWaveformSounds) {
    World world;
    // Samples are duration times rate: three notes of 0.1 s at 10000 make 3000. In the triangle
    // case the two notes take the default 0.1 s, 2000 samples each, and the rest 0.05 s, 1000
    // samples, so the last note ends at 5000. Without a sampleRate the rate is 22050, so 0.2 s
    // make 4410.
    const Recipe recipes[] = {
        {"sine", R"({"sampleRate": 8000, "notes": [{"pitch": "A4", "duration": 0.25}]})", 2000, {2000}},
        {"square, default durations",
         R"({"waveform": "square", "duration": 0.1, "sampleRate": 10000, "notes": ["C5", "E5", "G5"]})",
         3000,
         {1000, 2000, 3000}},
        {"triangle with a rest and Hz",
         R"({"waveform": "triangle", "sampleRate": 20000,
             "notes": ["C4", {"pitch": "rest", "duration": 0.05}, 880]})",
         5000,
         {2000, 5000}},
        {"saw sliding",
         R"({"waveform": "saw", "slide": -12, "notes": [{"pitch": "A5", "duration": 0.2}]})",
         4410,
         {4410}},
        {"noise",
         R"({"waveform": "noise", "volume": 0.5, "notes": [{"pitch": "C7", "duration": 0.1}]})",
         2205,
         {2205}},
    };
    for (const auto& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        auto clip = Synthesize(recipe.text);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->format(), AudioClip::SampleFormat::Float32);
        EXPECT_EQ(clip->frames(), recipe.samples);
        // Guards against a clip of the right length that is silent. The bound also has to hold for
        // the noise case, whose volume is 0.5.
        EXPECT_GT(Peak(*clip, 0, clip->frames()), 0.3f);
        // The ends are exclusive, so the last sample of a note is end - 1. It must be close to
        // zero, since a jump there would be heard as a click.
        for (size_t end : recipe.noteEnds)
            EXPECT_LT(std::fabs(clip->Sample(end - 1)), 0.05f) << "note ending at " << end;
    }
    EXPECT_TRUE(world.log().Entries().empty());
}

TEST(SfxRecipe, PitchRestAndSlideAreHeard) {
    auto tone = Synthesize(R"({"sampleRate": 8000, "notes": [{"pitch": "A4", "duration": 0.5}]})");
    ASSERT_TRUE(tone);
    // Two percent of 440 is 8.8 Hz of room, because counting whole crossings is only approximate.
    EXPECT_NEAR(ZeroCrossingHertz(*tone, 0, tone->frames()), 440, 440 * 0.02);

    auto rest = Synthesize(R"({"sampleRate": 8000, "duration": 0.1, "notes": ["A4", "rest", "A4"]})");
    ASSERT_TRUE(rest);
    // Each part lasts 0.1 * 8000 = 800 samples, so the rest fills 800 to 1599. It must be exactly
    // zero and not merely quiet.
    EXPECT_EQ(Peak(*rest, 800, 1600), 0.0f);

    // An octave up over the note: its last tenth runs at about twice the pitch of its first.
    auto slide = Synthesize(R"({"waveform": "square", "sampleRate": 20000,
                                "notes": [{"pitch": "A4", "duration": 1, "slide": 12}]})");
    ASSERT_TRUE(slide);
    // One second at 20000 makes 20000 samples, so each window of 2000 is a tenth of the note.
    const double first = ZeroCrossingHertz(*slide, 0, 2000), last = ZeroCrossingHertz(*slide, 18000, 20000);
    // A slide of 12 semitones doubles the pitch over the note. The middle of the first tenth is
    // 0.05 of the way, 440 * 2^0.05, about 455 Hz; the middle of the last is 0.05 short of the
    // end, 880 * 2^-0.05, about 850 Hz.
    EXPECT_NEAR(first, 440 * std::exp2(0.05), 15);
    EXPECT_NEAR(last, 880 * std::exp2(-0.05), 25);
}

TEST(SfxRecipe, NoteNames) {
    // A4 is the reference, and each octave doubles or halves it: A0 is 440 / 16 = 27.5. C#4 and
    // Db4 are two spellings of one pitch.
    const std::pair<const char*, double> good[] = {{"A4", 440},      {"A5", 880},      {"A0", 27.5},
                                                   {"C4", 261.626},  {"C#4", 277.183}, {"Db4", 277.183},
                                                   {"Bb3", 233.082}, {"B9", 15804.266}};
    for (const auto& [name, hertz] : good) {
        double found = 0;
        EXPECT_TRUE(NoteFrequency(name, &found)) << name;
        EXPECT_NEAR(found, hertz, 0.01) << name;
    }
    // In turn: a letter that is no note, no octave, lower case, an octave of two digits, a
    // negative octave, a sharp and a flat without an octave, a trailing character and an empty
    // name.
    for (const char* bad : {"H4", "A", "a4", "A10", "A-1", "C#", "E4x", "Cb", ""}) {
        double found = 0;
        EXPECT_FALSE(NoteFrequency(bad, &found)) << bad;
    }
}

TEST(SfxRecipe, MistakesAreReportedAtTheirPointerAndGiveNoClip) {
    World world;
    // Each message pairs a pointer with the start of its text. In the case of four notes of 10 s
    // each duration is accepted by itself, and only the sum of 40 s is refused. The last case has
    // three mistakes at once, so checking must go on after the first.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"({"notes": ["A4",)", {"test.sfx.json: /: not valid JSON"}},
        {R"([1, 2])", {"test.sfx.json: /: expected an object"}},
        {R"({"waveform": "sine"})", {"test.sfx.json: /: a recipe needs \"notes\""}},
        {R"({"notes": []})", {"test.sfx.json: /notes: expected a non-empty array of notes"}},
        {R"({"waveform": "sqaure", "notes": ["A4"]})", {"test.sfx.json: /waveform: expected one of"}},
        {R"({"notes": ["A4", "H9"]})", {"test.sfx.json: /notes/1: unknown note \"H9\""}},
        {R"({"notes": [{"duration": 0.1}]})", {"test.sfx.json: /notes/0: a note needs a \"pitch\""}},
        {R"({"notes": [{"pitch": "A4", "duration": 0}]})",
         {"test.sfx.json: /notes/0/duration: expected a number above 0"}},
        {R"({"notes": [{"pitch": 5}]})",
         {"test.sfx.json: /notes/0/pitch: expected a number from 20 to 20000"}},
        {R"({"volume": "loud", "notes": ["A4"]})", {"test.sfx.json: /volume: expected a number, got string"}},
        {R"({"sampleRate": 44.1, "notes": ["A4"]})", {"test.sfx.json: /sampleRate: expected a whole number"}},
        {R"({"duration": 10, "notes": ["A4", "A4", "A4", "A4"]})",
         {"test.sfx.json: /notes: the notes last 40 s"}},
        {R"({"envelope": {"atack": 0.1, "sustain": 2}, "notes": ["A4"], "pitch": "A4"})",
         {"test.sfx.json: /envelope/atack: unknown key",
          "test.sfx.json: /envelope/sustain: expected a number from 0 to 1",
          "test.sfx.json: /pitch: unknown key"}},
    };
    for (const auto& [text, messages] : cases) {
        SCOPED_TRACE(text);
        // The log is shared by all the cases, so without this the error count would include those
        // of the cases before.
        world.log().Clear();
        EXPECT_FALSE(Synthesize(text));
        // The exact count also catches a mistake reported twice or an extra error that follows
        // from the first.
        EXPECT_EQ(world.log().Count(LogLevel::Error), messages.size()) << Logged(world.log());
        for (const auto& message : messages) {
            EXPECT_TRUE(world.log().Contains(message, LogLevel::Error)) << message << "\n"
                                                                        << Logged(world.log());
        }
    }
}

TEST(SfxRecipe, LoadedByPathAsAudioAssets) {
    World world;
    // Load returns the general asset type, and the cast gives null if the path led to some other
    // kind. The path has no extension, while error messages name the full file.
    auto chime = std::dynamic_pointer_cast<AudioClip>(Resources::Load("audio", "Audios/chime"));
    ASSERT_TRUE(chime);
    EXPECT_EQ(chime->name(), "chime");
    EXPECT_EQ(chime->path(), "Audios/chime");
    EXPECT_NEAR(chime->length(), 0.54, 1e-4);

    // A broken recipe gives null through the asset loader as well. Its bad note is written as an
    // object, so the pointer goes on to /pitch, unlike a bare note name, which is reported at
    // /notes/1.
    EXPECT_FALSE(Resources::Load("audio", "Audios/broken"));
    EXPECT_TRUE(
        world.log().Contains("Audios/broken.sfx.json: /notes/1/pitch: unknown note \"H5\"", LogLevel::Error));
}

// An effect is synthesised when its samples are first read (a device converting it for its first
// play), not at load: its length and every play recorded before that are known without them.
TEST(SfxRecipe, SamplesAreMadeOnFirstReadWithTheLengthKnownBefore) {
    World world;
    auto chime = std::dynamic_pointer_cast<AudioClip>(Resources::Load("audio", "Audios/chime"));
    ASSERT_TRUE(chime);
    EXPECT_FALSE(chime->samplesMade());
    // Read before any samples exist, so the count has to come from the recipe's durations. It is
    // kept to be compared with what is really made.
    const std::size_t frames = chime->frames();
    EXPECT_NEAR(chime->length(), 0.54, 1e-4);

    Audio::PlayOneShot(chime, 1);  // headless: recorded only
    ASSERT_EQ(world.audio().plays().size(), 1u);
    EXPECT_FALSE(chime->samplesMade()) << "a recording needs no samples";

    // This read is what triggers the synthesis. The checks of samplesMade before it depend on
    // nothing having read a sample earlier, so a call to Peak must stay below it.
    const std::size_t made = chime->floatSamples().size();
    EXPECT_TRUE(chime->samplesMade());
    EXPECT_EQ(made, frames) << "as many samples as the length said";
    EXPECT_GT(Peak(*chime, 0, made), 0.1f);

    // Made later or at once, the samples are the same.
    std::string text;
    ASSERT_TRUE(Resources::ReadFile(Resources::ContentRoot() / "Audios/chime.sfx.json", &text));
    auto fresh = Synthesize(text);
    ASSERT_TRUE(fresh);
    // The comparison is exact and covers the lengths too, so synthesis must give the same samples
    // each time it runs on the same text.
    EXPECT_TRUE(std::equal(chime->floatSamples().begin(), chime->floatSamples().end(),
                           fresh->floatSamples().begin(), fresh->floatSamples().end()));
    Audio::PlayOneShot(chime, 1);
    EXPECT_EQ(world.audio().plays().size(), 2u);
}

}  // namespace
}  // namespace engine::testing
