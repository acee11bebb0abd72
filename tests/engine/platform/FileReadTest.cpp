// Reading whole outside files: regular files only, and none larger than the cap, so nothing in a
// file's place can hang a start or fill the memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileRead.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each case puts one thing at a fresh path, and ReadWholeFile must then either fill bytes or fail
// with the expected reason and leave bytes empty. The FIFO and the endless device are why the kind
// of file has to be settled before reading: a plain read would wait on the one and never finish
// the other.
TEST(FileRead, ReadsRegularFilesWholeAndRefusesAnythingElse) {
    testing::TempFolder folder;
    struct Case {
        const char* what;
        void (*make)(const fs::path& file);
        const char* reason;  // empty: read
    };
    const Case cases[] = {
        {"a file", [](const fs::path& f) { testing::TempFolder::Write(f, std::string("a\0b", 3)); }, ""},
        {"an empty file", [](const fs::path& f) { testing::TempFolder::Write(f, ""); }, ""},
        {"a link to a file",
         [](const fs::path& f) {
             testing::TempFolder::Write(f.string() + ".target", "linked");
             fs::create_symlink(f.string() + ".target", f);
         },
         ""},
        {"nothing", [](const fs::path&) {}, "No such file or directory"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "a folder is in its place"},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "not a regular file"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, so the index gives each its own path: file0, file1 and so
        // on.
        const fs::path file = folder.path() / ("file" + std::to_string(index++));
        c.make(file);
        // Starting with text in bytes shows that a refusal clears it and that a read replaces it
        // instead of appending.
        std::string bytes = "left over", error;
        const bool read = ReadWholeFile(file, &bytes, &error);
        EXPECT_EQ(read, *c.reason == '\0') << error;
        if (read) {
            // is_symlink looks at the link itself, so the one readable link is checked against its
            // target's text.
            EXPECT_EQ(bytes, fs::is_symlink(file) ? "linked" : testing::TempFolder::Read(file.string()));
        } else {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            EXPECT_TRUE(bytes.empty());
        }
    }
}

// The cap is inclusive: 1001 bytes are refused under a cap of 1000 and read under a cap of 1001.
TEST(FileRead, AFileLargerThanTheCapIsRefusedUnread) {
    testing::TempFolder folder;
    const std::string file = folder.File("big");
    testing::TempFolder::Write(file, std::string(1001, 'x'));
    std::string bytes, error;
    EXPECT_FALSE(ReadWholeFile(file, &bytes, &error, 1000));
    EXPECT_NE(error.find("it holds 1001 bytes, more than the 1000"), std::string::npos) << error;
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(ReadWholeFile(file, &bytes, &error, 1001));
    EXPECT_EQ(bytes.size(), 1001u);

    // A gigabyte (sparse, so it costs no disk) is far beyond the default cap.
    fs::resize_file(file, std::uintmax_t{1} << 30);
    // No cap is passed here, so the default one has to refuse the 1 << 30 = 1073741824 bytes.
    EXPECT_FALSE(ReadWholeFile(file, &bytes, &error));
    EXPECT_NE(error.find("it holds 1073741824 bytes"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
