// engine::MusicManager: the flowchart runtime's three sound channels, one audio source each:
// music (the background loop), ambiance (a second loop under it) and sound effects (one-shots at a
// volume). Commands and the game reach the current engine's manager through Current(), which
// makes a "MusicManager" object the first time. Stopping the effect channel also clears its clip,
// so nothing left over from a level plays again.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSource;
template <typename T>
class TypeBuilder;

class MusicManager : public Behaviour {
public:
    // The current engine's manager (made on first use, or found in the scene).
    static MusicManager& Current();

    AudioSource* musicSource() const;
    AudioSource* ambianceSource() const;
    AudioSource* effectSource() const;

    // Music: plays the clip (from its start unless it is the one already playing), looping.
    void PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop = true);
    void StopMusic();
    void SetMusicVolume(float volume);

    // Ambiance: a loop of its own under the music.
    void PlayAmbiance(const std::shared_ptr<AudioClip>& clip, bool loop = true, float volume = 1);
    void StopAmbiance();

    // Sound effects: one-shots layered on the effect channel at `volume` (0..1).
    void PlaySound(const std::shared_ptr<AudioClip>& clip, float volume = 1);
    // Stops every effect and clears the effect channel's clip; music and ambiance go on.
    void StopSound();

    static void Reflect(TypeBuilder<MusicManager>& type);

protected:
    void Awake() override;

private:
    AudioSource* Source(int index) const;
};

}  // namespace engine
