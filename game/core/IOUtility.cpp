/*
 * Asks and changes the file system through calls that take an error_code, so a file-system error
 * ends as false or as nothing done, not as an exception.
 */
#include "game/core/IOUtility.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool IOUtility::isFileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

void IOUtility::CreateFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
}

void IOUtility::DeleteFile(const std::string& fileName) {
    std::error_code ec;
    if (fs::is_regular_file(fileName, ec)) fs::remove(fileName, ec);
}
