// Decoding of sound files into clips: WAV through SDL (keeping the file's rate and channels), OGG
// through SDL_mixer (in the mixer's format, see MixerDevice.h). Used by the "audio" asset loader.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;

// WAV files of 8 or 16 bits become 16-bit clips, wider and float ones float clips. Null, with the
// reason in `error`, when the bytes are not a WAV file SDL can read.
std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string* error);
// Null, with the reason, when the bytes cannot be decoded or no mixer device opens.
std::shared_ptr<AudioClip> DecodeOgg(std::string_view bytes, std::string* error);

}  // namespace engine
