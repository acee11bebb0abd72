// Base64 text for the framework's ciphers (ZVEncrypt's text forms, SaveHelper's save and language
// files). Decoding is strict about the alphabet and the padding but skips white space, so text
// wrapped into lines by other tools still reads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zelvo {

std::string ToBase64(std::span<const std::uint8_t> bytes);
// Null when the text is not Base64.
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);

}  // namespace Zelvo
