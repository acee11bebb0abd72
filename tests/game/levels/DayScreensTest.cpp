// Moving between the screens of a day with the top bar's arrows, on the shipped main scene: the
// data flowchart's arrow blocks move the camera between its stops, keep "CurrScreen" and show only
// the arrows that lead somewhere. Day 2 has two screens and starts on the right one; day 3 has
// three and starts in the middle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Prefs.h"
#include "game/GameTypes.h"
#include "game/core/GameFacade.h"
#include "game/core/TagTool.h"
#include "game/core/UIManager.h"
#include "game/levels/Level.h"
#include "game/levels/LevelSystem.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::testing::World;

class DayScreensTest : public ::testing::Test {
protected:
    DayScreensTest() {
        game::RegisterGameTypes();
        engine::Resources::SetContentRoot(World::ShippedContent());
        engine::LoadScene("Scenes/Main");
        world.Step();
        facade = GameFacade::Instance();
    }

    // Enters the day as the level select screen would, with the top bar showing.
    void Enter(const char* name) {
        std::shared_ptr<Level> level = facade->levelSystem()->FindLevelbyName(name);
        ASSERT_NE(level, nullptr) << name;
        level->UnLock = true;
        // Not a first entry: the tutorial would cover the arrows.
        engine::Prefs::SetInt(TagTool::Prefs_FirstEnterLevel, 1);
        UIManager::Instance().PopAllPanel();
        UIManager::Instance().PushPanel(UIPanelType::Top_Panel);
        facade->LoadLevel(level);
        world.Step();
    }

    // What the player sees: the camera's x, the screen the data flowchart holds and which arrows
    // are shown ("L", "R", "LR" or "").
    struct View {
        float cameraX;
        int screen;
        std::string arrows;
        friend bool operator==(const View&, const View&) = default;
        friend std::ostream& operator<<(std::ostream& out, const View& v) {
            return out << "camera x " << v.cameraX << ", screen " << v.screen << ", arrows \"" << v.arrows
                       << "\"";
        }
    };
    View Seen() {
        std::string arrows;
        if (GameObject::Find("UICanvas/Top_Panel/LMove_Bt")) arrows += "L";
        if (GameObject::Find("UICanvas/Top_Panel/RMove_Bt")) arrows += "R";
        float x = engine::Camera::main()->transform()->position().x;
        return {std::round(x * 100) / 100, facade->DataFlowchart->GetIntegerVariable("CurrScreen"), arrows};
    }
    void TapArrow(const char* arrow) {
        world.TapObject(std::string("UICanvas/Top_Panel/") + arrow);
        world.StepSeconds(0.5);
    }

    World world;
    GameFacade* facade = nullptr;
};

TEST_F(DayScreensTest, TheArrowsWalkThroughTheScreensOfADay) {
    struct Step {
        const char* arrow;  // null: the view on entering
        View view;
    };
    struct Case {
        const char* day;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"Day2", {{nullptr, {7.5f, 2, "L"}}, {"LMove_Bt", {0, 1, "R"}}, {"RMove_Bt", {7.5f, 2, "L"}}}},
        {"Day3",
         {{nullptr, {7.5f, 2, "LR"}},
          {"RMove_Bt", {15, 3, "L"}},
          {"LMove_Bt", {7.5f, 2, "LR"}},
          {"LMove_Bt", {0, 1, "R"}},
          {"RMove_Bt", {7.5f, 2, "LR"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        Enter(c.day);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.arrow ? step.arrow : "entering");
            if (step.arrow) TapArrow(step.arrow);
            EXPECT_EQ(Seen(), step.view);
        }
        facade->levelSystem()->RemoveCurrLevelGo();
        world.Step();
    }
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
