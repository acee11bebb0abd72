/*
 * Converts a language record to and from JSON. FromJson accepts a text whole or not at all, so a
 * caller gets no half-filled table.
 */
#include "game/presentation/LTLocalizationData.h"

#include <nlohmann/json.hpp>

std::string LTLocalizationData::ToString() const {
    std::string out = "LanguageType:" + LanguageType;
    for (const auto& [key, value] : LanguageData) out += "\nKey:[" + key + "]|Value:[" + value + "]";
    return out;
}

std::optional<LTLocalizationData> LTLocalizationData::FromJson(std::string_view json, std::string* why) {
    // With exceptions turned off, malformed text yields a discarded value, which the is_object
    // check below then rejects.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    auto fail = [why](const char* what) -> std::optional<LTLocalizationData> {
        if (why) *why = what;
        return std::nullopt;
    };
    if (!root.is_object()) return fail("not a JSON object");
    const auto type = root.find("LanguageType");
    // The language name may be absent, leaving LanguageType empty, but if present it must be a
    // string.
    if (type != root.end() && !type->is_string()) return fail("\"LanguageType\" is not text");
    const auto data = root.find("LanguageData");
    if (data == root.end() || !data->is_object()) return fail("\"LanguageData\" is missing or not an object");
    LTLocalizationData result;
    if (type != root.end()) result.LanguageType = type->get<std::string>();
    for (const auto& [key, value] : data->items()) {
        if (!value.is_string()) {
            if (why) *why = "\"LanguageData\"/\"" + key + "\" is not text";
            return std::nullopt;
        }
        result.LanguageData.emplace(key, value.get<std::string>());
    }
    return result;
}

std::string LTLocalizationData::ToJson() const {
    // The ordered form keeps insertion order, so LanguageType is written first; the plain json
    // type would sort LanguageData ahead of it.
    nlohmann::ordered_json root;
    root["LanguageType"] = LanguageType;
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (const auto& [key, value] : LanguageData) data[key] = value;
    root["LanguageData"] = std::move(data);
    return root.dump();
}
