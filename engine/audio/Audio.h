// engine::Audio: the static sound calls, on the current engine's audio system (AudioSystem.h).
// Channels are plain names; the ones the game's music manager uses are below, and an AudioSource
// plays on a channel of its own unless told otherwise. Headless runs and tests keep the recording
// backend the engine starts with; the windowed front end asks for the sound device.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;
class RecordingAudioBackend;

class Audio {
public:
    static constexpr std::string_view kMusic = "music";
    static constexpr std::string_view kAmbiance = "ambiance";
    static constexpr std::string_view kEffects = "effects";

    // The recording backend (kept, with its log, when it is already the one in use).
    static RecordingAudioBackend& UseRecordingBackend();
    // The sound device; false, with a note in the log, when none opens (recording goes on then).
    static bool UseSdlBackend();
    static AudioBackend& backend();
    static RecordingAudioBackend* recording();  // null while another backend is in use

    // Plays a clip once, not tied to any source; 0 (nothing) without a clip.
    static VoiceId PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1,
                               std::string_view channel = kEffects);
    static void Stop(VoiceId voice);
    // Stops every voice on the channel, sources' voices included.
    static void StopChannel(std::string_view channel);
    static bool IsChannelPlaying(std::string_view channel);
};

}  // namespace engine
