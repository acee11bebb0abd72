// WAV and OGG decoding.
#include "engine/audio/AudioDecoder.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {
namespace {

// Both decoders wrap the caller's bytes in a stream, let a library parse them, copy the result
// into a vector and free the library's buffer before building the clip. WAV data passes through a
// sample format conversion when it needs one, while OGG data comes out in the mixer's format and
// so needs the device open first. The stream does not copy the bytes, so they must outlive it.
SDL_RWops* ReadOnlyStream(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

template <typename Sample>
std::vector<Sample> CopySamples(const std::uint8_t* data, std::size_t length) {
    // Only whole samples are kept: 10 bytes of float data give 2 samples.
    std::vector<Sample> samples(length / sizeof(Sample));
    if (!samples.empty()) std::memcpy(samples.data(), data, samples.size() * sizeof(Sample));
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string* error) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream, on failure too.
    if (!SDL_LoadWAV_RW(ReadOnlyStream(bytes), 1, &spec, &buffer, &length)) {
        *error = SDL_GetError();
        return nullptr;
    }
    // With the data copied and SDL's buffer freed here, the later error returns have nothing to
    // release.
    std::vector<std::uint8_t> data(buffer, buffer + length);
    SDL_FreeWAV(buffer);

    const bool wide = SDL_AUDIO_BITSIZE(spec.format) > 16 || SDL_AUDIO_ISFLOAT(spec.format);
    const SDL_AudioFormat target = wide ? AUDIO_F32SYS : AUDIO_S16SYS;
    SDL_AudioCVT convert;
    // Rate and channel count are the same on both sides, so only the sample format changes.
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, target, spec.channels, spec.freq) <
        0) {
        *error = SDL_GetError();
        return nullptr;
    }
    std::size_t converted = data.size();
    if (convert.needed) {
        // Conversion works in place and needs room for its largest stage: 1000 bytes with a
        // len_mult of 2 need 2000.
        data.resize(data.size() * static_cast<std::size_t>(convert.len_mult));
        // Set after the resize, which may move the data.
        convert.buf = data.data();
        // The length before enlarging; len_cvt later gives the size of the result.
        convert.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&convert) != 0) {
            *error = SDL_GetError();
            return nullptr;
        }
        converted = static_cast<std::size_t>(convert.len_cvt);
    }
    if (wide)
        return std::make_shared<AudioClip>(spec.freq, spec.channels,
                                           CopySamples<float>(data.data(), converted));
    return std::make_shared<AudioClip>(spec.freq, spec.channels,
                                       CopySamples<std::int16_t>(data.data(), converted));
}

std::shared_ptr<AudioClip> DecodeOgg(std::string_view bytes, std::string* error) {
    // Held until return, so opening the device, decoding and freeing the chunk happen as one step
    // for other users of this mutex.
    std::lock_guard lock(MixerDevice::mutex());
    if (!MixerDevice::OpenForDecoding(error)) return nullptr;
    Mix_Chunk* chunk = MixerLibrary::Get().LoadWAV_RW(ReadOnlyStream(bytes), 1);
    if (!chunk) {
        *error = SDL_GetError();
        return nullptr;
    }
    auto samples = CopySamples<std::int16_t>(chunk->abuf, chunk->alen);
    MixerLibrary::Get().FreeChunk(chunk);
    return std::make_shared<AudioClip>(MixerDevice::kSampleRate, MixerDevice::kChannels, std::move(samples));
}

}  // namespace engine
