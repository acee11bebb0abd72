// Prefs: typed values that survive a restart (a fresh engine reading the same folder), tolerant
// loading of damaged files, and failed writes that keep the change in memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "engine/platform/PlatformServices.h"
#include "engine/platform/Prefs.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A second engine on the same folder, as the next start of the game would be.
struct Restarted {
    explicit Restarted(const std::filesystem::path& folder) {
        engine.platform().SetPersistentDataPath(folder);
    }
    Engine engine;
};

TEST(Prefs, ValuesOfEachTypeSurviveARestart) {
    World world;
    Prefs::SetInt("_FirstEnterLevel", 1);
    Prefs::SetInt("negative", -42);
    Prefs::SetFloat("_Volume", 0.35f);
    Prefs::SetFloat("whole", 2.0f);  // a whole float must come back a float, not an int
    Prefs::SetString("name", "Zoë \"quoted\" \\ 日本");
    Prefs::SetString("empty", "");
    Prefs::SetInt("deleted", 5);
    Prefs::DeleteKey("deleted");

    Restarted next(world.dataDir());
    EXPECT_EQ(Prefs::GetInt("_FirstEnterLevel"), 1);
    EXPECT_EQ(Prefs::GetInt("negative"), -42);
    EXPECT_EQ(Prefs::GetFloat("_Volume"), 0.35f);
    EXPECT_EQ(Prefs::GetFloat("whole", -1.0f), 2.0f);
    EXPECT_EQ(Prefs::GetString("name"), "Zoë \"quoted\" \\ 日本");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
    EXPECT_FALSE(Prefs::HasKey("deleted"));
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 0u);
}

TEST(Prefs, AKeyReadAsAnotherTypeGivesTheDefault) {
    World world;
    Prefs::SetInt("i", 3);
    Prefs::SetFloat("f", 1.5f);
    Prefs::SetString("s", "7");

    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("i", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("missing", 9), 9);
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_TRUE(Prefs::HasKey("f"));

    Prefs::SetFloat("i", 0.5f);  // setting with another type changes the key's type
    EXPECT_EQ(Prefs::GetInt("i", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("i"), 0.5f);
}

TEST(Prefs, DeleteAllEmptiesTheFileToo) {
    World world;
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "x");
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));

    Restarted next(world.dataDir());
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST(Prefs, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string text;
    };
    // 100,000 objects nested under one key: printing that value in the warning used to recurse
    // once per level.
    std::string deep = "{\"a\": 1, \"b\": ";
    for (int i = 0; i < 100000; ++i) deep += "{\"c\":";
    deep += "0" + std::string(100001, '}');
    for (const Case& c : {Case{"garbage", "{\"a\": 1, \"b\": "}, Case{"empty", ""},
                          Case{"binary", "\x01\xff\xfe"}, Case{"array", "[1, 2, 3]"}, Case{"number", "42"},
                          Case{"missing its last two bytes", "{\n  \"_Volume\": 0.5,\n  \"a\": 7\n"},
                          Case{"nested 100,000 levels deep", deep}}) {
        World world;
        WriteText(world.dataDir() / "prefs.json", c.text);

        EXPECT_FALSE(Prefs::HasKey("a")) << c.what;
        EXPECT_EQ(Prefs::GetInt("a", 5), 5) << c.what;
        EXPECT_TRUE(world.log().Contains("prefs.json.corrupt", LogLevel::Warning)) << c.what;
        EXPECT_EQ(TempFolder::Read((world.dataDir() / "prefs.json.corrupt").string()), c.text) << c.what;
        if (c.text == deep) {
            EXPECT_TRUE(
                world.log().Contains("nested more than 256 levels deep (the limit)", LogLevel::Warning));
        }

        Prefs::SetInt("a", 2);  // the next change writes a new file; the damaged one stays aside
        Restarted next(world.dataDir());
        EXPECT_EQ(Prefs::GetInt("a"), 2) << c.what;
        EXPECT_EQ(TempFolder::Read((world.dataDir() / "prefs.json.corrupt").string()), c.text) << c.what;
    }
}

TEST(Prefs, ASecondDamagedFileIsKeptBesideTheFirst) {
    World world;
    WriteText(world.dataDir() / "prefs.json", "{\"a\": 1");
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::SetInt("a", 2);
    WriteText(world.dataDir() / "prefs.json", "{\"a\": 2");
    Restarted next(world.dataDir());
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(TempFolder::Read((world.dataDir() / "prefs.json.corrupt").string()), "{\"a\": 1");
    EXPECT_EQ(TempFolder::Read((world.dataDir() / "prefs.json.2.corrupt").string()), "{\"a\": 2");
}

// A folder where the file should be (or a file the game may not read) may hide the player's
// settings: the defaults play and nothing is written over it in that run.
// Something in the file's place that is not a file: a folder, a FIFO (reading it would wait for a
// writer forever) or a link to an endless device (read until the memory runs out).
TEST(Prefs, AFileThatCannotBeOpenedIsLeftAloneAndNeverWrittenOver) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        void (*make)(const fs::path& file);
        fs::file_type type;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); },
         fs::file_type::directory},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         fs::file_type::fifo},
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         fs::file_type::character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        const fs::path file = world.dataDir() / "prefs.json";
        c.make(file);
        EXPECT_EQ(Prefs::GetFloat("_Volume", 1.0f), 1.0f);
        EXPECT_TRUE(world.log().Contains("cannot open", LogLevel::Error));
        Prefs::SetFloat("_Volume", 0.5f);
        EXPECT_EQ(Prefs::GetFloat("_Volume"), 0.5f);  // kept in memory for this run
        EXPECT_TRUE(world.log().Contains("not saved over", LogLevel::Error));
        EXPECT_EQ(fs::status(file).type(), c.type);
        EXPECT_FALSE(fs::exists(world.dataDir() / "prefs.json.corrupt"));
        EXPECT_FALSE(fs::exists(world.dataDir() / "prefs.json.tmp"));
    }
}

TEST(Prefs, TheTemporaryFileOfAKilledWriteIsRemovedAtTheNextStart) {
    World world;
    WriteText(world.dataDir() / "prefs.json", R"({"a": 3})");
    WriteText(world.dataDir() / "prefs.json.tmp", R"({"a": 4, "b)");
    EXPECT_EQ(Prefs::GetInt("a"), 3);
    EXPECT_FALSE(std::filesystem::exists(world.dataDir() / "prefs.json.tmp"));
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 0u);
}

TEST(Prefs, EntriesOfOtherTypesAreDroppedOneByOne) {
    World world;
    WriteText(world.dataDir() / "prefs.json",
              R"({"good": 3, "flag": true, "list": [1], "none": null, "huge": 99999999999,
                  "unsigned": 18446744073709551615, "f": 0.25, "max": 2147483647})");
    EXPECT_EQ(Prefs::GetInt("good"), 3);
    EXPECT_EQ(Prefs::GetFloat("f"), 0.25f);
    EXPECT_EQ(Prefs::GetInt("max"), 2147483647);
    for (const char* dropped : {"flag", "list", "none", "huge", "unsigned"}) {
        EXPECT_FALSE(Prefs::HasKey(dropped)) << dropped;
        EXPECT_TRUE(world.log().Contains(std::string("\"") + dropped + "\"", LogLevel::Warning)) << dropped;
    }
}

TEST(Prefs, AMissingFileIsAFirstRunNotAWarning) {
    World world;
    EXPECT_FALSE(Prefs::HasKey("_Volume"));
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 0u);
}

TEST(Prefs, NonFiniteFloatsAreRefused) {
    World world;
    Prefs::SetFloat("v", 1.0f);
    Prefs::SetFloat("v", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("w", std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::GetFloat("v"), 1.0f);
    EXPECT_FALSE(Prefs::HasKey("w"));
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 2u);
}

TEST(Prefs, AFailedWriteKeepsTheChangeAndSaveRetriesIt) {
    World world;
    // The data folder is a plain file: nothing can be written under it.
    std::filesystem::path blocked = world.dataDir() / "blocked";
    WriteText(blocked, "not a folder");
    world.engine().platform().SetPersistentDataPath(blocked.string());

    Prefs::SetInt("level", 4);
    EXPECT_EQ(Prefs::GetInt("level"), 4);
    EXPECT_TRUE(world.log().Contains("prefs.json", LogLevel::Error));

    // Once the place is writable again, Save writes what was kept.
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    Prefs::Save();
    Restarted next(blocked);
    EXPECT_EQ(Prefs::GetInt("level"), 4);
}

// Changes made in a batch are seen at once but written together when the outermost batch ends;
// a batch that changes nothing writes nothing.
TEST(Prefs, ABatchWritesItsChangesOnceWhenItEnds) {
    World world;
    const std::filesystem::path file = world.dataDir() / "prefs.json";
    auto writes = [&world] {
        size_t count = 0;
        for (const LogEntry& entry : world.log().Entries())
            if (entry.message.starts_with("prefs: saved")) ++count;
        return count;
    };
    {
        Prefs::Batch outer;
        Prefs::SetInt("_FirstEnterLevel", 0);
        {
            Prefs::Batch inner;
            Prefs::SetFloat("_Volume", 1.0f);
        }
        Prefs::SetInt("FirstPlayOpeningAni", 0);
        EXPECT_EQ(Prefs::GetFloat("_Volume"), 1.0f);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(writes(), 0u);
    }
    EXPECT_EQ(writes(), 1u);
    {
        Prefs::Batch unchanged;
        Prefs::SetInt("_FirstEnterLevel", 0);
    }
    EXPECT_EQ(writes(), 1u);

    Restarted next(world.dataDir());
    EXPECT_EQ(Prefs::GetInt("_FirstEnterLevel", -1), 0);
    EXPECT_EQ(Prefs::GetFloat("_Volume"), 1.0f);
    EXPECT_EQ(Prefs::GetInt("FirstPlayOpeningAni", -1), 0);
}

}  // namespace
}  // namespace engine::testing
