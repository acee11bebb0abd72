// Voices by engine time, and the choice of backend.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <iterator>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

// voices_ is the one record of what sounds, and the backend is only told of changes to it. Play
// adds a voice with a fresh id, and the id is what callers later use to stop, re-level or find it.
// Voices that run out are not removed at that moment: queries test them against engine time, and
// DropEnded clears them before operations that walk the whole list. A backend is in place from
// construction on, so other methods use it without a check.
AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
    UseRecording();
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(Engine& engine) {
    return engine.Service<AudioSystem>();
}

AudioSystem& AudioSystem::Current() {
    return Of(Engine::Current());
}

double AudioSystem::now() const {
    return engine_.clock().time;
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    // Runs while the old backend is still in place, so that backend gets the Stop calls for its
    // voices.
    StopAll();
    backend_ = std::move(backend);
    // Keeps recording_ in step with backend_; it points into the object backend_ owns, and is null
    // for other kinds.
    recording_ = dynamic_cast<RecordingAudioBackend*>(backend_.get());
}

RecordingAudioBackend& AudioSystem::UseRecording() {
    if (!recording_) UseBackend(std::make_unique<RecordingAudioBackend>());
    return *recording_;
}

// The task writes error while device is pending. Members are destroyed in reverse order, so
// device, whose destructor waits for the task, goes before the string it writes to.
struct AudioSystem::Opening {
    std::string error;
    std::future<std::unique_ptr<SdlAudioBackend>> device;
};

void AudioSystem::UseSdlInBackground() {
    if (opening_) return;
    opening_ = std::make_unique<Opening>();
    // The task gets the heap object's address, which stays valid until opening_ is reset.
    Opening* opening = opening_.get();
    opening_->device = std::async(
        std::launch::async, [opening] { return SdlAudioBackend::OpenOnPassingThread(&opening->error); });
}

void AudioSystem::FinishOpening() {
    // A wait of zero seconds only polls, so a frame is never held up by a slow device.
    if (!opening_ || opening_->device.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    std::unique_ptr<SdlAudioBackend> sdl = opening_->device.get();
    // Read after get(), which guarantees that the task has finished writing it.
    std::string error = std::move(opening_->error);
    opening_.reset();
    if (!sdl) {
        Debug::Log(Str("audio: no sound device (", error, "); sounds are recorded, not heard"));
        return;
    }
    // What was heard so far went to the recording: loops start again on the device, one-shots
    // that are nearly over are let go.
    DropEnded();
    for (AudioVoice& voice : voices_) backend_->Stop(voice, now());
    // UseBackend would not do here, since its StopAll empties voices_. Keeping the list keeps the
    // ids and start times that sources hold on to.
    backend_ = std::move(sdl);
    recording_ = nullptr;
    for (const AudioVoice& voice : voices_) {
        if (voice.loop) backend_->Play(voice);
    }
}

bool AudioSystem::UseSdl() {
    std::string error;
    // Opened before anything is stopped, so a failure leaves the sounding voices alone.
    auto sdl = SdlAudioBackend::Open(&error);
    if (!sdl) {
        Debug::Log(Str("audio: no sound device (", error, "); sounds are recorded, not heard"));
        return false;
    }
    UseBackend(std::move(sdl));
    return true;
}

// A voice is over at its end time exactly: a 2 second clip started at 10 is dropped at 12. Looping
// voices end at infinity and stay.
void AudioSystem::DropEnded() {
    const double time = now();
    std::erase_if(voices_, [time](const AudioVoice& v) { return !v.SoundingAt(time); });
}

VoiceId AudioSystem::Play(std::shared_ptr<const AudioClip> clip, std::string channel, float volume,
                          bool loop) {
    if (!clip) return 0;
    DropEnded();
    AudioVoice voice;
    voice.id = nextVoice_++;
    voice.clip = std::move(clip);
    voice.channel = std::move(channel);
    voice.level = std::clamp(volume, 0.0f, 1.0f);
    voice.volume = voice.level * master_;
    voice.loop = loop;
    voice.startTime = now();
    // Saved before the voice is moved into the list. A clip of no length still returns a nonzero
    // id, which Find then does not know.
    const VoiceId id = voice.id;
    backend_->Play(voice);
    // A clip of no length is heard (or recorded) and over at once.
    if (voice.SoundingAt(voice.startTime)) voices_.push_back(std::move(voice));
    return id;
}

// The pointer leads into voices_, so it must not be kept across calls that add or remove voices.
const AudioVoice* AudioSystem::Find(VoiceId voice) const {
    if (voice == 0) return nullptr;
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [voice](const AudioVoice& v) { return v.id == voice; });
    return it != voices_.end() && it->SoundingAt(now()) ? &*it : nullptr;
}

void AudioSystem::Stop(VoiceId voice) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [voice](const AudioVoice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    // Taken out of the list before the backend is told; a voice that had already ended is removed
    // without a Stop call.
    AudioVoice stopped = std::move(*it);
    voices_.erase(it);
    if (stopped.SoundingAt(now())) backend_->Stop(stopped, now());
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [voice](const AudioVoice& v) { return v.id == voice; });
    if (it == voices_.end() || !it->SoundingAt(now())) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Compares levels, not heard volumes, so a repeated setting costs no backend call.
    if (it->level == volume) return;
    it->level = volume;
    it->volume = volume * master_;
    backend_->SetVolume(*it, now());
}

void AudioSystem::set_masterVolume(float volume) {
    // NaN would pass through clamp unchanged, so values that are not finite become full volume.
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    if (volume == master_) return;
    master_ = volume;
    DropEnded();
    for (AudioVoice& voice : voices_) {
        // Worked out from level, so changes do not pile up: level 0.5 is heard at 0.2 under a
        // master of 0.4 and at 0.5 again under 1. Muted voices stay at 0 and are skipped.
        const float heard = voice.level * master_;
        if (heard == voice.volume) continue;
        voice.volume = heard;
        backend_->SetVolume(voice, now());
    }
}

void AudioSystem::StopChannel(std::string_view channel) {
    DropEnded();
    // Voices to keep move to the front and the channel's to the back, both in starting order: with
    // 1 and 3 on the channel, 1, 2, 3 becomes 2, 1, 3.
    auto onChannel = std::stable_partition(voices_.begin(), voices_.end(),
                                           [channel](const AudioVoice& v) { return v.channel != channel; });
    std::vector<AudioVoice> stopped(std::make_move_iterator(onChannel),
                                    std::make_move_iterator(voices_.end()));
    voices_.erase(onChannel, voices_.end());
    for (const auto& voice : stopped) backend_->Stop(voice, now());
    // Sent even when nothing was sounding on the channel.
    backend_->ChannelStopped(channel, now());
}

void AudioSystem::StopAll() {
    DropEnded();
    std::vector<AudioVoice> stopped = std::move(voices_);
    voices_.clear();
    // Null only during construction, when the first UseBackend call comes through here.
    if (backend_) {
        for (const auto& voice : stopped) backend_->Stop(voice, now());
    }
}

bool AudioSystem::IsChannelSounding(std::string_view channel) const {
    // Being const, this cannot drop ended voices, so it tests each against the time.
    const double time = now();
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const AudioVoice& v) { return v.channel == channel && v.SoundingAt(time); });
}

}  // namespace engine
