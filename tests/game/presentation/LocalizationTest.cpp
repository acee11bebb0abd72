// The run-time text table: which language file a device language reads, the English fallback, the
// "[NoDefine]" answer, a broken file that keeps the texts there were, and the shipped files, which
// must say exactly what the readable table says and hold every key the game looks up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/platform/PlatformServices.h"
#include "game/framework/SaveHelper.h"
#include "game/presentation/LTCSVLoader.h"
#include "game/presentation/LTLocalization.h"
#include "game/presentation/LTLocalizationData.h"
#include "game/sdk/AdsUtils.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace {

using engine::SystemLanguage;
using engine::testing::TempFolder;
using engine::testing::World;

// A content folder with a language file per code given, each saying its code under "greeting".
struct LanguageFiles {
    TempFolder content;
    // The folder has to exist before the first Put writes into it. An empty list leaves it without
    // any file, which is how the test without language files sets itself up.
    explicit LanguageFiles(std::initializer_list<const char*> codes) {
        std::filesystem::create_directories(content.path() / "LTLocalization");
        for (const char* code : codes) Put(code, LTLocalizationData{code, {{"greeting", code}}}.ToJson());
    }
    // Enciphers the JSON with mKey before writing it, so the file has the form the game's loader
    // expects. Writing the same code again replaces its text.
    void Put(const std::string& code, const std::string& json) const {
        TempFolder::Write(content.File("LTLocalization/" + code + ".txt"),
                          *Zelvo::SaveHelper::RijndaelEncrypt(json, Zelvo::SaveHelper::mKey));
    }
    // Writes the text as it stands, without the cipher, so that a test can offer a file that fails
    // before its JSON is even looked at.
    void PutRaw(const std::string& code, const std::string& text) const {
        TempFolder::Write(content.File("LTLocalization/" + code + ".txt"), text);
    }
};

// Both settings are made before the lookup, because the first GetText in a new World picks and
// reads the language file from them. The greeting in a file is that file's own code, so the answer
// tells which file was read.
std::string GreetingOn(World& world, const LanguageFiles& files, SystemLanguage language) {
    engine::Resources::SetContentRoot(files.content.path());
    world.engine().platform().SetLanguage(language);
    return LTLocalization::GetText("greeting");
}

TEST(LTLocalization, EachDeviceLanguageReadsItsFileAndTheRestReadEnglish) {
    const LanguageFiles files{"CN", "CN_HK", "JP", "EN"};  // no Korean file
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::Chinese, "CN"},
        {SystemLanguage::ChineseSimplified, "CN"},
        {SystemLanguage::ChineseTraditional, "CN_HK"},
        {SystemLanguage::Japanese, "JP"},
        {SystemLanguage::Korean, "EN"},
        {SystemLanguage::French, "EN"},
        {SystemLanguage::English, "EN"},
    };
    for (const auto& [language, code] : cases) {
        // A new World for each case starts with a fresh table. With a shared one, the texts read
        // for the language before could answer for the next.
        World world;
        EXPECT_EQ(GreetingOn(world, files, language), code) << engine::LanguageName(language);
        // No file holds this key, so the answer is the marker followed by the key itself,
        // whichever file was read.
        EXPECT_EQ(LTLocalization::GetText("farewell"), "[NoDefine]farewell");
    }
    // Korean does have a code of its own. The "EN" expected above therefore comes from the lack of
    // a KR file, not from Korean being mapped to English.
    EXPECT_EQ(LTLocalization::GetLanguageAB(SystemLanguage::Korean), "KR");
}

TEST(LTLocalization, WithoutAnyFileEveryKeyIsUndefinedAndTheLackIsLogged) {
    const LanguageFiles none{};
    World world;
    // German falls back to English, and here that file is absent as well. The lookup still returns
    // a text that shows the key instead of failing.
    EXPECT_EQ(GreetingOn(world, none, SystemLanguage::German), "[NoDefine]greeting");
    // The logged Chinese text says that no language configuration file was detected.
    EXPECT_TRUE(world.log().Contains("未检测到语言配置文件", engine::LogLevel::Error));
}

TEST(LTLocalization, AFileThatDoesNotReadKeepsTheTextsThereWere) {
    const LanguageFiles files{"EN", "CN"};
    // Two kinds of broken file: JP cannot be deciphered at all, while KR deciphers to well-formed
    // JSON that holds the number 7 where a text belongs.
    files.PutRaw("JP", "this is not enciphered");
    files.Put("KR", R"({"LanguageType":"KR","LanguageData":{"greeting":7}})");
    {
        World world;  // a fresh table: the English one instead
        EXPECT_EQ(GreetingOn(world, files, SystemLanguage::Japanese), "EN");
        // The greeting alone would hide the trouble, since English answers in place of Japanese.
        // The error has to name the file that could not be read.
        EXPECT_TRUE(world.log().Contains("LTLocalization/JP", engine::LogLevel::Error));
    }
    World world;
    // Fills the table with the Chinese texts first, so that there is something to keep when the
    // broken files are tried next.
    EXPECT_EQ(GreetingOn(world, files, SystemLanguage::ChineseSimplified), "CN");
    for (SystemLanguage broken : {SystemLanguage::Japanese, SystemLanguage::Korean}) {
        // The switch happens within the same World, so a table is already loaded. A failed read
        // must then leave "CN" in place and not go to English, unlike the fresh table above.
        LTLocalization::ManualSetLanguage(broken);
        EXPECT_EQ(LTLocalization::GetText("greeting"), "CN") << engine::LanguageName(broken);
    }
    // After two failed switches a readable file still replaces the table, so a failure does not
    // block later changes of language.
    LTLocalization::ManualSetLanguage(SystemLanguage::English);
    EXPECT_EQ(LTLocalization::GetText("greeting"), "EN");
}

TEST(LTLocalizationData, DumpsItsTableInKeyOrder) {
    // The entries are given with b first, so the a line coming out first shows key order and not
    // the order of insertion. The dump ends without a line break.
    const LTLocalizationData data{"EN", {{"b", "2"}, {"a", "1"}}};
    EXPECT_EQ(data.ToString(), "LanguageType:EN\nKey:[a]|Value:[1]\nKey:[b]|Value:[2]");
}

// --- The shipped language files ---------------------------------------------------------------

const std::filesystem::path kSource = LATCHKEY_SOURCE_DIR;
// The same codes serve as file names under LTLocalization, as column headings of the readable
// table and as the LanguageType inside each file.
const char* const kCodes[] = {"CN", "CN_HK", "JP", "KR", "EN"};

// The readable table, column by column, with line breaks as the game draws them.
std::map<std::string, std::map<std::string, std::string>> ReadableTable() {
    LTCSVLoader csv;
    EXPECT_TRUE(csv.ReadFile((kSource / "tools/localization/Localizedtest.csv").string()));
    std::map<std::string, std::map<std::string, std::string>> columns;
    // Row 0 holds the language codes and column 0 the keys, so both loops start at 1. GetValueAt
    // takes the column first, then the row.
    for (int row = 1; row < csv.GetRow(); ++row) {
        const std::string& key = csv.GetValueAt(0, row);
        for (int col = 1; col < csv.GetCol(); ++col) {
            std::string text = csv.GetValueAt(col, row);
            // Erases only the carriage return of each pair and searches on from the same place,
            // where the line feed now stands. For example "a\r\nb" is found at 1 and becomes
            // "a\nb". A carriage return without a line feed after it stays.
            for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
                text.erase(at, 1);
            // Files the text under the heading of its column, then under its key. If a key stands
            // in two rows, the later row wins.
            columns[csv.GetValueAt(col, 0)][key] = text;
        }
    }
    return columns;
}

// Follows a shipped file through loading, deciphering and parsing. A failure at any of these steps
// is recorded and yields empty data, so the caller's loop can go on to the next language.
LTLocalizationData Shipped(const std::string& code) {
    auto asset = engine::Resources::LoadText("LTLocalization/" + code);
    EXPECT_TRUE(asset) << code;
    // EXPECT_TRUE records a failure but does not leave the function, so this return is what keeps
    // the missing asset from being used below.
    if (!asset) return {};
    auto json = Zelvo::SaveHelper::ReadData(asset->text(), false);
    EXPECT_TRUE(json) << code;
    std::string why;
    // Parsing is skipped when deciphering failed. The reason stays empty then, and the earlier
    // expectation has already named the code.
    auto data = json ? LTLocalizationData::FromJson(*json, &why) : std::nullopt;
    EXPECT_TRUE(data) << code << ": " << why;
    return data.value_or(LTLocalizationData{});
}

TEST(LanguageFiles, SayExactlyWhatTheReadableTableSays) {
    World world;
    engine::Resources::SetContentRoot(World::ShippedContent());
    const auto table = ReadableTable();
    for (const char* code : kCodes) {
        const LTLocalizationData data = Shipped(code);
        EXPECT_EQ(data.LanguageType, code);
        // Stops here because table.at would throw for a code without a column.
        ASSERT_TRUE(table.count(code)) << "the table has no column " << code;
        // Compares the whole maps, so a key missing from the file, a key the table does not have
        // and a differing text all fail.
        EXPECT_EQ(data.LanguageData, table.at(code))
            << code << ": regenerate with python3 tools/localization/make_language_files.py";
    }
}

// Every key the shipped content and code look up: the scene texts' keys, the hint tables' keys and
// the keys the game's sources name as they stand (GetText("...")); keys the code builds from a
// table's names are walked by the tests of that table.
std::set<std::string> KeysInUse() {
    std::set<std::string> keys;
    const auto content = World::ShippedContent();
    // A std::function held by name, because the lambda has to call itself for nested nodes.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            // Takes the key of a LocalizedText component, then the loop below still goes into the
            // object's members, since components and children lie nested at any depth.
            if (node.value("type", "") == "LocalizedText" && node.contains("key")) keys.insert(node["key"]);
            for (const auto& [name, child] : node.items()) walk(child);
        } else if (node.is_array()) {
            for (const auto& child : node) walk(child);
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.path().string().ends_with(".prefab.json")) {
            std::ifstream in(entry.path());
            // With exceptions turned off, a prefab that does not parse gives a discarded value.
            // That is neither object nor array, so walk adds nothing for it.
            walk(nlohmann::json::parse(in, nullptr, false));
        }
    }
    std::ifstream text(content / "Jsons/TextTip.json"), answer(content / "Jsons/AnswerTip.json");
    // The two hint tables differ by a prefix: Id 12 becomes "t12" for a text hint and plain "12"
    // for an answer hint, so equal Ids in both stay separate keys.
    for (const auto& tip : nlohmann::json::parse(text))
        keys.insert("t" + std::to_string(tip["Id"].get<int>()));
    for (const auto& tip : nlohmann::json::parse(answer)) keys.insert(std::to_string(tip["Id"].get<int>()));
    // The closing quote must be followed directly by the bracket, so only calls with a single
    // literal match. GetText("a" + name) does not, because its key is known only at run time.
    const std::regex literal(R"re(GetText\("([^"]+)"\))re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "game")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The first group of a match is the key without its quotes. The set drops keys named in
        // several places.
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it)
            keys.insert((*it)[1]);
    }
    std::ifstream cards(content / "Jsons/Card.json");
    // Card names are looked up by a key built from the card's number, which the search for
    // literals cannot find: ID 5 gives "card_name_5".
    for (const auto& card : nlohmann::json::parse(cards))
        keys.insert("card_name_" + std::to_string(card["ID"].get<int>()));
    return keys;
}

TEST(LanguageFiles, HoldEveryKeyTheGameLooksUpInEveryLanguage) {
    const std::set<std::string> keys = KeysInUse();
    // Guards against a search that found next to nothing, with which the loop over the keys below
    // would pass without checking anything.
    ASSERT_GT(keys.size(), 3u);
    const std::pair<SystemLanguage, const char*> languages[] = {{SystemLanguage::ChineseSimplified, "CN"},
                                                                {SystemLanguage::ChineseTraditional, "CN_HK"},
                                                                {SystemLanguage::Japanese, "JP"},
                                                                {SystemLanguage::Korean, "KR"},
                                                                {SystemLanguage::English, "EN"}};
    for (const auto& [language, code] : languages) {
        World world;
        engine::Resources::SetContentRoot(World::ShippedContent());
        world.engine().platform().SetLanguage(language);
        // The rewarded videos' failure dialog keeps its wording, word for word, in every language.
        const char* sdkCode = language == SystemLanguage::ChineseSimplified    ? "zh-cn"
                              : language == SystemLanguage::ChineseTraditional ? "zh-hk"
                              : language == SystemLanguage::Japanese           ? "jp"
                              : language == SystemLanguage::Korean             ? "ko"
                                                                               : "en";
        const AdsUtils::Texts dialog = AdsUtils::TextsFor(sdkCode);
        EXPECT_EQ(LTLocalization::GetText("ad_no_permission"), dialog.noPermission) << code;
        EXPECT_EQ(LTLocalization::GetText("ad_no_ready"), dialog.noReady) << code;
        EXPECT_EQ(LTLocalization::GetText("ad_close"), dialog.closeBtn) << code;
        for (const std::string& key : keys) {
            const std::string text = LTLocalization::GetText(key);
            // A missing key shows itself only by the marker, as GetText reports no error to its
            // caller. A key that is present with an empty text passes this line and needs the next
            // one.
            EXPECT_FALSE(text.starts_with("[NoDefine]")) << code << " has no text for \"" << key << "\"";
            EXPECT_FALSE(text.empty()) << code << " has an empty text for \"" << key << "\"";
        }
    }
}

}  // namespace
