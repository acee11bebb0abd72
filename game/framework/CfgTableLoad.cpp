// Log output of the configuration tables.
#include "game/framework/CfgTableLoad.h"

#include "engine/core/Debug.h"

namespace Zelvo::cfg {

void Log(const char* text) {
    engine::Debug::Log(text);
}

void LogUnreadable(const engine::TextAsset& text, const std::string& error) {
    // Both branches give a string by value, a copy of the path or the placeholder; binding it to a
    // const reference keeps it alive for the log call.
    const std::string& where = text.path().empty() ? std::string("(unnamed text)") : text.path();
    engine::Debug::LogError(engine::Str("[ERROR] Failed to init TabManager: ", where,
                                        " is not a JSON array of table records: ", error));
}

}  // namespace Zelvo::cfg
