// engine::MixerDevice: the process's one SDL_mixer device, shared by every SDL backend and by the
// decoder of compressed files (the mixer only decodes into the format of an open device). When no
// playback device is open, decoding opens a silent one on SDL's dummy driver; a later playback
// request replaces it. Both are opened in the same fixed format, so a clip decoded either way is
// the same. Internal to engine/audio; SDL stays in the source file.
//
// The device may be opened for playback on another thread (so the first frame does not wait for
// it) while the main thread decodes: every use of the device takes its lock.
#pragma once

#include <mutex>
#include <string>

namespace engine {

class MixerDevice {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;  // interleaved signed 16-bit samples in native byte order

    // Opens the sound device for playback (once per process; later calls only report whether it is
    // open). False, with the reason, when no device opens; a decoding-only device is kept then.
    static bool OpenForPlayback(std::string* error);
    // Makes sure a device is open, for decoding; false with the reason.
    static bool OpenForDecoding(std::string* error);
    static bool playbackOpen();
    // Held while the device is opened, closed or decoded with.
    static std::recursive_mutex& mutex();
};

}  // namespace engine
