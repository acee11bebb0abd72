/*
 * Animation events arrive with a string. PlaySoundByPath loads that clip at once, while
 * PlaySoundByIE splits off a delay and starts a routine that ends in PlaySoundByPath. Both finish
 * in PlaySound, which picks the output.
 */
#include "game/presentation/PlaySoundByAni.h"

#include <charconv>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/flow/MusicManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameFacade.h"

// The event name "PlaySound" is bound to the path version, not to the C++ method of the same name,
// which takes a clip.
void PlaySoundByAni::Reflect(engine::TypeBuilder<PlaySoundByAni>& type) {
    type.Base<engine::Behaviour>()
        .Method("PlaySound", &PlaySoundByAni::PlaySoundByPath)
        .Method("PlaySoundByIE", &PlaySoundByAni::PlaySoundByIE);
}

void PlaySoundByAni::PlaySound(const std::shared_ptr<engine::AudioClip>& soundClip) {
    if (!soundClip) return;
    // Outside the main scene (a preview, a test stage) there is no facade to ask for the volume.
    GameFacade* facade = engine::GameObject::Find("UICanvas") ? GameFacade::Instance() : nullptr;
    if (facade) {
        facade->PlaySoundEffect(soundClip);
    } else {
        engine::MusicManager::Current().PlaySound(soundClip, 1);
    }
}

void PlaySoundByAni::PlaySoundByPath(const std::string& soundClip) {
    // The cast gives null both for a missing resource and for one that is not an audio clip.
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(engine::Resources::Load("audio", soundClip));
    if (!clip) {
        engine::Debug::LogError(
            engine::Str("PlaySoundByAni on \"", gameObject()->name(), "\": no sound \"", soundClip, "\""));
        return;
    }
    PlaySound(clip);
}

// Splits at the first dash and ignores anything from a second one on: "creak-0.5-x" gives "creak"
// and 0.5. A sound name therefore cannot contain a dash. The outputs are written only on success.
bool PlaySoundByAni::ParseSoundAndDelay(const std::string& parameter, std::string* sound, double* seconds) {
    const size_t dash = parameter.find('-');
    if (dash == std::string::npos || dash == 0) return false;
    const size_t next = parameter.find('-', dash + 1);
    const std::string_view number = std::string_view(parameter).substr(
        dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1);
    double value = 0;
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "0.5s". It also accepts "inf" and "nan", hence the isfinite test.
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        !std::isfinite(value) || value < 0)
        return false;
    *sound = parameter.substr(0, dash);
    *seconds = value;
    return true;
}

void PlaySoundByAni::PlaySoundByIE(const std::string& soundName_Duration) {
    std::string sound;
    double seconds = 0;
    if (!ParseSoundAndDelay(soundName_Duration, &sound, &seconds)) {
        engine::Debug::LogError(
            engine::Str("PlaySoundByAni on \"", gameObject()->name(), "\": \"", soundName_Duration,
                        "\" is not \"<sound>-<seconds>\" (say \"creak-0.5\"); nothing played"));
        return;
    }
    StartRoutine(PlayLater(std::move(sound), seconds));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// would dangle after the wait.
engine::Routine PlaySoundByAni::PlayLater(std::string sound, double seconds) {
    co_await engine::Seconds{seconds};
    PlaySoundByPath("Audios/" + sound);
}
