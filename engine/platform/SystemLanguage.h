// engine::SystemLanguage: the device language as the engine reports it, and the parsing of the
// locale strings and language codes it comes from (the environment's LC_ALL / LC_MESSAGES / LANG,
// or --lang). The numbering is fixed: tables and saved settings may hold these values as integers.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The value's name as written in the enumeration ("ChineseSimplified").
std::string_view LanguageName(SystemLanguage language);

// A language code as a user types it for --lang: a locale-style code ("ja", "zh_TW", "zh-Hans",
// "pt_BR.UTF-8") or a value name ("Japanese", case ignored). Nothing when it names no language.
std::optional<SystemLanguage> ParseLanguageCode(std::string_view code);

// The language of a POSIX locale string ("zh_CN.UTF-8", "fr_FR@euro"); Unknown for "C", "POSIX",
// an empty string or a language outside the enumeration.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The language of the environment: the first non-empty of LC_ALL, LC_MESSAGES and LANG decides
// (as it does for the C library's messages). `getenv` is injectable for tests.
using EnvironmentReader = std::function<const char*(const char* name)>;
SystemLanguage LanguageFromEnvironment(const EnvironmentReader& getenv);

}  // namespace engine
