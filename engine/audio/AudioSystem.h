// engine::AudioSystem: the audio state of one engine (an Engine service): its backend and the voices
// sounding now. Whether a voice still sounds is decided here by engine time and clip length, not by
// the device, so headless runs, tests and the windowed game agree on what is playing. Sources and
// the static calls in Audio.h go through the current engine's system.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Engine;
class RecordingAudioBackend;

class AudioSystem {
public:
    explicit AudioSystem(Engine& engine);  // starts with a recording backend
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Of(Engine& engine);
    static AudioSystem& Current();

    AudioBackend& backend() { return *backend_; }
    RecordingAudioBackend* recording() { return recording_; }  // null with another backend
    // Switching backends stops every voice first (the new backend never heard them); switch before
    // anything plays. UseRecording keeps the present recording when there is one.
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    RecordingAudioBackend& UseRecording();
    // False, with a note in the log, when no sound device opens; the backend is unchanged then.
    bool UseSdl();
    // The same, with the device opened on another thread so the first frames do not wait for it
    // (finding that there is none can take a tenth of a second). Until then sounds are recorded;
    // FinishOpening, called once a frame, takes the device over when it is ready, and the looping
    // voices of the moment (music, ambiance) carry on on it.
    void UseSdlInBackground();
    void FinishOpening();
    // True from UseSdlInBackground until FinishOpening has taken the device over (or found none).
    bool opening() const { return opening_ != nullptr; }

    // The player's volume setting: every voice is heard at its own level times this (0..1), so
    // one setting reaches the music, the effects and every scene's sources alike. A change
    // re-levels what is sounding.
    float masterVolume() const { return master_; }
    void set_masterVolume(float volume);

    // Starts a voice at the current engine time; 0 (nothing played) without a clip. Volume is
    // clamped to 0..1 and heard at that times the master volume.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, std::string channel, float volume, bool loop);
    // Each does nothing for a voice that already ended.
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);  // the voice's own level, as Play takes it
    void StopChannel(std::string_view channel);
    void StopAll();

    // The voice while it sounds, else null.
    const AudioVoice* Find(VoiceId voice) const;
    bool IsSounding(VoiceId voice) const { return Find(voice) != nullptr; }
    bool IsChannelSounding(std::string_view channel) const;
    double now() const;

private:
    void DropEnded();

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    RecordingAudioBackend* recording_ = nullptr;
    std::vector<AudioVoice> voices_;
    VoiceId nextVoice_ = 1;
    float master_ = 1;
    struct Opening;
    std::unique_ptr<Opening> opening_;
};

}  // namespace engine
