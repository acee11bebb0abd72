// Audio sources: their voices in the engine's audio system, and their registration.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Teardown may disable sources after nothing ever played; it need not make the audio system then.
AudioSystem* ExistingSystem() {
    // Callers take null to mean that nothing is sounding. Only Play and PlayOneShot use
    // AudioSystem::Current() instead, since they need a system to play on.
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindService<AudioSystem>() : nullptr;
}

}  // namespace

// voice_ and oneShots_ are left at their defaults on purpose: with copied ids, stopping the copy
// would silence the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      mute_(other.mute_),
      channel_(other.channel_) {}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Voice ids are not reused and 0 matches no voice, so stopping an ended or never started voice
    // does nothing.
    if (AudioSystem* audio = ExistingSystem()) audio->Stop(voice_);
    voice_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Relevel();
}

void AudioSource::set_mute(bool mute) {
    mute_ = mute;
    Relevel();
}

std::string AudioSource::channelName() const {
    if (!channel_.empty()) return channel_;
    return gameObject() ? gameObject()->name() : std::string("AudioSource");
}

// Pushes the present volume and mute state to the clip's voice and to each one-shot at its own
// scale. Voices that have ended are ignored by the audio system.
void AudioSource::Relevel() {
    AudioSystem* audio = ExistingSystem();
    if (!audio) return;
    audio->SetVolume(voice_, LevelFor(1));
    for (const auto& shot : oneShots_) audio->SetVolume(shot.voice, LevelFor(shot.scale));
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(Str("AudioSource on ", gameObject() ? gameObject()->name() : std::string("?"),
                              ": cannot play ", clip_->name(), " while disabled"));
        return;
    }
    AudioSystem& audio = AudioSystem::Current();
    // The old voice goes first; otherwise its id would be overwritten and a looping sound could no
    // longer be stopped through this source.
    audio.Stop(voice_);
    // Channel name and loop flag are fixed for the voice here, so later changes to either wait for
    // the next Play.
    voice_ = audio.Play(clip_, channelName(), LevelFor(1), loop_);
}

void AudioSource::Stop() {
    AudioSystem* audio = ExistingSystem();
    if (audio) {
        audio->Stop(voice_);
        for (const auto& shot : oneShots_) audio->Stop(shot.voice);
    }
    // Forgotten even without an audio system, so isPlaying and time start from a clean state.
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(Str("AudioSource on ", gameObject() ? gameObject()->name() : std::string("?"),
                              ": cannot play ", clip->name(), " while disabled"));
        return;
    }
    AudioSystem& audio = AudioSystem::Current();
    // Ended one-shots are removed only here, which keeps the list from growing with every effect
    // played.
    std::erase_if(oneShots_, [&audio](const OneShot& shot) { return !audio.IsSounding(shot.voice); });
    // The scale is stored rather than the resulting level, so later volume changes work out right:
    // volume 0.5 with scale 3 gives 1.5, which the system clamps to 1, and lowering the volume to
    // 0.2 then gives 0.6.
    const float scale = std::max(volumeScale, 0.0f);
    if (VoiceId voice = audio.Play(clip, channelName(), LevelFor(scale), false))
        oneShots_.push_back({voice, scale});
}

bool AudioSource::isPlaying() const {
    AudioSystem* audio = ExistingSystem();
    if (!audio) return false;
    // One-shots count as well, so this can be true while time() returns 0.
    if (audio->IsSounding(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [audio](const OneShot& shot) { return audio->IsSounding(shot.voice); });
}

float AudioSource::time() const {
    AudioSystem* audio = ExistingSystem();
    const AudioVoice* voice = audio ? audio->Find(voice_) : nullptr;
    if (!voice) return 0;
    // The clip is never null here, because AudioSystem::Play starts no voice without one.
    const double length = voice->clip->length();
    double elapsed = audio->now() - voice->startTime;
    // Wraps to the current pass: 10 seconds into a 4 second loop gives 2. A clip of no length
    // skips this, as fmod by zero gives NaN, and the clamp then yields 0.
    if (voice->loop && length > 0) elapsed = std::fmod(elapsed, length);
    return static_cast<float>(std::clamp(elapsed, 0.0, length));
}

// Runs at every enable, not just the first, so a source switched off and on again starts its clip
// from the beginning.
void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// Properties are bound to the setters, so values set through reflection are clamped and re-level
// sounding voices just as calls from code do.
void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Base<Behaviour>()
        .Property("clip", &AudioSource::clip, &AudioSource::set_clip)
        .Property("volume", &AudioSource::volume, &AudioSource::set_volume)
        .Property("loop", &AudioSource::loop, &AudioSource::set_loop)
        .Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::set_playOnAwake)
        .Property("mute", &AudioSource::mute, &AudioSource::set_mute)
        .Property("channel", &AudioSource::channel, &AudioSource::set_channel)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
