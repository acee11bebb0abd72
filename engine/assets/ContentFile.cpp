// Content file reading and parsing with uniform error messages.
#include "engine/assets/ContentFile.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace engine {

// Gives content loaders two steps, reading bytes and parsing JSON, with failures logged under the
// display name they pass in. Each function answers with a bool, so a loader can stop on false
// without logging again.
bool ReadContentFile(const std::filesystem::path& file, const std::string& displayName, std::string* text) {
    std::string error;
    if (Resources::ReadFile(file, text, &error)) return true;
    Debug::LogError(Str(displayName, ": cannot read ", file.string(), " (", error, ")"));
    return false;
}

bool ParseContentJson(std::string_view text, const std::string& displayName, JsonValue* document,
                      const char* objectKind) {
    std::string error;
    if (!JsonValue::Parse(text, document, &error)) {
        Debug::LogError(Str(displayName, ": invalid JSON: ", error));
        return false;
    }
    // A null objectKind lets arrays and bare values through; with a kind given, false can also
    // mean valid JSON of the wrong type.
    return !objectKind || CheckContentObject(*document, displayName, objectKind);
}

bool CheckContentObject(const JsonValue& document, const std::string& displayName, const char* objectKind) {
    if (document.isObject()) return true;
    Debug::LogError(Str(displayName, ": /: expected ", objectKind, " object, got ", document.typeName()));
    return false;
}

}  // namespace engine
