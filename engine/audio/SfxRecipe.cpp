// Sound-effect recipes: reading them with pointed messages, then synthesis of one
// oscillator through a per-note envelope. Everything is deterministic (noise included), so a
// recipe sounds the same on every run and tests can count its samples.
#include "engine/audio/SfxRecipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/ReadContext.h"

namespace engine {
namespace {

// Turns recipe text into a mono clip in two stages, reading and synthesis. LoadSfxRecipe parses
// the JSON, ReadSfxRecipe checks it and fills an SfxRecipe, and the clip gets its frame count at
// once but a callback to SynthesizeSfx for the samples. The readers report through one
// ReadContext, whose scopes name the place in the document, and go on after most errors so that
// one run shows as many as possible. SynthesizeSfx relies on the ranges they enforce.
constexpr double kMaxLength = 30;  // seconds; a longer "effect" is music and belongs in a file
// Bounds for pitches given as numbers; note names are bounded by their octave, 0 to 9, instead.
constexpr double kMinHertz = 20, kMaxHertz = 20000;
// Semitones up or down over one note; 48 is four octaves, a factor of 16 in frequency.
constexpr double kMaxSlide = 48;

// The upper end is always included; only the lower end can be left out.
struct Range {
    double min, max;
    bool minExclusive = false;
};

// Writes the result only when the value passes. The tests are phrased so that a NaN fails them.
bool ReadNumber(const JsonValue& value, Range range, ReadContext& context, double* out) {
    if (!value.isNumber()) {
        context.Error(Str("expected a number, got ", value.typeName()));
        return false;
    }
    const double x = value.asNumber();
    const bool aboveMin = range.minExclusive ? x > range.min : x >= range.min;
    if (!aboveMin || !(x <= range.max)) {
        context.Error(Str("expected a number ", range.minExclusive ? "above " : "from ", range.min, " to ",
                          range.max, ", got ", x));
        return false;
    }
    *out = x;
    return true;
}

// A missing member counts as success and leaves the target alone, which is how defaults survive.
bool ReadMember(const JsonValue& object, std::string_view key, Range range, ReadContext& context,
                double* out) {
    const JsonValue* value = object.Find(key);
    if (!value) return true;
    ReadContext::Scope scope(context, key);
    return ReadNumber(*value, range, context, out);
}

// Reports each unknown key instead of stopping at the first, so a misspelt optional member is not
// silently ignored.
bool CheckKeys(const JsonValue& object, std::initializer_list<std::string_view> known, ReadContext& context) {
    bool ok = true;
    for (const auto& [key, value] : object.asObject()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        ReadContext::Scope scope(context, key);
        context.Error(Str("unknown key \"", key, "\""));
        ok = false;
    }
    return ok;
}

bool ReadWaveform(const JsonValue& value, ReadContext& context, Waveform* out) {
    static const std::pair<const char*, Waveform> kNames[] = {{"sine", Waveform::Sine},
                                                              {"square", Waveform::Square},
                                                              {"triangle", Waveform::Triangle},
                                                              {"saw", Waveform::Saw},
                                                              {"noise", Waveform::Noise}};
    if (value.isString()) {
        for (const auto& [name, waveform] : kNames) {
            if (value.asString() == name) {
                *out = waveform;
                return true;
            }
        }
    }
    context.Error(Str("expected one of \"sine\", \"square\", \"triangle\", \"saw\", \"noise\", got ",
                      value.isString() ? "\"" + value.asString() + "\"" : std::string(value.typeName())));
    return false;
}

// A rest is stored as 0 Hz, which SynthesizeSfx leaves silent. A numeric 0 is refused by the
// range, so a rest has to be written as "rest".
bool ReadPitch(const JsonValue& value, ReadContext& context, double* hertz) {
    if (value.isNumber()) return ReadNumber(value, {kMinHertz, kMaxHertz}, context, hertz);
    if (value.isString()) {
        if (value.asString() == "rest") {
            *hertz = 0;
            return true;
        }
        if (NoteFrequency(value.asString(), hertz)) return true;
        context.Error(Str("unknown note \"", value.asString(),
                          "\" (expected a name such as \"A4\" or \"C#5\", a frequency in Hz, or \"rest\")"));
        return false;
    }
    context.Error(Str("expected a note name, a frequency or \"rest\", got ", value.typeName()));
    return false;
}

// Starts from the recipe-wide defaults and overwrites what the note gives. A bare value is just
// the pitch: "A4" means the same as an object with only that pitch.
bool ReadNote(const JsonValue& value, const SfxNote& defaults, ReadContext& context, SfxNote* note) {
    *note = defaults;
    if (!value.isObject()) return ReadPitch(value, context, &note->frequency);
    bool ok = CheckKeys(value, {"pitch", "duration", "volume", "slide"}, context);
    if (const JsonValue* pitch = value.Find("pitch")) {
        ReadContext::Scope scope(context, "pitch");
        // The read stands left of "&& ok" so that it runs even after an earlier error; the other
        // way round, later mistakes would go unreported.
        ok = ReadPitch(*pitch, context, &note->frequency) && ok;
    } else {
        context.Error("a note needs a \"pitch\" (a note name, a frequency or \"rest\")");
        ok = false;
    }
    ok = ReadMember(value, "duration", {0, kMaxLength, true}, context, &note->duration) && ok;
    ok = ReadMember(value, "volume", {0, 1}, context, &note->volume) && ok;
    ok = ReadMember(value, "slide", {-kMaxSlide, kMaxSlide}, context, &note->slide) && ok;
    return ok;
}

// Attack, decay and sustain while the note is held; the release ramps from wherever that reached
// down to zero at the note's end.
double EnvelopeLevel(const SfxEnvelope& e, double t, double duration) {
    // The strict comparisons skip a stage of length 0, so neither division can be by zero. With
    // attack 0.01, decay 0.1 and sustain 0.5, the level at 0.06 s is 1 - 0.5 * 0.5 = 0.75.
    auto held = [&e](double at) {
        if (at < e.attack) return at / e.attack;
        at -= e.attack;
        if (at < e.decay) return 1.0 - (1.0 - e.sustain) * (at / e.decay);
        return e.sustain;
    };
    // The release lies inside the note's duration, not after it. A 0.2 s note with a release of
    // 0.05 s is held until 0.15 s, and at 0.175 s has half the level it had there.
    const double gate = std::max(duration - e.release, 0.0);
    if (t < gate) return held(t);
    // With no release the gate is the note's end; this keeps a time at or past it from dividing by
    // zero.
    if (e.release <= 0) return held(t);
    return held(gate) * std::max(0.0, 1.0 - (t - gate) / e.release);
}

// Generates one sample per call, returning the value at the current phase before advancing it. The
// phase is a share of a period in [0, 1) and adds up step by step, so a changing frequency bends
// the wave without a jump.
class Oscillator {
public:
    Oscillator(Waveform waveform, double duty) : waveform_(waveform), duty_(duty) {}

    float Next(double hertz, double rate) {
        float value = 0;
        switch (waveform_) {
            case Waveform::Sine:
                value = static_cast<float>(std::sin(2 * std::numbers::pi * phase_));
                break;
            case Waveform::Square:
                // The duty is the share of the period spent high: 0.25 gives one quarter at 1 and
                // three quarters at -1.
                value = phase_ < duty_ ? 1.0f : -1.0f;
                break;
            case Waveform::Triangle:
                // Goes from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, and back down.
                value = static_cast<float>(1.0 - 4.0 * std::fabs(phase_ - 0.5));
                break;
            case Waveform::Saw:
                value = static_cast<float>(2.0 * phase_ - 1.0);
                break;
            case Waveform::Noise:
                value = held_;
                break;
        }
        const double step = hertz / rate;
        // Noise holds a random level and draws a new one twice per period, so pitch sets how
        // coarse it sounds: 441 Hz at 44100 samples per second changes every 50 samples.
        if (waveform_ == Waveform::Noise) {
            halfPhase_ += 2 * step;
            if (halfPhase_ >= 1) {
                halfPhase_ -= std::floor(halfPhase_);
                held_ = NextRandom();
            }
        }
        phase_ += step;
        // Subtracting the floor, not 1, also covers steps longer than a period, such as 20000 Hz
        // at 8000 samples per second, a step of 2.5.
        phase_ -= std::floor(phase_);
        return value;
    }

private:
    // A xorshift generator: its state must not be 0, or it would stay 0. The top 24 bits fit a
    // float exactly; dividing by 2^23 and subtracting 1 maps them to [-1, 1).
    float NextRandom() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

    Waveform waveform_;
    double duty_;
    double phase_ = 0;
    double halfPhase_ = 0;
    std::uint32_t state_ = 0x9e3779b9u;
    // Must stay declared after state_, since members are initialised in declaration order and this
    // draw uses it.
    float held_ = NextRandom();
};

}  // namespace

double SfxRecipe::length() const {
    double total = 0;
    for (const auto& note : notes) total += note.duration;
    return total;
}

// Equal temperament around A4 = 440 Hz, with octaves starting at C. "C#5" is semitone 1, so 12 + 1
// - 9 = 4 semitones above A4, about 554.4 Hz. "Cb4" gives semitone -1 and so comes out as B3. The
// result is written only for a valid name.
bool NoteFrequency(std::string_view name, double* hertz) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2) return false;
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return false;
    int semitone = kSemitones[letter - 'A'];
    size_t at = 1;
    if (name[at] == '#') {
        ++semitone, ++at;
    } else if (name[at] == 'b') {
        --semitone, ++at;
    }
    int octave = 0;
    const char* begin = name.data() + at;
    const char* end = name.data() + name.size();
    auto [next, error] = std::from_chars(begin, end, octave);
    // from_chars accepts a minus sign and stops at the first non-digit, so negative octaves and
    // trailing text ("A4x") are refused here.
    if (error != std::errc() || next != end || begin == end || octave < 0 || octave > 9) return false;
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    *hertz = 440.0 * std::pow(2.0, fromA4 / 12.0);
    return true;
}

// Replaces whatever the recipe held. On false it may be partly filled and must not be used; only a
// document or "notes" of the wrong shape ends the reading early.
bool ReadSfxRecipe(const JsonValue& document, ReadContext& context, SfxRecipe* recipe) {
    *recipe = SfxRecipe{};
    if (!document.isObject()) {
        context.Error(Str("expected an object with \"notes\", got ", document.typeName()));
        return false;
    }
    bool ok = CheckKeys(
        document, {"waveform", "volume", "duration", "envelope", "slide", "duty", "sampleRate", "notes"},
        context);
    if (const JsonValue* waveform = document.Find("waveform")) {
        ReadContext::Scope scope(context, "waveform");
        ok = ReadWaveform(*waveform, context, &recipe->waveform) && ok;
    }
    ok = ReadMember(document, "volume", {0, 1}, context, &recipe->volume) && ok;
    ok = ReadMember(document, "duty", {0, 1, true}, context, &recipe->duty) && ok;
    // Range cannot leave out its upper end, so a duty of exactly 1, a square wave that never goes
    // low, is caught here.
    if (recipe->duty >= 1) {
        ReadContext::Scope scope(context, "duty");
        context.Error("expected a share below 1");
        ok = false;
    }
    if (const JsonValue* rate = document.Find("sampleRate")) {
        ReadContext::Scope scope(context, "sampleRate");
        if (!rate->isInt() || rate->asInt() < 8000 || rate->asInt() > 48000) {
            context.Error("expected a whole number of samples per second from 8000 to 48000");
            ok = false;
        } else {
            recipe->sampleRate = static_cast<int>(rate->asInt());
        }
    }
    if (const JsonValue* envelope = document.Find("envelope")) {
        ReadContext::Scope scope(context, "envelope");
        if (!envelope->isObject()) {
            context.Error(
                Str("expected an object with attack, decay, sustain, release, got ", envelope->typeName()));
            ok = false;
        } else {
            SfxEnvelope& e = recipe->envelope;
            ok = CheckKeys(*envelope, {"attack", "decay", "sustain", "release"}, context) && ok;
            ok = ReadMember(*envelope, "attack", {0, kMaxLength}, context, &e.attack) && ok;
            ok = ReadMember(*envelope, "decay", {0, kMaxLength}, context, &e.decay) && ok;
            ok = ReadMember(*envelope, "sustain", {0, 1}, context, &e.sustain) && ok;
            ok = ReadMember(*envelope, "release", {0, kMaxLength}, context, &e.release) && ok;
        }
    }

    // Duration and slide at the top level are defaults a note may replace. The top-level volume is
    // not: it multiplies each note's own, so 0.5 and 0.5 give 0.25.
    SfxNote defaults;
    ok = ReadMember(document, "duration", {0, kMaxLength, true}, context, &defaults.duration) && ok;
    ok = ReadMember(document, "slide", {-kMaxSlide, kMaxSlide}, context, &defaults.slide) && ok;
    const JsonValue* notes = document.Find("notes");
    if (!notes) {
        context.Error("a recipe needs \"notes\"");
        return false;
    }
    ReadContext::Scope scope(context, "notes");
    if (!notes->isArray() || notes->asArray().empty()) {
        context.Error("expected a non-empty array of notes");
        return false;
    }
    const auto& items = notes->asArray();
    recipe->notes.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        ReadContext::Scope item(context, i);
        ok = ReadNote(items[i], defaults, context, &recipe->notes[i]) && ok;
    }
    // Each duration was checked alone, but many short notes can still add up past the limit.
    // Skipped after an error, when some notes may hold defaults instead of what was written.
    if (ok && recipe->length() > kMaxLength) {
        context.Error(
            Str("the notes last ", recipe->length(), " s, more than the ", kMaxLength, " s a recipe may"));
        ok = false;
    }
    return ok;
}

// The sample count uses the same rounding as the frame count in LoadSfxRecipe; the two must stay
// equal. One oscillator serves all notes, so its phase and noise carry on from one to the next.
std::vector<float> SynthesizeSfx(const SfxRecipe& recipe) {
    const double rate = recipe.sampleRate;
    std::vector<float> samples(static_cast<size_t>(std::llround(recipe.length() * rate)), 0.0f);
    Oscillator oscillator(recipe.waveform, recipe.duty);
    double start = 0;
    for (const auto& note : recipe.notes) {
        const double end = start + note.duration;
        // Both ends are rounded from the running time, so rounding errors do not add up: two 0.1 s
        // notes at 11025 samples per second end at samples 1103 and 2205, not 2206.
        const size_t first = std::min(static_cast<size_t>(std::llround(start * rate)), samples.size());
        const size_t last = std::min(static_cast<size_t>(std::llround(end * rate)), samples.size());
        // Advanced before the rest is skipped, so a rest takes up its time; its samples keep their
        // initial 0.
        start = end;
        if (note.frequency <= 0) continue;
        const double count = static_cast<double>(last - first);
        for (size_t i = first; i < last; ++i) {
            const double t = static_cast<double>(i - first) / rate;
            // Glides evenly in pitch, not in hertz: a slide of 12 from 440 Hz passes about 622 Hz
            // halfway and nears 880 Hz at the end.
            const double glide = note.slide * (static_cast<double>(i - first) / count) / 12.0;
            const double hertz = note.frequency * std::exp2(glide);
            const double level =
                EnvelopeLevel(recipe.envelope, t, note.duration) * recipe.volume * note.volume;
            const double value = oscillator.Next(hertz, rate) * level;
            samples[i] = static_cast<float>(std::clamp(value, -1.0, 1.0));
        }
    }
    return samples;
}

std::shared_ptr<AudioClip> LoadSfxRecipe(std::string_view text, const std::string& displayName) {
    ReadContext context;
    context.file = displayName;
    JsonValue document;
    std::string error;
    if (!JsonValue::Parse(text, &document, &error)) {
        context.Error("not valid JSON: " + error);
        return nullptr;
    }
    SfxRecipe recipe;
    if (!ReadSfxRecipe(document, context, &recipe)) return nullptr;
    // Made when first heard: until then only the length counts.
    const auto frames = static_cast<std::size_t>(std::llround(recipe.length() * recipe.sampleRate));
    // The callback owns the recipe. The frame count has to be taken beforehand, because the move
    // empties the notes it is summed from.
    return std::make_shared<AudioClip>(recipe.sampleRate, 1, frames,
                                       [recipe = std::move(recipe)] { return SynthesizeSfx(recipe); });
}

}  // namespace engine
