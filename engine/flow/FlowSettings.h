// engine::FlowSettings: the per-engine choices a game makes for the flowchart runtime: where the
// default volume of click sounds and play-sound commands comes from, the sound a button handler
// plays when its clip is not set, and the save profile that prefixes saved variables. Each engine
// (so each test world) starts from the defaults below.
#pragma once

#include <functional>
#include <string>

namespace engine {

class FlowSettings {
public:
    // The current engine's settings.
    static FlowSettings& Current();

    // The level of sound effects that do not set their own. Without a provider (or when it
    // throws) it is 1; the player's volume setting is not for here, the audio system's master
    // volume carries it to every sound.
    void SetEffectVolumeProvider(std::function<float()> provider) { effectVolume_ = std::move(provider); }
    float EffectVolume() const;

    // Resource path of the click sound of button handlers that have none ("" plays nothing).
    std::string defaultClickSound;

    // Saved variables go to the prefs key saveProfile + "_" + key.
    std::string saveProfile;
    std::string SaveKey(std::string_view key) const { return saveProfile + "_" + std::string(key); }

private:
    std::function<float()> effectVolume_;
};

}  // namespace engine
