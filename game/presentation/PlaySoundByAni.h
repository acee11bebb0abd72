// PlaySoundByAni: lets animation clips play sound effects through their events, at the data
// flowchart's "Volume" like every sound of the game. PlaySoundByIE takes "<sound>-<seconds>" and
// plays "Audios/<sound>" that many seconds after the event; a parameter it cannot read is logged
// with the clip author's text and plays nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Core.h"

namespace engine {
class AudioClip;
template <typename T>
class TypeBuilder;
}  // namespace engine

class PlaySoundByAni : public engine::Behaviour {
public:
    void PlaySound(const std::shared_ptr<engine::AudioClip>& soundClip);
    // Clip files cannot hold a clip, so their events name it: "Audios/creak".
    void PlaySoundByPath(const std::string& soundClip);
    void PlaySoundByIE(const std::string& soundName_Duration);

    // Splits "<sound>-<seconds>"; false when there is no sound name or the seconds are not a
    // whole decimal number of 0 or more.
    static bool ParseSoundAndDelay(const std::string& parameter, std::string* sound, double* seconds);

    static void Reflect(engine::TypeBuilder<PlaySoundByAni>& type);

private:
    engine::Routine PlayLater(std::string sound, double seconds);
};
