// SDL_mixer playback: clip conversion, channel bookkeeping, volumes.
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/audio/MixerDevice.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

// Plays voices by converting their clips to the device's format and giving each voice a mixer
// channel. Play gets a chunk from ChunkFor and a channel from FreeChannel, starts the sound, then
// records the pair twice: in the process-wide ChannelUses and in this backend's channelOf.
// Channels are reused once silent, so a channelOf entry may be out of date; Stop, SetVolume and
// IsAudible therefore act on a channel only after Owns confirms it. The channel table must be as
// long as the mixer's channel count, so it is resized wherever channels are allocated.
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;

// Which backend's voice each mixer channel last played, shared by every backend of the process
// (a channel is reused once its sound ends, so a voice only owns it while it is the last one).
struct ChannelUse {
    // The Impl's address, used only for comparison and not followed.
    const void* backend = nullptr;
    VoiceId voice = 0;
};
std::vector<ChannelUse>& ChannelUses() {
    static std::vector<ChannelUse> uses;
    return uses;
}

// Out-of-range volumes are clamped before scaling to the mixer's whole steps: with a maximum of
// 128, 0.5 becomes 64 and 1.7 becomes 128.
int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The clip in the device's format; empty when SDL cannot convert it.
std::vector<Uint8> ToDeviceFormat(const AudioClip& clip) {
    const bool isFloat = clip.format() == AudioClip::SampleFormat::Float32;
    const auto* source = isFloat ? static_cast<const void*>(clip.floatSamples().data())
                                 : static_cast<const void*>(clip.int16Samples().data());
    const std::size_t bytes = clip.sampleCount() * (isFloat ? sizeof(float) : sizeof(std::int16_t));
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, isFloat ? AUDIO_F32SYS : AUDIO_S16SYS,
                          static_cast<Uint8>(clip.channels()), clip.sampleRate(), AUDIO_S16SYS,
                          MixerDevice::kChannels, MixerDevice::kSampleRate) < 0) {
        return {};
    }
    // SDL converts in place and may need more room than the source on the way, so the buffer is
    // len_mult times the input; len_cvt then tells how much of it is the result.
    std::vector<Uint8> data(bytes * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
    if (bytes) std::memcpy(data.data(), source, bytes);
    if (!convert.needed) return data;
    convert.buf = data.data();
    convert.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&convert) != 0) return {};
    data.resize(static_cast<std::size_t>(convert.len_cvt));
    return data;
}

}  // namespace

struct SdlAudioBackend::Impl {
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<Uint8> samples;  // the chunk points into these
        Mix_Chunk* chunk = nullptr;
    };
    // Keyed by address, which a new clip can take over after the old one is gone; the weak pointer
    // in the entry tells the two cases apart.
    std::unordered_map<const AudioClip*, Converted> converted;
    std::unordered_map<VoiceId, int> channelOf;
    // Set at the first dropped voice and left set, so a crowded mixer gives one warning per
    // backend, not one per sound.
    bool warnedFull = false;

    // Voices are halted first, which also clears their ChannelUses entries, so no entry keeps the
    // address of a destroyed Impl for a voice still in channelOf. Chunks are freed before the
    // sample buffers they point into.
    ~Impl() {
        for (const auto& [voice, channel] : channelOf) Halt(voice, channel);
        for (auto& [key, entry] : converted)
            MixerLibrary::Get().FreeChunk(entry.chunk);  // also halts channels using it
    }

    // True only while this voice was the last one started on the channel. The sound may already
    // have ended; Owns does not ask the mixer.
    bool Owns(VoiceId voice, int channel) const {
        const auto& uses = ChannelUses();
        return channel >= 0 && channel < static_cast<int>(uses.size()) && uses[channel].backend == this &&
               uses[channel].voice == voice;
    }

    void Halt(VoiceId voice, int channel) {
        if (!Owns(voice, channel)) return;
        MixerLibrary::Get().HaltChannel(channel);
        ChannelUses()[channel] = {};
    }

    // Expired entries must go before the lookup: a new clip at a dead clip's address would
    // otherwise get the old sound. Failed conversions are not kept, so the next play of that clip
    // tries again.
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
        // Conversions of clips that are gone are dropped here rather than tracked.
        std::erase_if(converted, [](auto& entry) {
            if (!entry.second.clip.expired()) return false;
            MixerLibrary::Get().FreeChunk(entry.second.chunk);
            return true;
        });
        auto it = converted.find(clip.get());
        if (it != converted.end()) return it->second.chunk;
        Converted entry;
        entry.clip = clip;
        entry.samples = ToDeviceFormat(*clip);
        if (entry.samples.empty()) return nullptr;
        entry.chunk = MixerLibrary::Get().QuickLoad_RAW(entry.samples.data(),
                                                        static_cast<Uint32>(entry.samples.size()));
        if (!entry.chunk) return nullptr;
        // Moving the entry moves the vector's heap buffer without copying it, so the chunk's
        // pointer into the samples stays valid.
        return converted.emplace(clip.get(), std::move(entry)).first->second.chunk;
    }

    // Returns the first silent channel, or -1 when all are busy at the limit. Otherwise the count
    // doubles up to kMaxChannels: with 16 busy channels it grows to 32 and channel 16 is returned.
    int FreeChannel() {
        int count = MixerLibrary::Get().AllocateChannels(-1);
        for (int channel = 0; channel < count; ++channel) {
            if (!MixerLibrary::Get().Playing(channel)) return channel;
        }
        if (count >= kMaxChannels) return -1;
        count =
            MixerLibrary::Get().AllocateChannels(std::min(std::max(count * 2, kFirstChannels), kMaxChannels));
        ChannelUses().resize(static_cast<std::size_t>(count));
        for (int channel = 0; channel < count; ++channel) {
            if (!MixerLibrary::Get().Playing(channel)) return channel;
        }
        return -1;
    }
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    std::lock_guard lock(MixerDevice::mutex());
    if (!MixerDevice::OpenForPlayback(error)) return nullptr;
    // An argument of -1 only asks for the count. A later backend thus keeps the channels an
    // earlier one has added, rather than cutting them back to 16.
    if (MixerLibrary::Get().AllocateChannels(-1) < kFirstChannels)
        MixerLibrary::Get().AllocateChannels(kFirstChannels);
    ChannelUses().resize(static_cast<std::size_t>(MixerLibrary::Get().AllocateChannels(-1)));
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::make_unique<Impl>()));
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::OpenOnPassingThread(std::string* error) {
    auto backend = Open(error);
    SDL_TLSCleanup();
    return backend;
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlAudioBackend::~SdlAudioBackend() = default;

void SdlAudioBackend::Play(const AudioVoice& voice) {
    if (!voice.clip || voice.clip->frames() == 0) return;
    Mix_Chunk* chunk = impl_->ChunkFor(voice.clip);
    if (!chunk) {
        Debug::LogWarning(
            Str("audio: clip ", voice.clipName(), " cannot be converted for the device: ", SDL_GetError()));
        return;
    }
    const int channel = impl_->FreeChannel();
    if (channel < 0) {
        if (!impl_->warnedFull)
            Debug::LogWarning(Str("audio: every mixer channel is busy; ", voice.clipName(), " dropped"));
        impl_->warnedFull = true;
        return;
    }
    // Set before the start so that the first samples already have the voice's volume; a channel
    // keeps the volume of its previous sound.
    MixerLibrary::Get().Volume(channel, ToMixerVolume(voice.volume));
    if (MixerLibrary::Get().PlayChannelTimed(channel, chunk, voice.loop ? -1 : 0, -1) < 0) {
        Debug::LogWarning(Str("audio: ", voice.clipName(), " does not play: ", SDL_GetError()));
        return;
    }
    ChannelUses()[static_cast<std::size_t>(channel)] = {impl_.get(), voice.id};
    // The table already names the new voice, so this drops the channel's former voice along with
    // others that lost theirs, and the map does not grow with every sound played.
    std::erase_if(impl_->channelOf,
                  [this](const auto& entry) { return !impl_->Owns(entry.first, entry.second); });
    impl_->channelOf[voice.id] = channel;
}

void SdlAudioBackend::Stop(const AudioVoice& voice, double) {
    auto it = impl_->channelOf.find(voice.id);
    if (it == impl_->channelOf.end()) return;
    impl_->Halt(voice.id, it->second);
    impl_->channelOf.erase(it);
}

void SdlAudioBackend::SetVolume(const AudioVoice& voice, double) {
    auto it = impl_->channelOf.find(voice.id);
    if (it != impl_->channelOf.end() && impl_->Owns(voice.id, it->second)) {
        MixerLibrary::Get().Volume(it->second, ToMixerVolume(voice.volume));
    }
}

// Ownership is checked first because the channel may by now be playing some other voice.
bool SdlAudioBackend::IsAudible(VoiceId voice) const {
    auto it = impl_->channelOf.find(voice);
    return it != impl_->channelOf.end() && impl_->Owns(voice, it->second) &&
           MixerLibrary::Get().Playing(it->second);
}

}  // namespace engine
