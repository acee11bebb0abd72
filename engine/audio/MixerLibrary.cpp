// Loading SDL_mixer by its soname and looking up the few functions the audio code calls.
#include "engine/audio/MixerLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

struct Loaded {
    MixerLibrary library;
    std::string error;  // empty when it loaded
};

Loaded LoadNow() {
    Loaded out;
    // Kept for the rest of the run: the mixer's threads and atexit handlers live in it.
    SharedLibrary library("libSDL2_mixer-2.0.so.0", "SDL_mixer");
    MixerLibrary& m = out.library;
    library.Find("Mix_Init", &m.Init);
    library.Find("Mix_Quit", &m.Quit);
    library.Find("Mix_OpenAudioDevice", &m.OpenAudioDevice);
    library.Find("Mix_CloseAudio", &m.CloseAudio);
    library.Find("Mix_AllocateChannels", &m.AllocateChannels);
    library.Find("Mix_LoadWAV_RW", &m.LoadWAV_RW);
    library.Find("Mix_QuickLoad_RAW", &m.QuickLoad_RAW);
    library.Find("Mix_FreeChunk", &m.FreeChunk);
    library.Find("Mix_PlayChannelTimed", &m.PlayChannelTimed);
    library.Find("Mix_HaltChannel", &m.HaltChannel);
    library.Find("Mix_Playing", &m.Playing);
    library.Find("Mix_Volume", &m.Volume);
    out.error = library.error();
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
