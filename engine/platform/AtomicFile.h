// Whole-file replacement that a crash or a kill cannot tear: readers see either the old contents
// or the new ones, never a mix or an empty file. Prefs use it for every change.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes `contents` to a temporary file beside `path`, flushes it to the disk and renames it over
// `path`. On failure returns false with the reason in `error`; the old file is left as it was.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error);

}  // namespace engine
