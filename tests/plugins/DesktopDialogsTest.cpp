// The desktop dialog plugin driven as a player meets it: a dialog opened through the game's dialog
// manager shows above everything, a tap on one of its buttons reaches the handler with the right
// answer and takes the dialog away, nothing beneath it takes a tap meanwhile, and a dismissal from
// the game takes it down without a report.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Core.h"
#include "engine/platform/NativeBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/ZVDialogManager.h"
#include "plugins/DesktopDialogs.h"
#include "plugins/DesktopPlugins.h"
#include "tests/support/World.h"

namespace plugins {
namespace {

using engine::GameObject;
using Zelvo::ZVDialogManager;
using Zelvo::ZVNativeDialog;

// Opens dialogs through the game's dialog manager and taps the real scene objects that the desktop
// plugin builds for them. A dialog's ID leads to the name of its root object, and from there to
// the paths of its title, message, labels and buttons. The fixture lays a full-screen button of
// the game underneath and counts its taps, so a tap that leaks through a dialog shows up in
// gameTaps. The handler's answers collect in a shared list, where their number matters as much as
// their values.
std::string PathOf(int id, const std::string& child) {
    return DesktopDialogs::ObjectName(id) + "/" + child;
}

// A missing object or text component gives a marker with the path in it, so a failed comparison
// says where it looked instead of crashing on a null pointer.
std::string TextAt(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none at " + path + ">";
}

class DesktopDialogsTest : public ::testing::Test {
protected:
    DesktopDialogsTest() {
        Zelvo::RegisterFrameworkTypes();
        // Registers the desktop classes with the world's engine, which exists by now because
        // members are constructed before this body runs.
        RegisterDesktopPlugins();
        // A full-screen button of the game under any dialog: it must not take a tap while one shows.
        GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("GameCanvas");
        // A high order for a canvas of the game, so a dialog has to sort higher still to cover it.
        canvas->AddComponent<engine::Canvas>()->sortingOrder = 100;
        GameObject* button = GameObject::CreateWith<engine::RectTransform>("Everywhere", canvas->transform());
        auto* rect = static_cast<engine::RectTransform*>(button->transform());
        // Anchors from 0 to 1 with a zero sizeDelta stretch the button over the whole canvas, so a
        // tap anywhere on the screen would hit it if nothing lay above.
        rect->set_anchorMin({0, 0});
        rect->set_anchorMax({1, 1});
        rect->set_sizeDelta({0, 0});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++gameTaps; });
        world.Step();
    }

    engine::testing::World world;
    std::vector<bool> answers;
    ZVDialogManager::Handler record = [this](bool b) { answers.push_back(b); };
    int gameTaps = 0;
};

TEST_F(DesktopDialogsTest, ATapOnAButtonReachesTheHandlerAndTakesTheDialogAway) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ZVNativeDialog>(ZVDialogManager&, ZVDialogManager::Handler)> show;
        std::vector<std::pair<const char*, const char*>> buttons;  // object, label
        const char* tap;
        bool answer;
    };
    // The first two cases open the same dialog and differ only in the button tapped, which
    // separates the answer true from false. With no button at all, a tap on the dim layer counts
    // as a close and answers false.
    const Case cases[] = {
        {"confirm of two",
         [](auto& m, auto h) { return m.ShowDialogOK("Hint", "Watch a video?", "Yes", "No", h); },
         {{"OkButton", "Yes"}, {"CloseButton", "No"}},
         "Panel/OkButton",
         true},
        {"close of two",
         [](auto& m, auto h) { return m.ShowDialogOK("Hint", "Watch a video?", "Yes", "No", h); },
         {{"OkButton", "Yes"}, {"CloseButton", "No"}},
         "Panel/CloseButton",
         false},
        {"the only button",
         [](auto& m, auto h) { return m.ShowDialogClose("提示", "视频还没准备好", "知道了", h); },
         {{"CloseButton", "知道了"}},
         "Panel/CloseButton",
         false},
        {"no button: the dim layer",
         [](auto& m, auto h) { return m.ShowDialog("Note", "Tap anywhere", h); },
         {},
         "Dim",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by all the cases, so answers left from the case before would spoil
        // the exact comparison below.
        answers.clear();
        std::shared_ptr<ZVNativeDialog> dialog = c.show(ZVDialogManager::SP(), record);
        ASSERT_NE(dialog->ID, -1);
        world.Step();
        const std::string root = DesktopDialogs::ObjectName(dialog->ID);
        ASSERT_NE(GameObject::Find(root), nullptr);
        EXPECT_EQ(TextAt(PathOf(dialog->ID, "Panel/Title")), dialog->Title);
        EXPECT_EQ(TextAt(PathOf(dialog->ID, "Panel/Message")), dialog->Msg);
        // Both possible buttons are looked up in every case, so an unwanted one fails as well as a
        // missing one: the case with only CloseButton also requires that no OkButton exists.
        for (const char* other : {"OkButton", "CloseButton"}) {
            const bool wanted = std::any_of(c.buttons.begin(), c.buttons.end(),
                                            [other](const auto& b) { return std::string(b.first) == other; });
            EXPECT_EQ(GameObject::Find(PathOf(dialog->ID, std::string("Panel/") + other)) != nullptr, wanted)
                << other;
        }
        for (const auto& [object, label] : c.buttons) {
            EXPECT_EQ(TextAt(PathOf(dialog->ID, std::string("Panel/") + object + "/Label")), label);
        }

        world.TapObject(PathOf(dialog->ID, c.tap));
        // Compares the whole list, so a second report of the same tap would fail here too.
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        EXPECT_EQ(GameObject::Find(root), nullptr);
        // The manager must drop its entry once the answer is delivered, or handlers of closed
        // dialogs would pile up.
        EXPECT_TRUE(ZVDialogManager::SP().delegates().empty());
    }
    // Checked after all four cases: none of their taps may have fallen through to the button
    // beneath.
    EXPECT_EQ(gameTaps, 0);
    EXPECT_TRUE(world.log().Entries().empty());
    world.TapObject("GameCanvas/Everywhere");  // with the dialogs gone the game takes taps again
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(DesktopDialogsTest, TheDialogCoversTheGameAndTheLatestCoversTheEarlier) {
    const int first = ZVDialogManager::SP().ShowDialogClose("First", "Message", "Close", record)->ID;
    const int second = ZVDialogManager::SP().ShowDialogOK("Second", "Message", "OK", "Close", record)->ID;
    world.Step();
    // Both dialogs are still open, so the order of their canvases decides which one takes a tap.
    EXPECT_GT(
        GameObject::Find(DesktopDialogs::ObjectName(second))->GetComponent<engine::Canvas>()->sortingOrder,
        GameObject::Find(DesktopDialogs::ObjectName(first))->GetComponent<engine::Canvas>()->sortingOrder);

    world.Tap({5, 5});                                    // a corner: only the dim layer is there
    world.TapObject(PathOf(first, "Panel/CloseButton"));  // the second dialog's dim layer is over it
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(gameTaps, 0);

    // The upper dialog goes first. Only then is the button of the lower one reachable, and the
    // same tap that did nothing before now answers false.
    world.TapObject(PathOf(second, "Panel/OkButton"));
    world.TapObject(PathOf(first, "Panel/CloseButton"));
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(DesktopDialogsTest, ADismissalFromTheGameTakesTheDialogDownWithoutAReport) {
    std::shared_ptr<ZVNativeDialog> dialog =
        ZVDialogManager::SP().ShowDialogOK("Title", "Msg", "OK", "Close", record);
    world.Step();
    const std::string closeButton = PathOf(dialog->ID, "Panel/CloseButton");
    GameObject* button = GameObject::Find(closeButton);
    ASSERT_NE(button, nullptr);
    // The position is taken while the button still exists, because after Destroy there is no
    // object left to ask.
    const engine::Vec2 where = engine::testing::World::ScreenPointOf(button);

    dialog->Destroy();
    // Several frames, so that a late second report from the plugin would have time to arrive and
    // break the count.
    world.Step(3);
    EXPECT_EQ(answers, std::vector<bool>{false});  // from the manager itself, once
    EXPECT_EQ(GameObject::Find(DesktopDialogs::ObjectName(dialog->ID)), nullptr);
    world.Tap(where);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(gameTaps, 1);  // the place of the button is the game's again
    EXPECT_TRUE(world.log().Entries().empty());
}

TEST(DesktopDialogs, APressWithNoManagerInTheSceneIsLogged) {
    engine::testing::World world;
    RegisterDesktopPlugins();
    // Calls the plugin straight through the bridge, so no dialog manager is created in the scene
    // to receive the answer.
    const int id = engine::NativeBridge::CallStatic(DesktopDialogs::kClassName, "ZVShowDialogClose",
                                                    {"Title", "Message", "Close"})
                       .asInt();
    world.Step();
    world.TapObject(PathOf(id, "Panel/CloseButton"));
    // The dialog still closes although nobody hears of the press; otherwise its dim layer would go
    // on blocking the game.
    EXPECT_EQ(GameObject::Find(DesktopDialogs::ObjectName(id)), nullptr);
    EXPECT_TRUE(world.log().Contains("no scene object \"ZVDialogManager\"", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace plugins
