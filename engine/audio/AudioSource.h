// engine::AudioSource: a component that plays clips: its own clip (Play, Stop, loop, play on
// enable) and one-shots layered over it. Whether it is playing follows engine time and the clip's
// length, so a looping source keeps playing until stopped and a short effect ends on its own.
// Disabling or destroying the source stops everything it started. In scene files:
//   { "type": "AudioSource", "clip": "audio:Audios/bg", "volume": 0.3, "loop": true,
//     "playOnAwake": true, "mute": false, "channel": "music" }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
template <typename T>
class TypeBuilder;

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);  // the settings, not what is playing

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Another clip stops the one playing (as it would end anyway); the new one waits for Play.
    void set_clip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void set_volume(float volume);  // clamped to 0..1; what is playing follows at once
    bool loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }  // takes effect at the next Play
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool play) { playOnAwake_ = play; }
    bool mute() const { return mute_; }
    void set_mute(bool mute);  // a muted source goes on playing, silently
    // The channel its sounds go to (Audio::StopChannel); empty means the game object's name.
    const std::string& channel() const { return channel_; }
    void set_channel(std::string channel) { channel_ = std::move(channel); }
    std::string channelName() const;

    // Plays the clip from its start (again, if it was playing). A disabled source or one without
    // a clip plays nothing; the former logs a warning.
    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    // Plays another clip once at volume × volumeScale, leaving the source's clip alone.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    // The clip or a one-shot is still sounding.
    bool isPlaying() const;
    // Seconds into the clip (within the current pass of a loop); 0 when it is not playing.
    float time() const;

    static void Reflect(TypeBuilder<AudioSource>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    float LevelFor(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void Relevel();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    std::string channel_;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
