// The enciphered configuration assets the game ships are the readable sources in tools/cipher/sdk
// enciphered with the build's key: when one is edited without running the regeneration script
// (tools/cipher/make_sdk_configs.sh), this fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>

#include "game/framework/SaveHelper.h"
#include "game/framework/ZVEncrypt.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(SdkConfigSources, EachShippedAssetDeciphersToItsSource) {
    const std::filesystem::path root = LATCHKEY_SOURCE_DIR;
    for (const char* name : {"ZVADSCfg", "ZVAnalyticsCfg", "ZVOtherSDKCfg"}) {
        const std::string source = engine::testing::TempFolder::Read(
            (root / "tools/cipher/sdk" / (std::string(name) + ".json")).string());
        const std::string shipped =
            engine::testing::TempFolder::Read((root / "content" / (std::string(name) + ".bytes")).string());
        ASSERT_FALSE(source.empty()) << name;
        const std::optional<std::string> plain = Zelvo::ZVEncrypt::DecryptToString(
            std::span(reinterpret_cast<const std::uint8_t*>(shipped.data()), shipped.size()),
            Zelvo::SaveHelper::mKey);
        ASSERT_TRUE(plain.has_value()) << name << " does not decipher with the build's key";
        EXPECT_EQ(*plain, source) << name << " differs from its source: run tools/cipher/make_sdk_configs.sh";
    }
}

}  // namespace
