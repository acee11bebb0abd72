// Music and sound effects from a block.
#include "game/commands/SoundCommands.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/flow/MusicManager.h"
#include "game/core/GameFacade.h"

void ChangeBGMusic::OnEnter() {
    GameFacade* facade = GameFacade::Instance();
    // Without a facade or a music source the pointer is null and the command changes nothing, yet
    // still continues.
    engine::AudioSource* music = facade ? facade->BgAC.get() : nullptr;
    if (soundClip && music) {
        const std::shared_ptr<engine::AudioClip>& current = music->clip();
        // Clips are compared by name and not by pointer, so the same clip loaded a second time
        // does not restart the music.
        if (!current || current->name() != soundClip->name()) {
            music->set_clip(soundClip);
            music->Play();
        }
    }
    Continue();
}

void ChangeBGMusic::OnDestroy() {
    engine::Command::OnDestroy();
    // Whether the music reverts depends on needRevert alone, not on whether OnEnter ever ran. The
    // base's own clean-up comes first, so the early returns below cannot skip it.
    if (!needRevert) return;
    GameFacade* facade = GameFacade::Instance();
    engine::AudioSource* music = facade ? facade->BgAC.get() : nullptr;
    if (!music) return;
    // The cast yields null both for a missing resource and for one that is no audio clip.
    auto standard =
        std::dynamic_pointer_cast<engine::AudioClip>(engine::Resources::Load("audio", "Audios/bg"));
    if (!standard) return;  // the loader logged the missing clip; the music is left as it is
    // No name is compared here, unlike in OnEnter, so the standard music starts again even if it
    // was already set.
    music->set_clip(standard);
    music->Play();
}

std::string ChangeBGMusic::GetSummary() const {
    if (!soundClip) return "Error: No sound clip selected";
    return soundClip->name();
}

void ChangeBGMusic::Reflect(engine::TypeBuilder<ChangeBGMusic>& t) {
    t.Base<engine::Command>()
        .Field("soundClip", &ChangeBGMusic::soundClip)
        .Field("needRevert", &ChangeBGMusic::needRevert);
    engine::CommandInfo(t, "Audio", "ChangeBGMusic", "");
}

void StopSound::OnEnter() {
    engine::MusicManager::Current().StopSound();
    Continue();
}

void StopSound::Reflect(engine::TypeBuilder<StopSound>& t) {
    t.Base<engine::Command>();
    engine::CommandInfo(t, "Audio", "Stop Sound", "Stops the currently playing game soundEffect.");
}
