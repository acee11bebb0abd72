// engine::SdlAudioBackend: plays voices on the sound device through SDL_mixer. Each clip is
// converted once to the device's format and kept while the clip lives; each voice takes a mixer
// channel of its own (more are allocated when all are busy). The device itself is opened once per
// process (MixerDevice) and stays open until exit.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Null, with the reason, when no sound device opens.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error);
    // The same from a thread of the caller's that ends right after: SDL's per-thread state
    // (its error text) is given back before it does.
    static std::unique_ptr<SdlAudioBackend> OpenOnPassingThread(std::string* error);
    ~SdlAudioBackend() override;  // halts its voices

    void Play(const AudioVoice& voice) override;
    void Stop(const AudioVoice& voice, double now) override;
    void SetVolume(const AudioVoice& voice, double now) override;

    // Whether the mixer is still playing the voice (it may end before the engine's clock says so).
    bool IsAudible(VoiceId voice) const;

private:
    struct Impl;
    explicit SdlAudioBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
