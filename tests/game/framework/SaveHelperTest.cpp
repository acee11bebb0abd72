// Enciphered JSON at rest: round trips through files and text, unreadable input treated as missing
// with one warning that gives nothing away, and writes that never lose the previous file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/framework/SaveHelper.h"
#include "tests/support/TempFolder.h"

namespace Zelvo {
namespace {

using engine::testing::TempFolder;

// A valid object used as the plain text for the truncated, wrong-key and wrapped cases, where the
// failure or success must come from the enciphered form and not from the JSON.
const std::string kLanguage = R"({"LanguageType":"EN","LanguageData":{"t1":"Look under the mat"}})";

// The file holds the same text form that the string functions take. It is read back by path, as
// text with the file flag off, and by deciphering directly, and the three results must agree.
TEST(SaveHelper, SavedDataReadsBackFromTheFileAndAsText) {
    TempFolder folder;
    const std::string path = folder.File("AnswerTip.json");
    const std::string json = R"([{"Id":1,"Level":1,"UnLock":true}])";
    ASSERT_TRUE(SaveHelper::SaveData(path, json));

    const std::string stored = TempFolder::Read(path);
    // A field name that shows up in the raw file would mean that the JSON was stored in the clear.
    EXPECT_EQ(stored.find("UnLock"), std::string::npos);
    EXPECT_EQ(SaveHelper::ReadData(path, true, ZVJsonKind::Array), json);
    EXPECT_EQ(SaveHelper::ReadData(stored, false), json);
    EXPECT_EQ(SaveHelper::RijndaelDecrypt(stored, SaveHelper::mKey), json);
}

TEST(SaveHelper, SavingReplacesTheOldFileAndLeavesNoTemporary) {
    TempFolder folder;
    const std::string path = folder.File("Level.json");
    ASSERT_TRUE(SaveHelper::SaveData(path, "[1]"));
    ASSERT_TRUE(SaveHelper::SaveData(path, "[1,2]"));
    EXPECT_EQ(SaveHelper::ReadData(path, true), "[1,2]");
    // Counts the folder's entries. One means that just Level.json remains; a leftover temporary
    // would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Three saves fail at different points: the JSON check, the temporary file, and a parent folder
// that does not exist. Each costs one warning, and the first content must survive them.
TEST(SaveHelper, FailedSaveKeepsThePreviousFile) {
    TempFolder folder;
    engine::Debug::Capture log;
    const std::string path = folder.File("Card.json");
    ASSERT_TRUE(SaveHelper::SaveData(path, "[1]"));

    EXPECT_FALSE(SaveHelper::SaveData(path, "[1, 2"));  // not JSON: nothing written
    // A folder where the temporary file would go makes the write itself fail.
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(SaveHelper::SaveData(path, "[1,2]"));
    // Saving does not create the parent folder, so this write has nowhere to go.
    EXPECT_FALSE(SaveHelper::SaveData(folder.File("missing/Card.json"), "[1]"));

    EXPECT_EQ(SaveHelper::ReadData(path, true), "[1]");
    // The count is taken after the read above, so it also shows that reading the kept file adds no
    // warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
}

// A file that is absent is told apart from one that is damaged: both read as null, but a missing
// one leaves the log empty.
TEST(SaveHelper, MissingFileIsNullWithoutAWarning) {
    TempFolder folder;
    engine::Debug::Capture log;
    EXPECT_EQ(SaveHelper::ReadData(folder.File("TextTip.json"), true), std::nullopt);
    EXPECT_EQ(SaveHelper::ReadData(folder.path().string(), true), std::nullopt);  // a folder, not a file
    EXPECT_TRUE(log.Entries().empty());
}

// One input that must be refused. The expected kind is passed on to ReadData, so valid JSON of the
// wrong kind can be a case too.
struct UnreadableCase {
    const char* name;
    std::function<std::string()> text;  // made in the test: the key is not there before main
    ZVJsonKind expected;
};

// The result is dereferenced without a check, so the key must be one that RijndaelEncrypt accepts.
std::string Enciphered(const std::string& plain, std::string_view key = SaveHelper::mKey) {
    return *SaveHelper::RijndaelEncrypt(plain, key);
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveHelperUnreadable : public ::testing::TestWithParam<UnreadableCase> {};

// Feeds the same bad text in directly and through a file; both ways must give null and a single
// warning.
TEST_P(SaveHelperUnreadable, IsMissingWithOneWarningThatGivesNothingAway) {
    const UnreadableCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("Language.txt");
    const std::string text = c.text();
    TempFolder::Write(path, text);

    for (bool isFile : {false, true}) {
        // A new capture for each read keeps the two counts apart.
        engine::Debug::Capture log;
        EXPECT_EQ(SaveHelper::ReadData(isFile ? path : text, isFile, c.expected), std::nullopt);
        ASSERT_EQ(log.Entries().size(), 1u);
        const std::string& warning = log.Entries()[0].message;
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
        // Neither the key nor the plain text may reach the log. The word "secret" is planted in
        // several of the inputs, so a warning that quoted its input would be caught here.
        EXPECT_EQ(warning.find(SaveHelper::mKey), std::string::npos) << warning;
        EXPECT_EQ(warning.find("secret"), std::string::npos) << warning;
        // Text passed in directly has no path to name, so the path is required just for files.
        if (isFile) {
            EXPECT_NE(warning.find(path), std::string::npos) << warning;
        }
    }
}

// The cases fail at successive stages. "secret: plain text" has characters outside Base64, and 20
// characters of Base64 make 15 bytes, one short of a 16-byte block. The last two decipher
// correctly and fail on the JSON check and on the expected kind. The final lambda turns the name
// into the test's name, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    SaveHelper, SaveHelperUnreadable,
    ::testing::Values(
        UnreadableCase{"NotBase64", [] { return "secret: plain text"; }, ZVJsonKind::Any},
        UnreadableCase{"TruncatedBlock", [] { return Enciphered(kLanguage).substr(0, 20); }, ZVJsonKind::Any},
        UnreadableCase{"OtherKey", [] { return Enciphered(kLanguage, "0000000000000000"); }, ZVJsonKind::Any},
        UnreadableCase{"Empty", [] { return ""; }, ZVJsonKind::Any},
        UnreadableCase{"NotJson", [] { return Enciphered("secret words, not JSON"); }, ZVJsonKind::Any},
        UnreadableCase{"ArrayWhereAnObjectIsExpected", [] { return Enciphered(R"(["secret"])"); },
                       ZVJsonKind::Object}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SaveHelper, RijndaelDecryptOfBadTextIsNullWithOneWarning) {
    // The first has characters outside the alphabet and the second has padding in the middle. The
    // third is well-formed Base64, but it holds four bytes, which is not a whole block.
    for (const char* bad : {"@@@@", "QUJD=RA==", "QUJDRA=="}) {
        engine::Debug::Capture log;
        EXPECT_EQ(SaveHelper::RijndaelDecrypt(bad, SaveHelper::mKey), std::nullopt) << bad;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << bad;
    }
}

// The byte-order mark and the line breaks must be skipped before the text is decoded, and the JSON
// must come back exactly.
TEST(SaveHelper, LanguageFileFromLeadingMarkAndWrappedLinesReads) {
    const std::string text = Enciphered(kLanguage);
    std::string wrapped = "\xEF\xBB\xBF";
    // Cuts the text into lines of 16 characters; substr stops at the end, so the last line may be
    // shorter.
    for (std::size_t i = 0; i < text.size(); i += 16) wrapped += text.substr(i, 16) + "\r\n";
    EXPECT_EQ(SaveHelper::ReadData(wrapped, false, ZVJsonKind::Object), kLanguage);
}

// The fields are written in the order Reflect lists them, and a test below compares the saved JSON
// character by character. Reordering them here would break that expectation.
struct SavedTip {
    int Id = 0;
    std::string Text;
    bool UnLock = false;
    static void Reflect(engine::TypeBuilder<SavedTip>& type) {
        type.Field("Id", &SavedTip::Id).Field("Text", &SavedTip::Text).Field("UnLock", &SavedTip::UnLock);
    }
};

// Shares Id with SavedTip but needs isPass, which a saved tip does not have, so a file of tips
// cannot be read as levels.
struct SavedLevel {
    int Id = 0;
    bool isPass = false;
    static void Reflect(engine::TypeBuilder<SavedLevel>& type) {
        type.Field("Id", &SavedLevel::Id).Field("isPass", &SavedLevel::isPass);
    }
};

// Saves a list of records, checks the exact JSON, then maps it back into records. The typed
// ReadData returns an optional, which is empty when the text does not fit the type.
TEST(SaveHelper, RecordsSaveAndReadBackThroughTheMapper) {
    engine::TypeRegistry::Register<SavedTip>("SavedTip");
    TempFolder folder;
    const std::string path = folder.File("TextTip.json");
    const std::vector<SavedTip> tips = {{1, "Look up", true}, {2, "Look down", false}};
    ASSERT_TRUE(SaveHelper::SaveData(path, tips));
    EXPECT_EQ(SaveHelper::ReadData(path, true), R"([{"Id":1,"Text":"Look up","UnLock":true},)"
                                                R"({"Id":2,"Text":"Look down","UnLock":false}])");
    const std::optional<std::vector<SavedTip>> back = SaveHelper::ReadData<std::vector<SavedTip>>(path, true);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[1].Text, "Look down");
    EXPECT_TRUE((*back)[0].UnLock);

    // Text that already is JSON is stored as it is, not as a JSON string of it.
    ASSERT_TRUE(SaveHelper::SaveData(path, std::string(R"({"Id":3,"Text":"t","UnLock":false})")));
    // Had the string been wrapped as a JSON string, it could not be mapped to a record here.
    EXPECT_EQ(SaveHelper::ReadData<SavedTip>(path, true)->Id, 3);
}

// The file deciphers and is valid JSON, so these failures come from mapping it to the wrong type.
TEST(SaveHelper, SavedDataOfAnotherShapeIsMissingWithOneWarningThatGivesNothingAway) {
    engine::TypeRegistry::Register<SavedTip>("SavedTip");
    engine::TypeRegistry::Register<SavedLevel>("SavedLevel");
    TempFolder folder;
    const std::string path = folder.File("Level.json");
    ASSERT_TRUE(SaveHelper::SaveData(path, std::vector<SavedTip>{{1, "secret", true}}));

    // The place is where in the JSON the mismatch lies: "/0" is the first element of the list, and
    // the empty text is the root. Null marks a case that must log nothing.
    struct Case {
        const char* name;
        std::function<bool()> missing;
        const char* place;
    };
    const Case cases[] = {
        {"another record", [&] { return !SaveHelper::ReadData<std::vector<SavedLevel>>(path, true); }, "/0"},
        {"a record where a list is", [&] { return !SaveHelper::ReadData<SavedTip>(path, true); }, ""},
        {"a missing file", [&] { return !SaveHelper::ReadData<SavedTip>(folder.File("none"), true); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Debug::Capture log;
        EXPECT_TRUE(c.missing());
        if (c.place == nullptr) {
            EXPECT_TRUE(log.Entries().empty());
            // With no warning logged there is no entry to inspect, so the checks below would have
            // nothing to read.
            continue;
        }
        ASSERT_EQ(log.Entries().size(), 1u);
        const std::string& warning = log.Entries()[0].message;
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(warning.find(path), std::string::npos) << warning;
        // An empty place is found in any string, so for the root case this check adds nothing and
        // the path check above does the work.
        EXPECT_NE(warning.find(c.place), std::string::npos) << warning;
        EXPECT_EQ(warning.find(SaveHelper::mKey), std::string::npos) << warning;
        EXPECT_EQ(warning.find("secret"), std::string::npos) << warning;
    }
}

}  // namespace
}  // namespace Zelvo
