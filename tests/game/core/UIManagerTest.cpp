// The panel stack: call orders of push, pop and pop-all, panels located once and found again while
// inactive, and a missing panel object that costs only its own push.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/GameTypes.h"
#include "game/core/BasePanel.h"
#include "game/core/UIManager.h"
#include "tests/support/World.h"

namespace {

using engine::testing::World;

// Global because AddComponent creates the panels by type, which leaves no way to hand them the
// test's own list. It is valid only between the fixture's constructor and destructor, and a hook
// called outside that time would write through null.
std::vector<std::string>* gCalls = nullptr;

// Overrides all four hooks only to record them, so a test sees the order of UIManager's calls
// without any effect of a real panel.
class RecordingPanel : public BasePanel {
public:
    void OnEnter() override { Record("OnEnter"); }
    void OnPause() override { Record("OnPause"); }
    void OnResume() override { Record("OnResume"); }
    void OnExit() override { Record("OnExit"); }
    static void Reflect(engine::TypeBuilder<RecordingPanel>& type) { type.Base<BasePanel>(); }

private:
    void Record(const char* hook) { gCalls->push_back(gameObject()->name() + "." + hook); }
};

class UIManagerTest : public ::testing::Test {
protected:
    UIManagerTest() {
        engine::TypeRegistry::Register<RecordingPanel>("RecordingPanel");
        gCalls = &calls;
        // Only these three panels have objects under the canvas. Any other panel of the table,
        // such as Top_Panel, is therefore a missing one.
        for (const char* name : {"Level_Panel", "CaiDan_Panel", "Home_Panel"}) {
            engine::GameObject::Create(name, canvas->transform())->AddComponent<RecordingPanel>();
        }
    }
    ~UIManagerTest() override { gCalls = nullptr; }

    World world;
    // Exists for its constructor alone. Members are initialised in the order they are declared, so
    // the types and the content root are set after world is built and before UIManager::Instance()
    // is called for ui. Moving it below ui would change that order.
    struct ShippedContent {
        ShippedContent() {
            game::RegisterGameTypes();
            engine::Resources::SetContentRoot(World::ShippedContent());  // the panel table
        }
    } content;
    std::vector<std::string> calls;
    engine::GameObject* canvas = engine::GameObject::Create("UICanvas");
    UIManager& ui = UIManager::Instance();
};

using Calls = std::vector<std::string>;

TEST_F(UIManagerTest, PushPausesTheTopAndPopResumesIt) {
    ui.PushPanel(UIPanelType::Level_Panel);
    ui.PushPanel(UIPanelType::CaiDan_Panel);
    ui.PopPanel();
    // The old top is paused before the new panel enters, and on the way back the leaving panel
    // exits before the one below resumes.
    EXPECT_EQ(calls, (Calls{"Level_Panel.OnEnter", "Level_Panel.OnPause", "CaiDan_Panel.OnEnter",
                            "CaiDan_Panel.OnExit", "Level_Panel.OnResume"}));
    ASSERT_EQ(ui.panelStack().size(), 1u);
}

TEST_F(UIManagerTest, PoppingAnEmptyStackCallsNothing) {
    ui.PopPanel();
    ui.PopAllPanel();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(ui.panelStack().empty());
}

TEST_F(UIManagerTest, PushingTheTopPanelAgainStacksItTwice) {
    ui.PushPanel(UIPanelType::Home_Panel);
    ui.PushPanel(UIPanelType::Home_Panel);
    // The manager does not treat the repeat specially: the one object is paused as the old top,
    // then entered as the new one.
    EXPECT_EQ(calls, (Calls{"Home_Panel.OnEnter", "Home_Panel.OnPause", "Home_Panel.OnEnter"}));
    EXPECT_EQ(ui.panelStack().size(), 2u);
    calls.clear();
    ui.PopAllPanel();
    // Two entries give two exits. The resume between them is for the lower entry, which is the
    // same object.
    EXPECT_EQ(calls, (Calls{"Home_Panel.OnExit", "Home_Panel.OnResume", "Home_Panel.OnExit"}));
}

TEST_F(UIManagerTest, PopAllExitsFromTheTopResumingEachOnTheWay) {
    ui.PushPanel(UIPanelType::Level_Panel);
    ui.PushPanel(UIPanelType::CaiDan_Panel);
    ui.PushPanel(UIPanelType::Home_Panel);
    // Forgets the calls made by the pushes, so that the expected list holds those of PopAllPanel()
    // alone.
    calls.clear();
    ui.PopAllPanel();
    EXPECT_EQ(calls, (Calls{"Home_Panel.OnExit", "CaiDan_Panel.OnResume", "CaiDan_Panel.OnExit",
                            "Level_Panel.OnResume", "Level_Panel.OnExit"}));
    EXPECT_TRUE(ui.panelStack().empty());
}

TEST_F(UIManagerTest, ALocatedPanelIsFoundAgainWhileItsObjectIsInactive) {
    ui.PushPanel(UIPanelType::Home_Panel);
    BasePanel* home = ui.FindPanel(UIPanelType::Home_Panel);
    ASSERT_NE(home, nullptr);
    ui.PopPanel();
    // Deactivated only after it was located once, which is what sets this case apart from a panel
    // that was inactive from the start.
    home->gameObject()->SetActive(false);
    ui.PushPanel(UIPanelType::Home_Panel);
    ASSERT_EQ(ui.panelStack().size(), 1u);
    EXPECT_EQ(ui.panelStack().back().get(), home);
}

TEST_F(UIManagerTest, APanelThatCannotBeLocatedIsLoggedAndNotPushed) {
    engine::GameObject::Find("UICanvas/CaiDan_Panel")->SetActive(false);  // never located while active
    ui.PushPanel(UIPanelType::Level_Panel);
    ui.PushPanel(UIPanelType::CaiDan_Panel);
    ui.PushPanel(UIPanelType::Top_Panel);  // no such object at all
    // Level_Panel has no OnPause in the list: a push that fails must leave the current top
    // untouched.
    EXPECT_EQ(calls, (Calls{"Level_Panel.OnEnter"}));
    EXPECT_EQ(ui.panelStack().size(), 1u);
    EXPECT_TRUE(world.log().Contains("CaiDan_Panel", engine::LogLevel::Error));
    EXPECT_TRUE(world.log().Contains("Top_Panel", engine::LogLevel::Error));
    EXPECT_EQ(ui.FindPanel(UIPanelType::Top_Panel), nullptr);
}

TEST_F(UIManagerTest, TheShippedTableNamesEveryPanel) {
    EXPECT_EQ(ui.panelPathDict().size(), 11u);
    // Reading the table must not log an error either, so a bad entry cannot hide behind a correct
    // count.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
