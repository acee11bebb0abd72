// engine::testing::TempFolder: a fresh, empty folder under the system's temporary directory that
// is removed with everything in it when the object goes away. Each World keeps its persistent data
// in one, so tests never see each other's saves or the developer's own.
#pragma once

#include <filesystem>

namespace engine::testing {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
