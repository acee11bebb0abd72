// engine::testing::TempFolder: a fresh, empty folder under the system's temporary directory that
// is removed with everything in it when the object goes away. Each World keeps its persistent data
// in one, so tests never see each other's saves or the developer's own.
#pragma once

#include <filesystem>
#include <string>

namespace engine::testing {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    // The path of `name` inside the folder.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // Whole-file helpers for tests that check bytes on disk.
    static void Write(const std::string& path, const std::string& contents);
    static std::string Read(const std::string& path);

private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
