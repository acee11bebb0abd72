// engine::AudioClip: a sound held as interleaved PCM frames (16-bit integers or floats), loaded from
// content ("audio:Audios/win" → Audios/win.wav, .ogg or .sfx.json) or made in code. Backends turn
// it into whatever their device wants; the engine itself only needs its length, which is what
// decides whether a source is still playing. A synthesised effect knows its length from its recipe
// and makes its samples the first time they are read, which is when a device first plays it: a
// headless run never makes them at all.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    enum class SampleFormat { Int16, Float32 };

    // Samples are interleaved frames of `channels` samples each; floats are in -1..1. A rate or a
    // channel count below 1 is taken as 1, and a trailing partial frame is dropped.
    AudioClip(int sampleRate, int channels, std::vector<std::int16_t> samples);
    AudioClip(int sampleRate, int channels, std::vector<float> samples);
    // `frames` frames of float samples that `make` gives when they are first read; what it gives
    // is cut or padded with silence to that length.
    AudioClip(int sampleRate, int channels, std::size_t frames, std::function<std::vector<float>()> make);

    // A clip made in code; `name` is what plays are recorded under (loaded clips take the last
    // segment of their path).
    static std::shared_ptr<AudioClip> Create(std::string name, int sampleRate, int channels,
                                             std::vector<std::int16_t> samples);
    static std::shared_ptr<AudioClip> Create(std::string name, int sampleRate, int channels,
                                             std::vector<float> samples);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames_) / sampleRate_; }  // seconds
    SampleFormat format() const { return format_; }

    // The samples in the clip's own format (the other span is empty); made first if they are not.
    std::span<const std::int16_t> int16Samples() const {
        Make();
        return int16_;
    }
    std::span<const float> floatSamples() const {
        Make();
        return float_;
    }
    // False while the samples of a synthesised clip are still to be made.
    bool samplesMade() const;
    // One interleaved sample, in -1..1 whatever the format; 0 past the end.
    float Sample(std::size_t index) const;
    std::size_t sampleCount() const { return frames_ * static_cast<std::size_t>(channels_); }

private:
    void Make() const {
        if (!made_) MakeNow();
    }
    void MakeNow() const;

    int sampleRate_;
    int channels_;
    std::size_t frames_ = 0;
    SampleFormat format_;
    mutable std::vector<std::int16_t> int16_;
    mutable std::vector<float> float_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> made_{true};
};

}  // namespace engine
