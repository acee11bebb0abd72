// Sound effects from blocks.
#include "engine/flow/commands/PlaySound.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/flow/FlowSettings.h"
#include "engine/flow/MusicManager.h"

namespace engine {

// Plays its clip through MusicManager, at once or after a timer, and lets the block go on without
// waiting for either the delay or the sound. The volume is chosen in PlayNow, so a delayed play
// uses the settings of that later moment.
void PlaySound::OnEnter() {
    if (!soundClip) {
        Continue();
        return;
    }
    if (Duration > 0) {
        // The command may be destroyed before the timer fires, so the callback tests a Ref first.
        Ref<PlaySound> self(this);
        Engine::Current().After(
            Duration,
            [self] {
                if (self) self->PlayNow();
            },
            this, "PlaySound");
    } else {
        PlayNow();
    }
    Continue();
}

void PlaySound::PlayNow() {
    // Tested again because the clip can be cleared during the delay.
    if (!soundClip) return;
    // The volume field has no effect while UseDataFWVolume is set, as it is by default.
    float level = UseDataFWVolume ? FlowSettings::Current().EffectVolume() : volume;
    MusicManager::Current().PlaySound(soundClip, level);
}

std::string PlaySound::GetSummary() const {
    if (!soundClip) return "Error: No sound clip selected";
    return soundClip->name();
}

void PlaySound::Reflect(TypeBuilder<PlaySound>& t) {
    t.Base<Command>()
        .Field("soundClip", &PlaySound::soundClip)
        .Field("Duration", &PlaySound::Duration)
        .Field("volume", &PlaySound::volume)
        .Field("UseDataFWVolume", &PlaySound::UseDataFWVolume);
    CommandInfo(t, "Audio", "Play Sound",
                "Plays a once-off sound effect. Multiple sound effects can be played at the same time.");
    FieldTip(t, "soundClip", "Sound effect clip to play");
    FieldTip(t, "Duration", "float of Duration to wait for");
    FieldTip(t, "volume", "Volume level of the sound effect");
}

}  // namespace engine
