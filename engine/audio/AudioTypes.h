// Registration of the audio pieces: the AudioSource type (called by RegisterEngineTypes) and the
// "audio" asset kind (called by RegisterEngineAssetKinds): "audio:Audios/win" is the first of
// Audios/win.wav, .ogg, .sfx.json, so a recorded sound replaces a recipe of the same name.
#pragma once

namespace engine {
void RegisterAudioTypes();
void RegisterAudioAssetKinds();
}  // namespace engine
