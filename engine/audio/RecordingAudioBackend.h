// engine::RecordingAudioBackend: the backend of headless runs and tests. It makes no sound and
// keeps everything it was asked to do (plays, stops, volume changes, in engine time) so a test can
// assert that the win sound played once on the effects channel at the menu's volume.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioPlayRecord {
    VoiceId voice = 0;
    std::string clip;  // the clip's name ("win" for Audios/win)
    std::string channel;
    float volume = 1;
    bool loop = false;
    double time = 0;
};

struct AudioStopRecord {
    VoiceId voice = 0;  // 0 for the note that a whole channel was stopped
    std::string clip;   // empty for a whole-channel stop
    std::string channel;
    double time = 0;
};

struct AudioVolumeRecord {
    VoiceId voice = 0;
    std::string clip;
    std::string channel;
    float volume = 1;
    double time = 0;
};

class RecordingAudioBackend : public AudioBackend {
public:
    void Play(const AudioVoice& voice) override;
    void Stop(const AudioVoice& voice, double now) override;
    void SetVolume(const AudioVoice& voice, double now) override;
    void ChannelStopped(std::string_view channel, double now) override;

    const std::vector<AudioPlayRecord>& plays() const { return plays_; }
    const std::vector<AudioStopRecord>& stops() const { return stops_; }
    const std::vector<AudioVolumeRecord>& volumeChanges() const { return volumes_; }

    std::vector<AudioPlayRecord> PlaysOf(std::string_view clip) const;
    std::vector<AudioPlayRecord> PlaysOn(std::string_view channel) const;
    int PlayCount(std::string_view clip) const;
    const AudioPlayRecord* LastPlay() const;  // null before the first play
    // A stop of a sounding voice of that clip (a natural end is not a stop).
    bool WasStopped(std::string_view clip) const;
    bool WasChannelStopped(std::string_view channel) const;

    // Every record in order, one per line ("play win on effects at 0.5, t=1.25"), for failure messages.
    const std::string& Summary() const { return log_; }
    void Clear();

private:
    std::vector<AudioPlayRecord> plays_;
    std::vector<AudioStopRecord> stops_;
    std::vector<AudioVolumeRecord> volumes_;
    std::string log_;
};

}  // namespace engine
