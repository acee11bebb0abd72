// engine::ContentPrefetch: a scene's file and the atlases it names, read and parsed on threads of
// their own before the scene is loaded, so the load (on the main thread) only builds. The boot
// scene asks for the main scene this way while the window opens; the load then takes the parsed
// documents instead of reading the files again.
//
// Nothing is reported from here: a file that cannot be read or is not JSON is simply not held, and
// its loader reads it itself and logs what is wrong, with file and place, as always.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

class JsonValue;

class ContentPrefetch {
public:
    // Starts reading the scene at the logical path ("Scenes/Main") and every atlas its text names
    // ("sprite:Atlas/MainAtlas#..."); returns at once. A path that is not a scene file does nothing.
    static void Scene(std::string_view logicalPath);
    // The document read and parsed from `file`, waited for when it is still being parsed, and
    // handed over (a second Take finds nothing); false when the file was not prefetched or did not
    // parse.
    static bool Take(const std::filesystem::path& file, JsonValue* document);
    // Drops what was prefetched and not taken (an atlas the scene names but did not load).
    static void Clear();
};

}  // namespace engine
