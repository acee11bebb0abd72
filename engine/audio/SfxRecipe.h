// engine::SfxRecipe: a sound effect written as a few lines of text (Audios/click.sfx.json) and
// synthesised once, when first played, so blips, chimes and buzzes can live in the repository until recorded
// sounds replace them. The format, every key optional except "notes":
//
//   { "waveform": "square",       sine | square | triangle | saw | noise            (sine)
//     "volume": 0.6,              peak level, 0..1                                  (0.8)
//     "duration": 0.08,           length of a note that gives none, seconds         (0.1)
//     "envelope": { "attack": 0.005, "decay": 0.04, "sustain": 0.7, "release": 0.03 },
//                                 seconds, sustain a level 0..1       (0.005, 0, 1, 0.02)
//     "slide": -12,               semitones every note glides over its length       (0)
//     "duty": 0.25,               square: the share of each period spent high       (0.5)
//     "sampleRate": 22050,        8000..48000                                       (22050)
//     "notes": [ "C5", "E5", 880, { "pitch": "G5", "duration": 0.2, "volume": 0.5, "slide": 2 },
//                { "pitch": "rest", "duration": 0.05 } ] }
//
// A note is a name ("A4" is 440 Hz, sharps "F#4", flats "Bb3", octaves 0..9), a frequency in Hz,
// "rest", or an object with "pitch" and any of "duration", "volume" (times the recipe's) and
// "slide". Notes follow each other; the envelope shapes each note and its release fits inside the
// note, so the clip is exactly as long as its notes and every note ends in silence (no clicks).
// Noise holds each random value for half a period of its pitch: high notes hiss, low ones rumble.
// Mistakes (unknown keys included) are reported as "file: /pointer: message" and give no clip.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
class JsonValue;
struct ReadContext;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct SfxEnvelope {
    double attack = 0.005;
    double decay = 0;
    double sustain = 1;
    double release = 0.02;
};

struct SfxNote {
    double frequency = 0;  // Hz; 0 is a rest
    double duration = 0.1;
    double volume = 1;
    double slide = 0;  // semitones over the note
};

struct SfxRecipe {
    Waveform waveform = Waveform::Sine;
    double volume = 0.8;
    double duty = 0.5;
    int sampleRate = 22050;
    SfxEnvelope envelope;
    std::vector<SfxNote> notes;

    double length() const;  // seconds, the sum of the notes
};

// The frequency of a note name such as "A4", "C#5" or "Eb3"; false when it is not one.
bool NoteFrequency(std::string_view name, double* hertz);

// Reads a recipe document; false when anything is wrong, each mistake reported through `context`.
bool ReadSfxRecipe(const JsonValue& document, ReadContext& context, SfxRecipe* recipe);

// Mono float samples, round(length × sampleRate) of them; note i covers the samples from
// round(start × rate) to round(end × rate).
std::vector<float> SynthesizeSfx(const SfxRecipe& recipe);

// Parses recipe text into a clip that synthesises its samples when they are first read; null
// (logged as "displayName: /pointer: message") when broken.
std::shared_ptr<AudioClip> LoadSfxRecipe(std::string_view text, const std::string& displayName);

}  // namespace engine
