// engine::AudioBackend: where the engine's sounds end up. The audio system keeps the voices (which
// clip, on which channel, how loud, since when) by engine time and tells its backend to start, stop
// and re-level them: SdlAudioBackend mixes them on the sound device, RecordingAudioBackend keeps a
// log of them for headless runs and tests.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;  // 0 is "no voice"

// One sound started on a channel; it sounds until stopped or, unless it loops, until its clip ends.
struct AudioVoice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    std::string channel;
    float level = 1;   // 0..1, what the player of the voice asked for (a muted source's voices have 0)
    float volume = 1;  // 0..1, what the device hears: level × the audio system's master volume
    bool loop = false;
    double startTime = 0;  // engine time

    double endTime() const {
        if (loop) return std::numeric_limits<double>::infinity();
        return startTime + (clip ? clip->length() : 0.0);
    }
    bool SoundingAt(double now) const { return now < endTime(); }
    std::string clipName() const { return clip ? clip->name() : std::string(); }
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void Play(const AudioVoice& voice) = 0;
    // Called only for voices still sounding; `now` is engine time.
    virtual void Stop(const AudioVoice& voice, double now) = 0;
    virtual void SetVolume(const AudioVoice& voice, double now) = 0;
    // After a whole channel was stopped (its sounding voices first, one Stop each).
    virtual void ChannelStopped(std::string_view /*channel*/, double /*now*/) {}
};

}  // namespace engine
