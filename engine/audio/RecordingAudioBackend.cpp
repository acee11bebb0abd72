// The recording backend's log and its queries.
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

// Keeps each request as a typed record for queries and as a line of text for failure messages.
// Play, Stop, SetVolume and ChannelStopped append to their list and to the shared log, so the log
// alone shows the order between different kinds of request. The queries scan the lists in the
// order of arrival and change nothing. Clear empties the lists and the log together, which keeps
// the two in step.
void RecordingAudioBackend::Play(const AudioVoice& voice) {
    plays_.push_back({voice.id, voice.clipName(), voice.channel, voice.volume, voice.loop, voice.startTime});
    log_ += Str("play ", voice.clipName(), " on ", voice.channel, " at ", voice.volume,
                voice.loop ? " looping" : "", ", t=", voice.startTime, "\n");
}

void RecordingAudioBackend::Stop(const AudioVoice& voice, double now) {
    stops_.push_back({voice.id, voice.clipName(), voice.channel, now});
    log_ += Str("stop ", voice.clipName(), " on ", voice.channel, ", t=", now, "\n");
}

void RecordingAudioBackend::SetVolume(const AudioVoice& voice, double now) {
    volumes_.push_back({voice.id, voice.clipName(), voice.channel, voice.volume, now});
    log_ +=
        Str("volume of ", voice.clipName(), " on ", voice.channel, " to ", voice.volume, ", t=", now, "\n");
}

// Shares the stop list with single voices; voice 0 and an empty clip mark the record as a whole
// channel.
void RecordingAudioBackend::ChannelStopped(std::string_view channel, double now) {
    stops_.push_back({0, {}, std::string(channel), now});
    log_ += Str("stop channel ", channel, ", t=", now, "\n");
}

// Returns copies, so the result outlives later plays and Clear.
std::vector<AudioPlayRecord> RecordingAudioBackend::PlaysOf(std::string_view clip) const {
    std::vector<AudioPlayRecord> found;
    std::copy_if(plays_.begin(), plays_.end(), std::back_inserter(found),
                 [clip](const AudioPlayRecord& p) { return p.clip == clip; });
    return found;
}

std::vector<AudioPlayRecord> RecordingAudioBackend::PlaysOn(std::string_view channel) const {
    std::vector<AudioPlayRecord> found;
    std::copy_if(plays_.begin(), plays_.end(), std::back_inserter(found),
                 [channel](const AudioPlayRecord& p) { return p.channel == channel; });
    return found;
}

int RecordingAudioBackend::PlayCount(std::string_view clip) const {
    return static_cast<int>(std::count_if(plays_.begin(), plays_.end(),
                                          [clip](const AudioPlayRecord& p) { return p.clip == clip; }));
}

// Points into the list itself: the next Play or Clear may invalidate it.
const AudioPlayRecord* RecordingAudioBackend::LastPlay() const {
    return plays_.empty() ? nullptr : &plays_.back();
}

// The voice test matters for an empty clip name, which would otherwise match every whole-channel
// record.
bool RecordingAudioBackend::WasStopped(std::string_view clip) const {
    return std::any_of(stops_.begin(), stops_.end(),
                       [clip](const AudioStopRecord& s) { return s.voice != 0 && s.clip == clip; });
}

bool RecordingAudioBackend::WasChannelStopped(std::string_view channel) const {
    return std::any_of(stops_.begin(), stops_.end(),
                       [channel](const AudioStopRecord& s) { return s.voice == 0 && s.channel == channel; });
}

void RecordingAudioBackend::Clear() {
    plays_.clear();
    stops_.clear();
    volumes_.clear();
    log_.clear();
}

}  // namespace engine
