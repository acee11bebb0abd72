// The flowchart runtime's music, ambiance and effect channels.
#include "engine/flow/MusicManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// The current engine's manager, held weakly: a scene that destroys it gets a fresh one.
struct MusicManagerSlot {
    Ref<MusicManager> manager;
};

constexpr std::string_view kChannels[] = {Audio::kMusic, Audio::kAmbiance, Audio::kEffects};

}  // namespace

MusicManager& MusicManager::Current() {
    auto& slot = Engine::Current().Service<MusicManagerSlot>();
    if (MusicManager* known = slot.manager.get()) return *known;
    MusicManager* manager = Engine::Current().scene().FindObjectOfType<MusicManager>(true);
    if (!manager) manager = GameObject::Create("MusicManager")->AddComponent<MusicManager>();
    slot.manager = manager;
    return *manager;
}

void MusicManager::Awake() {
    // One source per channel, in channel order, made once (a copy brings its own).
    std::vector<AudioSource*> sources = gameObject()->GetComponents<AudioSource>();
    for (size_t i = sources.size(); i < std::size(kChannels); ++i) {
        AudioSource* source = gameObject()->AddComponent<AudioSource>();
        source->set_playOnAwake(false);
        source->set_channel(std::string(kChannels[i]));
    }
}

AudioSource* MusicManager::Source(int index) const {
    if (!gameObject()) return nullptr;
    std::vector<AudioSource*> sources = gameObject()->GetComponents<AudioSource>();
    return index < static_cast<int>(sources.size()) ? sources[static_cast<size_t>(index)] : nullptr;
}

AudioSource* MusicManager::musicSource() const {
    return Source(0);
}
AudioSource* MusicManager::ambianceSource() const {
    return Source(1);
}
AudioSource* MusicManager::effectSource() const {
    return Source(2);
}

void MusicManager::PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop) {
    AudioSource* music = musicSource();
    if (!music || !clip) return;
    if (music->clip() == clip && music->isPlaying()) return;
    music->set_clip(clip);
    music->set_loop(loop);
    music->Play();
}

void MusicManager::StopMusic() {
    if (AudioSource* music = musicSource()) music->Stop();
}

void MusicManager::SetMusicVolume(float volume) {
    if (AudioSource* music = musicSource()) music->set_volume(volume);
}

void MusicManager::PlayAmbiance(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    AudioSource* ambiance = ambianceSource();
    if (!ambiance || !clip) return;
    ambiance->set_clip(clip);
    ambiance->set_loop(loop);
    ambiance->set_volume(volume);
    ambiance->Play();
}

void MusicManager::StopAmbiance() {
    if (AudioSource* ambiance = ambianceSource()) ambiance->Stop();
}

void MusicManager::PlaySound(const std::shared_ptr<AudioClip>& clip, float volume) {
    AudioSource* effects = effectSource();
    if (!effects || !clip) return;
    effects->PlayOneShot(clip, std::clamp(volume, 0.0f, 1.0f));
}

void MusicManager::StopSound() {
    AudioSource* effects = effectSource();
    if (!effects) return;
    effects->Stop();
    effects->set_clip(nullptr);
}

void MusicManager::Reflect(TypeBuilder<MusicManager>& t) {
    t.Base<Behaviour>()
        .Method("StopMusic", &MusicManager::StopMusic)
        .Method("StopAmbiance", &MusicManager::StopAmbiance)
        .Method("StopSound", &MusicManager::StopSound)
        .Method("SetMusicVolume", &MusicManager::SetMusicVolume);
}

}  // namespace engine
