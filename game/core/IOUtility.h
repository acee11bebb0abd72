// IOUtility: the few file-system questions and chores of the table store and the save code. None
// of them reports failure: a folder that cannot be made or a file that cannot be deleted shows up
// when the next read or write of it fails and is logged there.
#pragma once

#include <string>

struct IOUtility {
    // True only for an existing regular file (a folder of that name does not count).
    static bool isFileExists(const std::string& path);
    // Creates the folder and any missing parents.
    static void CreateFolder(const std::string& path);
    static void DeleteFile(const std::string& fileName);
};
