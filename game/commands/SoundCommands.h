// The level-script commands for the background music and the sound effects:
//   ChangeBGMusic  the game's background music becomes soundClip, from its start, unless that clip
//                  is the one already set (the music then plays on). With needRevert the standard
//                  music "Audios/bg" comes back when the command's object goes away, so a day that
//                  changes the music gives it back when it is unloaded.
//   StopSound      stops every sound effect and clears the effect channel; the music plays on.
// Both go on at once, ChangeBGMusic also without a clip.
#pragma once

#include <memory>
#include <string>

#include "engine/flow/Command.h"

namespace engine {
class AudioClip;
}

class ChangeBGMusic : public engine::Command {
public:
    std::shared_ptr<engine::AudioClip> soundClip;
    bool needRevert = true;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return engine::Rgba8(242, 209, 176, 255); }
    static void Reflect(engine::TypeBuilder<ChangeBGMusic>& type);

protected:
    void OnDestroy() override;
};

class StopSound : public engine::Command {
public:
    void OnEnter() override;
    engine::Color GetButtonColor() const override { return engine::Rgba8(242, 209, 176, 255); }
    static void Reflect(engine::TypeBuilder<StopSound>& type);
};
