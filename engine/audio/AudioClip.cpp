// PCM storage of audio clips.
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

// Clips built from PCM own their samples at once, while those built from a function keep only a
// frame count until Make() sends the first reader to MakeNow. Each path ends with exactly
// sampleCount() samples, which is what lets Sample check an index without touching the data.
AudioClip::AudioClip(int sampleRate, int channels, std::vector<std::int16_t> samples)
    : sampleRate_(std::max(sampleRate, 1)),
      channels_(std::max(channels, 1)),
      format_(SampleFormat::Int16),
      int16_(std::move(samples)) {
    // Integer division drops a partial frame: 7 samples in 2 channels give 3 frames, and the
    // resize then leaves 6 samples.
    frames_ = int16_.size() / static_cast<std::size_t>(channels_);
    int16_.resize(sampleCount());
}

AudioClip::AudioClip(int sampleRate, int channels, std::vector<float> samples)
    : sampleRate_(std::max(sampleRate, 1)),
      channels_(std::max(channels, 1)),
      format_(SampleFormat::Float32),
      float_(std::move(samples)) {
    frames_ = float_.size() / static_cast<std::size_t>(channels_);
    float_.resize(sampleCount());
}

// made_ is set from the member make_, which works because make_ is declared before it.
AudioClip::AudioClip(int sampleRate, int channels, std::size_t frames,
                     std::function<std::vector<float>()> make)
    : sampleRate_(std::max(sampleRate, 1)),
      channels_(std::max(channels, 1)),
      frames_(frames),
      format_(SampleFormat::Float32),
      make_(std::move(make)),
      made_(!make_) {}

// The acquire pairs with the release in MakeNow, so a thread that sees true also sees the filled
// float_.
bool AudioClip::samplesMade() const {
    return made_.load(std::memory_order_acquire);
}

void AudioClip::MakeNow() const {
    // Threads that arrive together wait here until one of them has made the samples.
    std::call_once(once_, [this] {
        float_ = make_();
        float_.resize(sampleCount());
        make_ = nullptr;
        made_.store(true, std::memory_order_release);
    });
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int sampleRate, int channels,
                                             std::vector<std::int16_t> samples) {
    auto clip = std::make_shared<AudioClip>(sampleRate, channels, std::move(samples));
    clip->SetOrigin("audio", std::move(name));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int sampleRate, int channels,
                                             std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>(sampleRate, channels, std::move(samples));
    clip->SetOrigin("audio", std::move(name));
    return clip;
}

float AudioClip::Sample(std::size_t index) const {
    // Tested before Make(), so a read past the end never triggers synthesis.
    if (index >= sampleCount()) return 0.0f;
    Make();
    // Dividing by 32768 maps -32768 to -1 and 16384 to 0.5.
    if (format_ == SampleFormat::Int16) return static_cast<float>(int16_[index]) / 32768.0f;
    return float_[index];
}

}  // namespace engine
