// The shipped day templates, played in a bare world: each loads without a content error, and its
// flowcharts answer the taps of a player: the right order ends in a win, the wrong choice in a loss,
// other orders change nothing. The facade is stood in for by a recorder of the result call; the
// result pictures it names must be sprites of "Atlas/GOAtlas".
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/core/VantorTool.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::testing::World;
using Results = std::vector<std::string>;

// Stands in for GameFacade on "UICanvas": keeps the results the level reports.
class ResultRecorder : public engine::Behaviour {
public:
    static Results& Seen() {
        static Results seen;
        return seen;
    }
    void ShowJieSuan_PanelInfo(std::string res) { Seen().push_back(res); }
    static void Reflect(engine::TypeBuilder<ResultRecorder>& t) {
        t.Base<engine::Behaviour>().Method("ShowJieSuan_PanelInfo", &ResultRecorder::ShowJieSuan_PanelInfo);
    }
};

constexpr const char* kStage = R"([
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, -0.5, -10]},
     "components": [{"type": "Camera", "orthographicSize": 6.67}]},
    {"name": "UICanvas", "components": [{"type": "ResultRecorder"}]}])";

// One step of a player: tap an object of the level (path below the level root) with the camera
// on a screen (0 left, 7.5 the next, 15 the third).
struct Tap {
    const char* path;
    float cameraX = 0;
};

class DayTemplatesTest : public ::testing::Test {
protected:
    DayTemplatesTest() {
        game::RegisterGameTypes();
        engine::TypeRegistry::Register<ResultRecorder>("ResultRecorder");
        engine::Resources::SetContentRoot(World::ShippedContent());
        ResultRecorder::Seen().clear();
        engine::LoadSceneText(kStage, "stage.prefab.json");
    }

    GameObject* Load(const std::string& day) {
        GameObject* level = VantorTool::InstantiateGO("Protos/Levels/" + day);
        world.Step();
        return level;
    }

    void Play(const std::string& day, const std::vector<Tap>& taps) {
        GameObject* level = Load(day);
        ASSERT_NE(level, nullptr) << day;
        for (const Tap& tap : taps) {
            GameObject::Find("Main Camera")->transform()->set_position({tap.cameraX, -0.5f, -10});
            world.Step();
            std::string path = level->name() + "/" + tap.path;
            ASSERT_NE(GameObject::Find(path), nullptr) << "no active " << path;
            world.TapObject(path);
            world.StepSeconds(1.2);  // tweens and the pause before a result
        }
    }

    World world;
};

TEST_F(DayTemplatesTest, EveryDayLoadsWithoutAContentError) {
    for (const char* day : {"Day1", "Day2", "Day3", "Day10", "Day11", "Day12", "Day13", "Day14", "Day15"}) {
        SCOPED_TRACE(day);
        GameObject* level = Load(day);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->tag(), "Level");
        EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
        engine::Object::Destroy(level);
        world.Step();
    }
}

TEST_F(DayTemplatesTest, TheTapsOfAPlayerEndTheDayOrChangeNothing) {
    struct Case {
        const char* name;
        const char* day;
        std::vector<Tap> taps;
        Results results;
    };
    const Case cases[] = {
        {"day 1 in the right order",
         "Day1",
         {{"Lamp"}, {"Painting"}, {"Key"}, {"Door"}},
         {"win-day1_win-null"}},
        {"day 1, the locked door first",
         "Day1",
         {{"Door"}, {"Lamp"}, {"Painting"}, {"Key"}, {"Door"}},
         {"win-day1_win-null"}},
        {"day 1, the socket", "Day1", {{"Socket"}}, {"lose-day1_lose-null"}},
        // In the dark the painting stays, and with the light off again it stays too.
        {"day 1 in the dark", "Day1", {{"Painting"}, {"Lamp"}, {"Lamp"}, {"Painting"}, {"Door"}}, {}},
        {"day 2 in the right order",
         "Day2",
         {{"ExitDoor", 7.5f}, {"FuseBox/Closed"}, {"FuseBox/Open/GreenSwitch"}, {"ExitDoor", 7.5f}},
         {"win-day2_win-null"}},
        {"day 2, the red switch",
         "Day2",
         {{"FuseBox/Closed"}, {"FuseBox/Open/RedSwitch"}},
         {"lose-day2_lose-null"}},
        {"day 2, the green switch twice",
         "Day2",
         {{"FuseBox/Closed"}, {"FuseBox/Open/GreenSwitch"}, {"FuseBox/Open/GreenSwitch"}, {"ExitDoor", 7.5f}},
         {"win-day2_win-null"}},
        {"day 3's door, still shut", "Day3", {{"Door", 15}}, {}},
        // Day 10's keypad takes star, triangle, circle; a key out of order starts it again.
        {"day 10's keypad in order",
         "Day10",
         {{"Door"}, {"Keypad/Star"}, {"Keypad/Tri"}, {"Keypad/Circle"}, {"Door"}},
         {"win-day10_win-null"}},
        {"day 10's keypad with the square between",
         "Day10",
         {{"Keypad/Star"}, {"Keypad/Square"}, {"Keypad/Tri"}, {"Keypad/Circle"}, {"Door"}},
         {}},
        {"day 10's keypad started again",
         "Day10",
         {{"Keypad/Star"}, {"Keypad/Circle"}, {"Keypad/Star"}, {"Keypad/Tri"}, {"Keypad/Circle"}, {"Door"}},
         {"win-day10_win-null"}},
        {"day 11's hatch and door stay shut", "Day11", {{"Hatch"}, {"Jar"}, {"Jar"}, {"Door"}}, {}},
        {"day 12's loose brick gives the key", "Day12", {{"Warning"}, {"Bricks/Brick3"}, {"Door", 7.5f}}, {}},
        {"day 12's wrong brick", "Day12", {{"Bag"}, {"Bricks/Brick5"}}, {"lose-day12_lose-null"}},
        // The knob goes round past three flames, but an empty pot has nothing to burn.
        {"day 13, the knob round an empty pot", "Day13", {{"Knob"}, {"Knob"}, {"Knob"}, {"Knob"}, {"Door"}}, {}},
        // Before the gear is in, the crank does not move the clock to the door's hour.
        {"day 14, the crank of a stopped clock",
         "Day14",
         {{"Crank"}, {"Crank"}, {"Crank"}, {"Crank"}, {"Crank"}, {"Crank"}, {"Door"}},
         {}},
        // Without a coin the machine gives nothing, and the barrier stays down while the guard sleeps.
        {"day 15 without a coin", "Day15", {{"Vending/ButtonA"}, {"Vending/ButtonB"}, {"Booth/Guard"}, {"Barrier"}}, {}},
    };
    auto atlas =
        std::dynamic_pointer_cast<engine::SpriteAtlas>(engine::Resources::Load("atlas", "Atlas/GOAtlas"));
    ASSERT_NE(atlas, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultRecorder::Seen().clear();
        Play(c.day, c.taps);
        EXPECT_EQ(ResultRecorder::Seen(), c.results);
        for (const std::string& res : ResultRecorder::Seen()) {
            // "win-<picture>-null": the picture is a sprite of the result atlas.
            size_t first = res.find('-'), last = res.rfind('-');
            EXPECT_NE(atlas->GetSprite(res.substr(first + 1, last - first - 1)), nullptr) << res;
        }
        EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
        if (GameObject* level = GameObject::FindWithTag("Level")) engine::Object::Destroy(level);
        world.Step();
    }
}

TEST_F(DayTemplatesTest, AFinishedDayTakesNoMoreTaps) {
    // After the win is under way the socket cannot turn it into a loss.
    Play("Day1", {{"Lamp"}, {"Painting"}, {"Key"}});
    std::string level = GameObject::FindWithTag("Level")->name();
    world.TapObject(level + "/Door");
    world.Step(5);
    world.TapObject(level + "/Socket");
    world.StepSeconds(1.5);
    EXPECT_EQ(ResultRecorder::Seen(), Results{"win-day1_win-null"});
    EXPECT_FALSE(GameObject::Find(level + "/Sparks"));
}

}  // namespace
