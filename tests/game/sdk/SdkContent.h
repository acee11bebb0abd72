// A content folder for the SDK facade's tests: the three configuration assets, enciphered with the
// build's key (or damaged on purpose), and channel tables, written to a fresh folder that becomes
// the content root.
#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "game/framework/SaveHelper.h"
#include "game/framework/ZVEncrypt.h"
#include "tests/support/TempFolder.h"

namespace sdktest {

class SdkContent {
public:
    SdkContent() { engine::Resources::SetContentRoot(folder_.path()); }

    // `name` enciphered as the game reads it ("ZVADSCfg" -> ZVADSCfg.bytes).
    void Config(const std::string& name, const std::string& plain) {
        const Zelvo::ZVBytes bytes = Zelvo::ZVEncrypt::Encrypt(plain, Zelvo::SaveHelper::mKey);
        Raw(name + ".bytes", std::string(bytes.begin(), bytes.end()));
    }
    void Raw(const std::string& relative, const std::string& contents) {
        const std::filesystem::path file = folder_.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        engine::testing::TempFolder::Write(file.string(), contents);
    }
    const std::filesystem::path& root() const { return folder_.path(); }

private:
    engine::testing::TempFolder folder_;
};

}  // namespace sdktest
