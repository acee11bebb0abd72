/*
 * Cuts names out of paths by plain text search and writes whole files through the engine's atomic
 * writer. Both name functions first reduce the path to its last component, so a dot in a folder
 * name cannot be taken for the start of a suffix.
 */
#include "game/core/FileTool.h"

#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"

namespace {

std::string_view LastComponent(std::string_view path) {
    // A path ending in "/" has an empty last component, so both its name and its suffix are empty.
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string FileTool::GetFileName(std::string_view path) {
    std::string_view name = LastComponent(path);
    // Without a dot, find gives npos and the whole component is kept; a name that starts with a
    // dot, such as ".config", gives an empty string.
    return std::string(name.substr(0, name.find('.')));
}

std::string FileTool::GetFileSuffix(std::string_view path) {
    std::string_view name = LastComponent(path);
    size_t first = name.find('.');
    if (first == std::string_view::npos) return {};
    std::string_view rest = name.substr(first + 1);
    // For "Item.atlas.json" the rest is "atlas.json", which is cut at its own first dot to
    // "atlas".
    return std::string(rest.substr(0, rest.find('.')));
}

bool FileTool::SaveFile(const std::string& content, const std::string& Path) {
    std::string error;
    if (engine::WriteFileAtomically(Path, content, &error)) return true;
    engine::Debug::LogError(engine::Str("FileTool.SaveFile: ", error));
    return false;
}
