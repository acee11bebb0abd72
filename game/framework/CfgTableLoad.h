// The frame every configuration table's Init shares (CCfg*MgrTemplate): refuse a missing text and
// a second load, then map the whole text to a list of records with the JSON mapper. The log texts
// are the tables' own and are written exactly so, braces included: tools search logs for them.
// Text the mapper cannot read is logged as an error naming the resource and the place in it.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/JsonMapper.h"

namespace Zelvo::cfg {

inline constexpr const char* kTextIsNull = "[ERROR] Failed to init TabManager:{0}, text is null";
inline constexpr const char* kAlreadyInited = "[ERROR] Failed to init TabManager:{0}, already inited";
inline constexpr const char* kMultiKey = "[ERROR] Failed to init TabManager:{0}, multi key:{1}, line:{2}";
inline constexpr const char* kMultiKey2 =
    "[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}, line:{2}";

// To the ordinary log, where the tables have always written.
void Log(const char* text);
void LogUnreadable(const engine::TextAsset& text, const std::string& error);

// False (logged) when there is no text or the table already holds records; otherwise the records
// of the text in file order, or false (logged) when the mapper cannot read it.
template <typename V>
bool ReadRecords(const engine::TextAsset* text, bool alreadyLoaded, std::vector<V>* records) {
    static_assert(engine::Reflectable<V>,
                  "a table record registers its fields with a static Reflect function");
    if (text == nullptr) {
        Log(kTextIsNull);
        return false;
    }
    if (alreadyLoaded) {
        Log(kAlreadyInited);
        return false;
    }
    std::string error;
    if (!engine::JsonMapper::FromJson(text->text(), records, &error)) {
        records->clear();
        LogUnreadable(*text, error);
        return false;
    }
    return true;
}

}  // namespace Zelvo::cfg
