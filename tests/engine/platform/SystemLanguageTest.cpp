// Which language the device reports: from locale strings of the environment, and from the codes
// a player types for --lang.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SystemLanguage.h"
#include "tests/support/World.h"

namespace engine {
namespace {

using L = SystemLanguage;

// Checks how a locale string is taken apart. The encoding after a dot and the modifier after @
// don't affect the result, nor does the case of the letters, as EN_gb shows. Chinese is split by
// script first and then by region, and a region that settles nothing, as in zh_US, gives plain
// Chinese. A three-letter code or too many parts give Unknown instead of a near match.
TEST(SystemLanguage, FromLocaleStrings) {
    struct Case {
        const char* locale;
        L expected;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", L::ChineseSimplified},
        {"zh_SG", L::ChineseSimplified},
        {"zh_TW.Big5", L::ChineseTraditional},
        {"zh_HK.UTF-8", L::ChineseTraditional},
        {"zh_MO", L::ChineseTraditional},
        {"zh_Hant_CN", L::ChineseTraditional},  // the script decides over the region
        {"zh_Hans_HK", L::ChineseSimplified},
        {"zh", L::Chinese},
        {"zh_US", L::Chinese},
        {"en_US.UTF-8", L::English},
        {"en", L::English},
        {"EN_gb", L::English},
        {"ja_JP.eucJP", L::Japanese},
        {"ko_KR.UTF-8", L::Korean},
        {"fr_FR@euro", L::French},
        {"de_AT.UTF-8", L::German},
        {"pt_BR", L::Portuguese},
        {"es_419", L::Spanish},
        {"nb_NO", L::Norwegian},
        {"sr_RS@latin", L::SerboCroatian},
        {"he_IL", L::Hebrew},
        {"iw_IL", L::Hebrew},
        {"C", L::Unknown},
        {"C.UTF-8", L::Unknown},
        {"POSIX", L::Unknown},
        {"", L::Unknown},
        {"xx_YY", L::Unknown},
        {"eng_US", L::Unknown},
        {"en_US_POSIX_extra", L::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageFromLocale(c.locale), c.expected) << c.locale;
    }
}

// Unlike the locale reader, this one answers nullopt for what it can't place, so an empty or
// mistyped code can be told from a real choice. It takes a hyphen or an underscore, any letter
// case and full language names, but a dangling "zh-" is refused, not read as "zh".
TEST(SystemLanguage, FromCommandLineCodes) {
    struct Case {
        const char* code;
        std::optional<L> expected;
    };
    const Case cases[] = {
        {"ja", L::Japanese},
        {"ko", L::Korean},
        {"en", L::English},
        {"fr", L::French},
        {"zh", L::Chinese},
        {"zh-CN", L::ChineseSimplified},
        {"zh-Hans", L::ChineseSimplified},
        {"zh-TW", L::ChineseTraditional},
        {"ZH_hk", L::ChineseTraditional},
        {"ChineseTraditional", L::ChineseTraditional},
        {"japanese", L::Japanese},
        {"", std::nullopt},
        {"C", std::nullopt},
        {"klingon", std::nullopt},
        {"j", std::nullopt},
        {"12", std::nullopt},
        {"zh-", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseLanguageCode(c.code), c.expected) << c.code;
    }
}

// The loop needs the values to run without gaps from 0 to Unknown as the last one. Unknown is
// included, so its name has to parse as well.
TEST(SystemLanguage, EveryValueNameParsesBackToItsValue) {
    // Saved settings and tables hold these numbers; a shifted name table would go unnoticed.
    for (int i = 0; i <= static_cast<int>(L::Unknown); ++i) {
        auto language = static_cast<L>(i);
        EXPECT_EQ(ParseLanguageCode(LanguageName(language)), language) << i;
    }
    // The round trip would still hold if names and numbers moved together, so one name and one
    // number are pinned here.
    EXPECT_EQ(LanguageName(L::Japanese), "Japanese");
    EXPECT_EQ(static_cast<int>(L::ChineseSimplified), 40);
}

// The order is LC_ALL, LC_MESSAGES, LANG. An empty variable counts as unset and the search goes
// on, but "C" ends it, even with a Japanese LANG behind it.
TEST(SystemLanguage, TheFirstSetLocaleVariableDecides) {
    struct Case {
        std::map<std::string, std::string> env;
        L expected;
    };
    const Case cases[] = {
        {{{"LANG", "ja_JP.UTF-8"}}, L::Japanese},
        {{{"LC_MESSAGES", "ko_KR"}, {"LANG", "ja_JP"}}, L::Korean},
        {{{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "ja_JP"}}, L::French},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "zh_TW"}}, L::ChineseTraditional},
        {{{"LC_ALL", "C"}, {"LANG", "ja_JP"}}, L::Unknown},  // an explicit C locale is no language
        {{}, L::Unknown},
    };
    for (const Case& c : cases) {
        // The lookup is passed in, so the cases don't depend on the machine's own environment. It
        // returns nullptr for a missing name, as getenv does, and otherwise a pointer into c.env,
        // which outlives the call.
        L found = LanguageFromEnvironment([&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(found, c.expected) << (c.env.empty() ? "(nothing set)" : c.env.rbegin()->second);
    }
}

TEST(SystemLanguage, TheApplicationPrefersTheGivenLanguageOverTheLocale) {
    testing::World world;
    ::setenv("LC_ALL", "ko_KR.UTF-8", 1);
    // With no language given, the locale decides; LC_ALL is the variable set because it outranks
    // any other the machine may have.
    world.engine().platform().SetLanguage(std::nullopt);
    EXPECT_EQ(Application::systemLanguage(), L::Korean);
    // LC_ALL is still Korean here, so only the given language can explain the result.
    world.engine().platform().SetLanguage(L::ChineseTraditional);
    EXPECT_EQ(Application::systemLanguage(), L::ChineseTraditional);
    ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace engine
