// FileTool: names cut out of file paths, and writing a whole text file. Paths use "/" as the
// separator, as resource paths and the persistent folder do on every platform the game runs on.
#pragma once

#include <string>
#include <string_view>

class FileTool {
public:
    FileTool() = delete;

    // The last path component cut before its first ".": "Atlas/ItemAtlas.atlas.json" → "ItemAtlas".
    static std::string GetFileName(std::string_view path);
    // What lies between the first and the second "." of the last path component ("a/Level.json"
    // → "json", "b.v2/Item.atlas.json" → "atlas"); empty when that component has no ".".
    static std::string GetFileSuffix(std::string_view path);
    // Replaces the file with `content` as UTF-8 without a byte-order mark, through a temporary file
    // renamed over the old one; false (logged) when it cannot be written.
    static bool SaveFile(const std::string& content, const std::string& Path);
};
