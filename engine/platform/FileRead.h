// Reading a whole file that comes from outside the program (content, saved progress, settings,
// scripts). Only regular files are read, and only up to a size no real file comes near: a FIFO
// in a file's place would hang the start, a link to a device would be read until the memory
// runs out, and a file of a gigabyte would be read whole before any parser could refuse it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Far beyond any real file the game reads (scenes and tables are tens of kilobytes, an image
// page a few megabytes) and far below what would strain the memory of a phone.
inline constexpr std::uintmax_t kMaxReadFileBytes = std::uintmax_t{64} << 20;

// The bytes of `file` in `bytes`. False when it cannot be read whole, with the reason in `error`
// (the system's message, "it is not a regular file", or that it holds more than `maxBytes`);
// `bytes` is then left empty.
bool ReadWholeFile(const std::filesystem::path& file, std::string* bytes, std::string* error = nullptr,
                   std::uintmax_t maxBytes = kMaxReadFileBytes);

}  // namespace engine
