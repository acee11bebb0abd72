// engine::MixerLibrary: SDL_mixer, loaded when the first sound device or compressed file needs it
// rather than when the program starts. The mixer brings several dozen codec and sound-server
// libraries along; a headless run, a playthrough or a window whose device opens on another thread
// should not pay for loading and relocating them before its first frame. Internal to engine/audio
// (it includes SDL_mixer's header for its types).
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
    int (*Init)(int flags) = nullptr;
    void (*Quit)() = nullptr;
    int (*OpenAudioDevice)(int frequency, Uint16 format, int channels, int chunkSize, const char* device,
                           int allowedChanges) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int channels) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* source, int freeSource) = nullptr;
    Mix_Chunk* (*QuickLoad_RAW)(Uint8* memory, Uint32 length) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    int (*Playing)(int channel) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;

    // The library, loaded on the first call (from any thread); null, with the reason in `error`,
    // when it is not installed or lacks a function.
    static const MixerLibrary* Load(std::string* error);
    // The loaded library; only after Load succeeded.
    static const MixerLibrary& Get();
};

}  // namespace engine
