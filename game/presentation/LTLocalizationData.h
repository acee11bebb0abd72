// LTLocalizationData: what a language file holds once deciphered: the producer's name for the
// language and the key → text table. The JSON form is {"LanguageType": "...", "LanguageData": {...}}.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

struct LTLocalizationData {
    std::string LanguageType;
    std::map<std::string, std::string> LanguageData;

    // "LanguageType:EN" then "\nKey:[k]|Value:[v]" per key, in key order: a diagnostic dump.
    std::string ToString() const;

    // The record from its JSON text; nothing when the text is not of that form (`why` says where).
    static std::optional<LTLocalizationData> FromJson(std::string_view json, std::string* why);
    std::string ToJson() const;
};
