// Small readers shared by the clip and controller file parsers (internal to engine/animation).
// Every mistake goes through ReadContext::Error, so it is logged as "file: /pointer: message" and the
// caller skips just the broken piece.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/reflect/JsonValue.h"
#include "engine/reflect/ReadContext.h"

namespace engine::animation_files {

// Parses a whole file; false (logged with the file name) when it is not JSON.

bool ExpectObject(const JsonValue& value, ReadContext& context);
bool ExpectArray(const JsonValue& value, ReadContext& context);
bool ReadString(const JsonValue& value, std::string* out, ReadContext& context);
bool ReadBool(const JsonValue& value, bool* out, ReadContext& context);
bool ReadNumber(const JsonValue& value, double* out, ReadContext& context);
bool ReadInteger(const JsonValue& value, int* out, ReadContext& context);

// Logs every member of `object` whose key is not in `known`; `what` names the thing ("a state").
void CheckKeys(const JsonValue& object, std::initializer_list<std::string_view> known, std::string_view what,
               ReadContext& context);

}  // namespace engine::animation_files
