// Locale strings are taken apart by hand: std::locale would need the locale installed on the
// machine, and the answer must not depend on what the machine happens to have generated.
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <string>
#include <utility>

namespace engine {
namespace {

// One name per value, in value order; the size ties the table to the enumeration.
constexpr std::array<std::string_view, static_cast<size_t>(SystemLanguage::Unknown) + 1> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

// ISO 639 codes, with the older and macro-language spellings locales still carry.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool AllLetters(std::string_view s) {
    for (char c : s) {
        if (Lower(c) < 'a' || Lower(c) > 'z') return false;
    }
    return !s.empty();
}

// Chinese is the one language whose script matters to the game (two separate text sets): the
// script subtag decides when present, else the region.
SystemLanguage ChineseVariant(std::string_view script, std::string_view region) {
    if (EqualsIgnoringCase(script, "hans")) return SystemLanguage::ChineseSimplified;
    if (EqualsIgnoringCase(script, "hant")) return SystemLanguage::ChineseTraditional;
    for (std::string_view r : {"cn", "sg"}) {
        if (EqualsIgnoringCase(region, r)) return SystemLanguage::ChineseSimplified;
    }
    for (std::string_view r : {"tw", "hk", "mo"}) {
        if (EqualsIgnoringCase(region, r)) return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}

// language[_-]script?[_-]region?, after dropping ".codeset" and "@modifier".
std::optional<SystemLanguage> FromLocaleCode(std::string_view code) {
    code = code.substr(0, code.find_first_of(".@"));
    std::string_view parts[3];
    int count = 0;
    for (;;) {
        if (count == 3) return std::nullopt;  // more subtags than a locale has
        size_t cut = code.find_first_of("_-");
        parts[count++] = code.substr(0, cut);
        if (cut == std::string_view::npos) break;
        code.remove_prefix(cut + 1);
    }
    std::string_view language = parts[0], script, region;
    for (int i = 1; i < count; ++i) {
        if (parts[i].size() == 4 && AllLetters(parts[i]) && region.empty()) {
            script = parts[i];
        } else if (parts[i].size() == 2 || parts[i].size() == 3) {
            region = parts[i];
        } else {
            return std::nullopt;
        }
    }
    if (language.size() != 2 || !AllLetters(language)) return std::nullopt;
    for (const auto& [iso, value] : kCodes) {
        if (!EqualsIgnoringCase(iso, language)) continue;
        return value == SystemLanguage::Chinese ? ChineseVariant(script, region) : value;
    }
    return std::nullopt;
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
    auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

std::optional<SystemLanguage> ParseLanguageCode(std::string_view code) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (EqualsIgnoringCase(kNames[i], code)) return static_cast<SystemLanguage>(i);
    }
    return FromLocaleCode(code);
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    return FromLocaleCode(locale).value_or(SystemLanguage::Unknown);
}

SystemLanguage LanguageFromEnvironment(const EnvironmentReader& getenv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
