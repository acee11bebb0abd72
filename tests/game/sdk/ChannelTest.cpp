// The store channel's table applied to linked scene objects: an attached rate-us button opens its
// address (and nothing without one), a replaced object makes way for its template under the same
// parent, ids without an entry change nothing, and the store's game-centre pieces act only on their
// own channel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/sdk/ChannelLink.h"
#include "game/sdk/ChannelManager.h"
#include "game/sdk/OppoDoGetVerifiedInfo.h"
#include "game/sdk/OppoJumpLeisureSubject.h"
#include "game/sdk/RateOpenUrlScript.h"
#include "game/sdk/ZVPluginSDKMgr.h"
#include "tests/game/sdk/FakeSdkPlugin.h"
#include "tests/game/sdk/SdkContent.h"
#include "tests/support/World.h"

namespace {

using ::testing::ElementsAre;
using ZVChannel::ChannelLink;

// Types 0 and 1 are the two that take effect: 0 attaches the class named in Info, 1 swaps the
// object for the template at that path. Id 1 appears twice, so a lookup that kept the last record
// would replace the button instead of attaching to it. Ids 3 to 6 each lack one thing: an address,
// a known class, an existing template, a known type. Ids 9 and 42, used below, have no record at
// all.
constexpr const char* kTable = R"([
  {"ID": 1, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": "market://details?id=org.example.latchkey"}},
  {"ID": 2, "Type": 1, "Info": "Protos/Channel/Badge"},
  {"ID": 3, "Type": 0, "Info": "RateOpenUrlScript"},
  {"ID": 4, "Type": 0, "Info": "NoSuchScript"},
  {"ID": 5, "Type": 1, "Info": "Protos/Channel/Missing"},
  {"ID": 6, "Type": 7, "Info": "RateOpenUrlScript"},
  {"ID": 1, "Type": 1, "Info": "Protos/Channel/Badge"}
])";

// Members are constructed in declaration order, and the plugin registers its class on the current
// native bridge in its constructor, so the world has to be declared before it.
struct ChannelWorld {
    engine::testing::World world;
    sdktest::SdkContent content;
    sdktest::FakeSdkPlugin plugin;
    std::vector<std::vector<std::string>> opened;
    engine::GameObject* menu = nullptr;

    explicit ChannelWorld(const char* channel = "desktop") {
        game::RegisterGameTypes();
        // The plugin answers GetChannelName from this field, so it is set before the SDK manager
        // starts and can ask.
        plugin.channel = channel;
        // Both files must be on disk before the channel manager's Init below loads the table. The
        // game names the table without its extension, "Configs/Test".
        content.Raw("Configs/Test.json", kTable);
        content.Raw("Protos/Channel/Badge.prefab.json",
                    R"({"name": "Badge", "rect": {"anchoredPosition": [40, -20], "sizeDelta": [90, 30]}})");
        // Opening an address is recorded here as an argument list instead of starting a program,
        // and true reports the launch as successful.
        world.engine().platform().SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return true;
        });
        ZVPluginSDK::ZVPluginSDKMgr::Init();
        // This call yields the plugin object whose CustomMethod calls are recorded, which the
        // game-centre test depends on.
        ZVPluginSDK::ZVPluginSDKMgr::InitOtherSDK("{}");
        ZVChannel::ChannelManager::SP().Init("Configs/Test");
        menu = engine::GameObject::CreateWith<engine::RectTransform>("Menu");
    }
    // A button under the menu with a link marker, started by the next frames (null if replaced).
    engine::Ref<engine::GameObject> Linked(const char* name, int id) {
        engine::GameObject* button =
            engine::GameObject::CreateWith<engine::RectTransform>(name, menu->transform());
        button->AddComponent<engine::Button>();
        // The id is set before any frame runs, because the marker acts on it when it starts.
        button->AddComponent<ChannelLink>()->ID = id;
        // The reference turns false once the object is destroyed, so a test can ask whether the
        // object survived. The raw pointer could not tell.
        engine::Ref<engine::GameObject> ref = button;
        world.Step(2);  // the marker starts, then what it attached
        return ref;
    }
};

TEST(ChannelTable, ARateUsEntryMakesTheButtonOpenItsAddressAsOneArgument) {
    ChannelWorld w;
    engine::Ref<engine::GameObject> button = w.Linked("Rate_Bt", 1);
    auto* rate = button->GetComponent<ZVChannel::RateOpenUrlScript>();
    ASSERT_NE(rate, nullptr) << "the first record of an id wins";
    EXPECT_EQ(rate->m_URL, "market://details?id=org.example.latchkey");
    button->GetComponent<engine::Button>()->Press();
    ASSERT_EQ(w.opened.size(), 1u);
    // Only the last argument is compared, so the command in front of it is left open. The address,
    // with its "?" and "=", has to arrive there in one piece.
    EXPECT_EQ(w.opened[0].back(), "market://details?id=org.example.latchkey");
}

TEST(ChannelTable, ARateUsEntryWithoutAnAddressOpensNothing) {
    ChannelWorld w;
    engine::Ref<engine::GameObject> button = w.Linked("Rate_Bt", 3);
    // The script is attached even without an address, so the press below does reach it and the
    // empty list shows that it declined to open anything.
    ASSERT_NE(button->GetComponent<ZVChannel::RateOpenUrlScript>(), nullptr);
    button->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(w.opened.empty());
}

TEST(ChannelTable, AReplacementPutsTheTemplateUnderTheSameParentAndDestroysTheObject) {
    ChannelWorld w;
    // Id 9 has no record, so "First" and "Last" stay as they are and frame the replaced object in
    // the child order.
    w.Linked("First", 9);
    engine::Ref<engine::GameObject> slot = w.Linked("Slot", 2);
    w.Linked("Last", 9);
    EXPECT_FALSE(slot) << "gone from the scene at once";
    std::vector<std::string> children;
    for (const auto& child : w.menu->children()) {
        // A destroyed child may still be listed under its parent, so it is skipped by its state.
        if (!child->IsDestroyed()) children.push_back(child->name());
    }
    EXPECT_THAT(children, ElementsAre("First", "Badge(Clone)", "Last")) << "in the slot's place";
    engine::Transform* badge = w.menu->transform()->Find("Badge(Clone)");
    ASSERT_NE(badge, nullptr);
    // The cast holds because the template file has a "rect". Its own offset of 40, -20 survives
    // the move under the menu.
    EXPECT_EQ(static_cast<engine::RectTransform*>(badge)->anchoredPosition(), (engine::Vec2{40, -20}));
}

TEST(ChannelTable, AMarkerActsOnItsTargetWhenOneIsSet) {
    ChannelWorld w;
    engine::GameObject* target =
        engine::GameObject::CreateWith<engine::RectTransform>("Target", w.menu->transform());
    engine::GameObject* marker =
        engine::GameObject::CreateWith<engine::RectTransform>("Marker", w.menu->transform());
    auto* link = marker->AddComponent<ChannelLink>();
    link->ID = 2;
    // With a target set, the target is what gets replaced and the marker's own object stays in the
    // menu. Both fields are filled in before the step that starts the marker.
    link->Go = target;
    engine::Ref<engine::GameObject> targetRef = target;
    w.world.Step();
    EXPECT_FALSE(targetRef);
    EXPECT_NE(w.menu->transform()->Find("Marker"), nullptr);
}

TEST(ChannelTable, EntriesThatCannotApplyLeaveTheObjectAsItIs) {
    for (int id : {42, 4, 5, 6}) {  // no entry, unknown class, missing template, unknown type
        ChannelWorld w;
        engine::Ref<engine::GameObject> object = w.Linked("Object", id);
        ASSERT_TRUE(object) << id;
        // A fourth component would mean that something was attached in spite of the unusable
        // record.
        EXPECT_EQ(object->components().size(), 3u) << id << ": transform, button and marker only";
        EXPECT_EQ(w.world.log().Count(engine::LogLevel::Error), 0u) << id;
    }
}

TEST(ChannelTable, AMissingTableLeavesEveryLinkAlone) {
    // This test builds its own world, since ChannelWorld would load a valid table. The content
    // folder is fresh and empty, so the table cannot be found.
    engine::testing::World world;
    sdktest::SdkContent content;
    // The capture is in place before Init, whose message it has to catch.
    engine::Debug::Capture log;
    ZVChannel::ChannelManager::SP().Init("Configs/ChannelDefualtCfg");
    // The "{0}" is matched literally: the message is logged with its placeholder unfilled.
    EXPECT_TRUE(log.Contains("[ERROR] Failed to init TabManager:{0}, text is null"));
    engine::GameObject* object = engine::GameObject::Create("Object");
    object->AddComponent<ChannelLink>()->ID = 1;
    world.Step();
    // The two are the transform and the marker. This object has no button, unlike the ones made by
    // Linked.
    EXPECT_EQ(object->components().size(), 2u);
}

TEST(ChannelTable, TheGameCentrePiecesActOnlyOnTheirOwnChannel) {
    for (const char* channel : {"oppo", "meizu", "desktop"}) {
        ChannelWorld w(channel);
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("GameCenter_Bt");
        object->AddComponent<engine::Button>();
        // Both pieces are added directly, without a link marker, so the table plays no part and
        // the channel name alone decides.
        object->AddComponent<ZVChannel::OppoJumpLeisureSubject>();
        object->AddComponent<ZVChannel::OppoDoGetVerifiedInfo>();
        // The step lets both pieces start before the button is pressed.
        w.world.Step();
        object->GetComponent<engine::Button>()->Press();
        const bool oppo = std::string(channel) == "oppo";
        // Comparing with the flag checks both directions: the call must be recorded on "oppo" and
        // must be absent on the other two channels.
        EXPECT_EQ(w.plugin.Called("CustomMethod OppoGameCenter.DoGetVerifiedInfo"), oppo) << channel;
        EXPECT_EQ(w.plugin.Called("CustomMethod OppoGameCenter.JumpLeisureSubject"), oppo) << channel;
    }
}

}  // namespace
