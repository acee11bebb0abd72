// Opening and closing the SDL_mixer device.
#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>

#include "engine/audio/MixerLibrary.h"

namespace engine {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA prints its own lines ("ALSA lib confmisc.c:... cannot
// find card '0'") straight to the terminal while SDL probes it; the game's one line about the
// missing device says all the player needs. SDL loads ALSA by its soname at run time, so the
// handler is set in that same library, loaded here first and kept; without ALSA nothing happens.
void SilenceAlsa() {
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return true;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(&IgnoreAlsaError);
        return true;
    }();
    (void)done;
}

enum class DeviceState { Closed, Decoding, Playback };
DeviceState gState = DeviceState::Closed;

void Close() {
    MixerLibrary::Get().HaltChannel(-1);
    MixerLibrary::Get().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gState = DeviceState::Closed;
}

void CloseAtExit() {
    if (gState != DeviceState::Closed) Close();
    MixerLibrary::Get().Quit();
}

// `driver` null takes SDL's choice (or SDL_AUDIODRIVER from the environment).
bool Open(const char* driver, std::string* error) {
    if (!MixerLibrary::Load(error)) return false;
    if (!driver) SilenceAlsa();
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised) {
        if (error) *error = SDL_GetError();
        return false;
    }
    MixerLibrary::Get().Init(
        MIX_INIT_OGG);  // without it, loading an OGG file fails later with the mixer's reason
    // No changes allowed: SDL converts to the real device, and every decoded clip has one format.
    if (MixerLibrary::Get().OpenAudioDevice(MixerDevice::kSampleRate, AUDIO_S16SYS, MixerDevice::kChannels,
                                            1024, nullptr, 0) != 0) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    static bool exitHook = std::atexit(&CloseAtExit) == 0;
    (void)exitHook;
    return true;
}

}  // namespace

std::recursive_mutex& MixerDevice::mutex() {
    static std::recursive_mutex lock;
    return lock;
}

bool MixerDevice::OpenForPlayback(std::string* error) {
    std::lock_guard lock(mutex());
    if (gState == DeviceState::Playback) return true;
    const bool wasDecoding = gState == DeviceState::Decoding;
    if (wasDecoding) Close();
    if (Open(nullptr, error)) {
        gState = DeviceState::Playback;
        return true;
    }
    if (wasDecoding && Open("dummy", nullptr)) gState = DeviceState::Decoding;
    return false;
}

bool MixerDevice::OpenForDecoding(std::string* error) {
    std::lock_guard lock(mutex());
    if (gState != DeviceState::Closed) return true;
    if (!Open("dummy", error)) return false;
    gState = DeviceState::Decoding;
    return true;
}

bool MixerDevice::playbackOpen() {
    std::lock_guard lock(mutex());
    return gState == DeviceState::Playback;
}

}  // namespace engine
