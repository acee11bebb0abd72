// File names and suffixes cut from paths, and whole-file writes without a byte-order mark.
#include <gtest/gtest.h>

#include "game/core/FileTool.h"
#include "game/core/IOUtility.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::testing::TempFolder;

// The name ends at the first dot of the last component and the suffix at the next one, so
// "ItemAtlas.atlas.json" gives "atlas" and not "json". A leading dot leaves the name empty.
TEST(FileTool, NamesAndSuffixesComeFromTheLastPathComponent) {
    struct Case {
        const char* path;
        const char* name;
        const char* suffix;
    };
    const Case cases[] = {
        {"Atlas/ItemAtlas.atlas.json", "ItemAtlas", "atlas"},
        {"/data/latchkey/Level.json", "Level", "json"},
        {"v1.2/Level", "Level", ""},  // a dot in a folder name is not the file's
        {"Readme", "Readme", ""},
        {"a/.hidden", "", "hidden"},
        {"a/b/", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileTool::GetFileName(c.path), c.name);
        EXPECT_EQ(FileTool::GetFileSuffix(c.path), c.suffix);
    }
}

TEST(FileTool, SaveFileReplacesTheFileWithPlainUtf8) {
    TempFolder folder;
    const std::string path = folder.File("note.txt");
    // The old text is 14 bytes and the new one 9, so a write that didn't truncate would leave a
    // tail behind.
    TempFolder::Write(path, "old and longer");
    ASSERT_TRUE(FileTool::SaveFile("第 1 天", path));
    EXPECT_EQ(TempFolder::Read(path), "第 1 天");
    // Missing parent folders are not created; the save reports false.
    EXPECT_FALSE(FileTool::SaveFile("x", folder.File("missing/folder/note.txt")));
}

TEST(IOUtility, OnlyRegularFilesExistAndFoldersAreMadeWithTheirParents) {
    TempFolder folder;
    const std::string nested = folder.File("a/b/c");
    IOUtility::CreateFolder(nested);
    EXPECT_FALSE(IOUtility::isFileExists(nested));
    const std::string file = nested + "/f.json";
    // This write needs the folder, so it also proves CreateFolder made all three levels.
    TempFolder::Write(file, "[]");
    EXPECT_TRUE(IOUtility::isFileExists(file));
    // The file inside serves as the witness that the folder survived.
    IOUtility::DeleteFile(nested);  // a folder is left alone
    EXPECT_TRUE(IOUtility::isFileExists(file));
    IOUtility::DeleteFile(file);
    EXPECT_FALSE(IOUtility::isFileExists(file));
}

}  // namespace
