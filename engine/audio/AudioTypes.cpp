// The AudioSource type and the loader of the "audio" asset kind.
#include "engine/audio/AudioTypes.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SfxRecipe.h"
#include "engine/core/Debug.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Registers the AudioSource type and turns the files of the "audio" kind into clips. LoadAudio
// reads the whole file first, then picks the reader by extension: a recipe is synthesized, ".ogg"
// and anything else goes to a decoder. A failed read or decode is logged here under the logical
// path plus extension and gives null; a recipe gets that name passed along for its own messages.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::shared_ptr<Asset> LoadAudio(std::string_view logicalPath, const fs::path& file) {
    const std::string fileName = file.filename().string();
    // For "win.sfx.json" the path's own extension is just ".json", so the two-part ending has to
    // be tested on the file name first.
    const std::string extension = EndsWith(fileName, ".sfx.json") ? ".sfx.json" : file.extension().string();
    const std::string displayName = std::string(logicalPath) + extension;
    std::string bytes, error;
    if (!Resources::ReadFile(file, &bytes, &error)) {
        Debug::LogError(Str(displayName, ": cannot be read (", error, ")"));
        return nullptr;
    }
    if (extension == ".sfx.json") return LoadSfxRecipe(bytes, displayName);
    std::shared_ptr<AudioClip> clip =
        extension == ".ogg" ? DecodeOgg(bytes, &error) : DecodeWav(bytes, &error);
    if (!clip) Debug::LogError(Str(displayName, ": cannot be decoded (", error, ")"));
    return clip;
}

}  // namespace

void RegisterAudioTypes() {
    TypeRegistry::Register<AudioSource>("AudioSource");
}

void RegisterAudioAssetKinds() {
    Resources::RegisterLoader({"audio", {".wav", ".ogg", ".sfx.json"}, &LoadAudio});
}

}  // namespace engine
