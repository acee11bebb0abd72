// Reading content files (scenes, atlases, materials, clips, controllers): the bytes and the JSON
// document, with the one way their failures are reported — "file: cannot read ..." and
// "file: invalid JSON: ..." as content errors — so every loader says it the same way.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/reflect/JsonValue.h"

namespace engine {

// False (logged) when the file cannot be read.
bool ReadContentFile(const std::filesystem::path& file, const std::string& displayName, std::string* text);

// False (logged) when the text is not JSON, or, with `objectKind` ("an atlas"), not a JSON object.
bool ParseContentJson(std::string_view text, const std::string& displayName, JsonValue* document,
                      const char* objectKind = nullptr);
// False (logged) when the document is not a JSON object; `objectKind` ("an atlas") names what it
// should be.
bool CheckContentObject(const JsonValue& document, const std::string& displayName, const char* objectKind);

}  // namespace engine
