// engine::PlaySound: plays a sound effect once on the music manager's effect channel, Duration
// seconds after the block reaches it; the block goes on at once. The volume is `volume`, or with
// UseDataFWVolume the runtime's effect volume (FlowSettings, 1 unless a game sets a provider); the
// player's volume setting applies on top, as to every sound (the audio system's master volume).
// A delayed play whose command is destroyed meanwhile never sounds.
#pragma once

#include <memory>

#include "engine/flow/Command.h"

namespace engine {

class AudioClip;

class PlaySound : public Command {
public:
    std::shared_ptr<AudioClip> soundClip;
    float Duration = 0;  // delay in seconds
    float volume = 1;
    bool UseDataFWVolume = true;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return Rgba8(242, 209, 176, 255); }
    static void Reflect(TypeBuilder<PlaySound>& type);

protected:
    // Plays the clip now at the volume chosen above.
    virtual void PlayNow();
};

}  // namespace engine
