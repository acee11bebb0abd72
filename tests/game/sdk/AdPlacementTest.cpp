// Where the SDK facade places the banner and the rect ad: over the ad panel's anchors, in the
// plugin's pixels from the top left; on the "googleplay" channel the banner is left to the plugin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Camera.h"
#include "game/framework/SaveHelper.h"
#include "game/framework/ZVEncrypt.h"
#include "game/sdk/ZVPluginSDKUtils.h"
#include "tests/game/core/panels/ScreensWorld.h"
#include "tests/game/sdk/FakeSdkPlugin.h"

namespace {

// Works out the expected text with the SDK's own conversion from world to plugin pixels. The test
// therefore checks which anchor is used and when, not the arithmetic of the conversion. The two
// numbers are joined by a space, as in the plugin's recorded calls.
std::string PixelsOf(engine::Transform* anchor) {
    const engine::Vec3 world = anchor->position();
    const ZVPluginSDK::ZVPixelPosition at =
        ZVPluginSDK::ZVPluginSDKUtils::GetCustomBannerPosition({world.x, world.y}, engine::Camera::main());
    return std::to_string(at.x) + " " + std::to_string(at.y);
}

TEST(AdPlacement, TheBannerGoesOverItsAnchorExceptOnGooglePlayAndTheRectAlways) {
    for (const char* channel : {"desktop", "googleplay"}) {
        screens_test::ScreensWorld w;
        sdktest::FakeSdkPlugin plugin;
        // The channel is set before the ZvSdk component exists, so it is in place whenever the
        // component asks for it.
        plugin.channel = channel;
        // An empty JSON object, enciphered with the game's key, serves as the ad settings.
        const Zelvo::ZVBytes config = Zelvo::ZVEncrypt::Encrypt(std::string("{}"), Zelvo::SaveHelper::mKey);
        screens_test::WriteFile(w.content.path() / "ZVADSCfg.bytes",
                                std::string(config.begin(), config.end()));
        // The anchors as the shipped scene has them: the banner at the very bottom, the rect above.
        AD_Panel* panel = w.facade->AdPanel();
        auto anchor = [panel](const char* name, engine::Vec2 at) {
            auto* rect = static_cast<engine::RectTransform*>(
                engine::GameObject::CreateWith<engine::RectTransform>(name, panel->transform())->transform());
            // Both anchors at (0.5, 0) tie the object to the middle of the panel's bottom edge, so
            // {0, 58} means 58 units above that edge.
            rect->set_anchorMin({0.5f, 0});
            rect->set_anchorMax({0.5f, 0});
            rect->set_anchoredPosition(at);
            return engine::Ref<engine::Transform>(rect);
        };
        panel->BanerAd_Tran = anchor("BanerAd_Tran", {0, 58});
        panel->RectAd_Tran = anchor("RectAd_Tran", {0, 300});
        engine::GameObject* object = engine::GameObject::Create("ZvSdk");
        ZvSdk* sdk = object->AddComponent<ZvSdk>();
        sdk->IsInitAd = true;
        w.world.StepSeconds(0.2);
        // The show calls below mean something only once the ads are initialised, so the test stops
        // here if that did not happen.
        ASSERT_TRUE(plugin.Called("InitAds")) << channel;
        // Drops the calls made while starting up, so the counts below cover only what the two show
        // calls cause.
        plugin.ClearCalls();
        sdk->ShowBannerAd();
        sdk->ShowCubeAd();
        w.world.Step();
        const auto calls = plugin.calls();
        const std::string banner = "ForceUpdatePosition banner " + PixelsOf(panel->BanerAd_Tran.get());
        const std::string rect = "ForceUpdatePosition rect " + PixelsOf(panel->RectAd_Tran.get());
        const bool googleplay = std::string(channel) == "googleplay";
        // The banner is requested once on both channels. What differs on "googleplay" is only the
        // position, which is not sent there.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowAds banner"), 1) << channel;
        // Matches the whole call text, so a position sent with other pixels is not counted, and
        // one sent twice fails as well.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), banner), googleplay ? 0 : 1) << channel;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), rect), 1) << channel;
    }
}

}  // namespace
