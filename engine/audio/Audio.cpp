// The static sound calls.
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

// Each call looks up the current engine's AudioSystem afresh and forwards to it, so no sound state
// is held here and the same call reaches another system once another engine is current.
RecordingAudioBackend& Audio::UseRecordingBackend() {
    return AudioSystem::Current().UseRecording();
}

bool Audio::UseSdlBackend() {
    return AudioSystem::Current().UseSdl();
}

AudioBackend& Audio::backend() {
    return AudioSystem::Current().backend();
}

RecordingAudioBackend* Audio::recording() {
    return AudioSystem::Current().recording();
}

// The channel name is copied into a string the voice keeps, so the view need only last for this
// call.
VoiceId Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume, std::string_view channel) {
    return AudioSystem::Current().Play(clip, std::string(channel), volume, false);
}

void Audio::Stop(VoiceId voice) {
    AudioSystem::Current().Stop(voice);
}

void Audio::StopChannel(std::string_view channel) {
    AudioSystem::Current().StopChannel(channel);
}

bool Audio::IsChannelPlaying(std::string_view channel) {
    return AudioSystem::Current().IsChannelSounding(channel);
}

}  // namespace engine
