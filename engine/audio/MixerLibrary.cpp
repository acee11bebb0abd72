// Loading SDL_mixer by its soname and looking up the few functions the audio code calls.
#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

namespace engine {
namespace {

struct Loaded {
    MixerLibrary library;
    std::string error;  // empty when it loaded
};

template <typename Function>
bool Find(void* handle, const char* name, Function* out, std::string* error) {
    *out = reinterpret_cast<Function>(dlsym(handle, name));
    if (!*out && error->empty()) *error = std::string("SDL_mixer has no ") + name;
    return *out != nullptr;
}

Loaded LoadNow() {
    Loaded out;
    // Kept for the rest of the run: the mixer's threads and atexit handlers live in it.
    void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        out.error = std::string("SDL_mixer did not load (") + (why ? why : "unknown reason") + ")";
        return out;
    }
    MixerLibrary& m = out.library;
    std::string& e = out.error;
    Find(handle, "Mix_Init", &m.Init, &e);
    Find(handle, "Mix_Quit", &m.Quit, &e);
    Find(handle, "Mix_OpenAudioDevice", &m.OpenAudioDevice, &e);
    Find(handle, "Mix_CloseAudio", &m.CloseAudio, &e);
    Find(handle, "Mix_AllocateChannels", &m.AllocateChannels, &e);
    Find(handle, "Mix_LoadWAV_RW", &m.LoadWAV_RW, &e);
    Find(handle, "Mix_QuickLoad_RAW", &m.QuickLoad_RAW, &e);
    Find(handle, "Mix_FreeChunk", &m.FreeChunk, &e);
    Find(handle, "Mix_PlayChannelTimed", &m.PlayChannelTimed, &e);
    Find(handle, "Mix_HaltChannel", &m.HaltChannel, &e);
    Find(handle, "Mix_Playing", &m.Playing, &e);
    Find(handle, "Mix_Volume", &m.Volume, &e);
    return out;
}

const Loaded& Library() {
    static const Loaded loaded = LoadNow();
    return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string* error) {
    const Loaded& loaded = Library();
    if (loaded.error.empty()) return &loaded.library;
    if (error) *error = loaded.error;
    return nullptr;
}

const MixerLibrary& MixerLibrary::Get() {
    return Library().library;
}

}  // namespace engine
