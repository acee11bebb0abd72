// The panel, sound and language commands and the game's event handlers in the game's screens:
// PushPanelByPlot and PopPanelByPlot, ChangeBGMusic and StopSound, JumpByLanguage, the play-sound
// command's delay, ButtonClickedCustom, ZZV_Clickable2D and Draggable2DCustom; the
// missing-setting paths, and the summaries, colours and editor texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/flow/Block.h"
#include "engine/flow/MusicManager.h"
#include "engine/platform/Camera.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/commands/ButtonClickedCustom.h"
#include "game/commands/Draggable2DCustom.h"
#include "game/commands/ZZV_Clickable2D.h"
#include "tests/engine/flow/FlowWorld.h"
#include "tests/game/core/panels/ScreensWorld.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::testing::Mark;
using Marks = std::vector<std::string>;
using screens_test::ScreensWorld;

// The game's screens with one more scene object "Logic" holding a flowchart made of `blocks`.
struct LogicWorld {
    // Declared before logic, so the screens, their content folder and the engine exist by the time
    // the constructor body writes files and loads the scene into them.
    ScreensWorld w;
    engine::Flowchart* logic = nullptr;

    // blocks is the inside of a JSON array and may hold several blocks joined by commas. objects
    // is a list of further scene objects and must not start with a comma, since one is added when
    // it is not empty.
    explicit LogicWorld(const std::string& blocks, const std::string& objects = "",
                        engine::SystemLanguage language = engine::SystemLanguage::English)
        : w(language) {
        // Mark has to be registered before the scene is loaded, because the JSON names the command
        // by its type string. Seen() is one static list that outlives a world, so it is cleared
        // here; otherwise marks from an earlier test or loop pass would be counted.
        engine::TypeRegistry::Register<Mark>("Mark");
        Mark::Seen().clear();
        // Gives the content a clip named "bg", which the music test expects to hear again once the
        // flowchart is gone.
        screens_test::WriteFile(w.content.path() / "Audios/bg.sfx.json",
                                R"({"waveform":"sine","duration":0.5,"notes":["C4"]})");
        // The separator before objects is left out when there are none, as "}, ]" would not be
        // valid JSON.
        const auto roots =
            engine::LoadSceneText(R"([{"name": "Logic", "components": [{"type": "Flowchart", "blocks": [)" +
                                      blocks + "]}]}" + (objects.empty() ? "" : ", " + objects) + "]",
                                  "logic.prefab.json");
        // Logic is written first in the array, so it is root 0 whatever objects follow it.
        logic = roots.empty() ? nullptr : roots[0]->GetComponent<engine::Flowchart>();
        w.world.Step();
    }
    // The tests read Mark::Seen() straight after this call, without a frame in between, so they
    // check what the block does at once, up to its end or to a command that holds it.
    void Run(const char* block = "Main") { logic->ExecuteBlock(block); }
    engine::Command* Command(int index, const char* block = "Main") const {
        return logic->FindBlock(block)->CommandAt(index);
    }
};

// Builds block "Main" with a final Mark as a probe: "after" in Mark::Seen() means the commands let
// the block go on, an empty list means one of them held it. commands must hold at least one
// command, because a comma follows it directly.
std::string Main(const std::string& commands) {
    return R"({"name": "Main", "commands": [)" + commands + R"(, {"type": "Mark", "mark": "after"}]})";
}

TEST(PanelCommands, PushByExactNameAndPopTopOrAll) {
    // Three blocks share one flowchart, so the panel stack carries over from one Run to the next
    // and the order of the calls matters.
    LogicWorld l(Main(R"({"type": "PushPanelByPlot", "PanelName": "CaiDan_Panel"})") + "," +
                 R"({"name": "PopTop", "commands": [{"type": "PopPanelByPlot"}]},
                    {"name": "PopAll", "commands": [{"type": "PopPanelByPlot", "IsPopAll": true}]})");
    l.Run();
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    // The stack reads from bottom to top: Home_Panel was there from the start and the pushed panel
    // lies last, which is the one PopTop takes off.
    EXPECT_EQ(l.w.Stack(), (std::vector<UIPanelType>{UIPanelType::Home_Panel, UIPanelType::CaiDan_Panel}));
    l.Run("PopTop");
    EXPECT_EQ(l.w.Stack(), std::vector<UIPanelType>{UIPanelType::Home_Panel});
    // Pushes again so that PopAll meets two panels; with Home_Panel alone it could not be told
    // from a plain pop.
    l.Run();
    l.Run("PopAll");
    EXPECT_TRUE(l.w.Stack().empty());
    EXPECT_EQ(l.Command(0)->GetSummary(), "");
    EXPECT_EQ(l.Command(0, "PopAll")->GetSummary(), "");
}

TEST(PanelCommands, ANameThatIsNoPanelIsLoggedAndHoldsTheBlock) {
    // The lower-case spelling of CaiDan_Panel shows that case counts; the other two are a name
    // that matches no panel and an empty one.
    for (const char* name : {"caidan_panel", "Shop_Panel", ""}) {
        LogicWorld l(Main(std::string(R"({"type": "PushPanelByPlot", "PanelName": ")") + name + "\"}"));
        l.Run();
        // Even the trailing mark is missing, so the command logs its error and does not continue;
        // the stack below stays as it was.
        EXPECT_EQ(Mark::Seen(), Marks{}) << name;
        EXPECT_EQ(l.w.Stack(), std::vector<UIPanelType>{UIPanelType::Home_Panel}) << name;
        EXPECT_TRUE(l.w.world.log().Contains("is not the name of a panel", LogLevel::Error)) << name;
    }
}

TEST(SoundCommands, ChangeBGMusicSwitchesOnceAndGivesTheStandardMusicBack) {
    LogicWorld l(
        Main(R"({"type": "ChangeBGMusic", "soundClip": "audio:Audios/win"})") + "," +
        R"({"name": "NoClip", "commands": [{"type": "ChangeBGMusic"}, {"type": "Mark", "mark": "no clip"}]})");
    // The source starts without a clip, and the facade must point to it before the block runs,
    // since the test expects the command to act on this source.
    auto* music = GameObject::Create("BgAudio")->AddComponent<engine::AudioSource>();
    l.w.facade->BgAC = music;
    l.Run();
    ASSERT_TRUE(music->clip());
    EXPECT_EQ(music->clip()->name(), "win");
    EXPECT_TRUE(music->isPlaying()) << "a source without a clip gets the clip and plays it";
    l.w.world.Step();
    l.Run();  // the same clip again: it plays on, not from its start
    // Two runs with the same clip count as one play. A second count would mean the music had been
    // restarted.
    EXPECT_EQ(l.w.world.audio().PlayCount("win"), 1);
    // Unlike a bad panel name, a missing clip does not hold the block: its own mark "no clip" is
    // still reached.
    l.Run("NoClip");
    EXPECT_EQ(Mark::Seen(), (Marks{"after", "after", "no clip"}));
    EXPECT_EQ(l.Command(0)->GetSummary(), "win");
    EXPECT_EQ(l.Command(0, "NoClip")->GetSummary(), "Error: No sound clip selected");

    GameObject::Destroy(l.logic->gameObject());  // the day is unloaded
    ASSERT_TRUE(music->clip());
    // Destroying the flowchart's object is enough to bring back "bg", the clip the LogicWorld
    // constructor wrote. The logic pointer must not be used after that, but music belongs to a
    // separate object and stays valid.
    EXPECT_EQ(music->clip()->name(), "bg");
    EXPECT_TRUE(music->isPlaying());
}

TEST(SoundCommands, StopSoundStopsTheEffectsAndLeavesTheMusic) {
    LogicWorld l(Main(R"({"type": "StopSound"})"));
    // Resources::Load gives back a more general type; the cast yields null if the asset at the
    // path is not an audio clip.
    auto load = [](const char* path) {
        return std::dynamic_pointer_cast<engine::AudioClip>(engine::Resources::Load("audio", path));
    };
    // One clip goes out as music and another as an effect before the block runs, so StopSound has
    // both to choose between.
    engine::MusicManager::Current().PlayMusic(load("Audios/lose"));
    engine::MusicManager::Current().PlaySound(load("Audios/win"), 1);
    l.Run();
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    EXPECT_TRUE(l.w.world.audio().WasStopped("win"));
    EXPECT_FALSE(l.w.world.audio().WasStopped("lose"));
    EXPECT_TRUE(engine::MusicManager::Current().musicSource()->isPlaying());
    EXPECT_FALSE(engine::MusicManager::Current().effectSource()->clip()) << "nothing left to play again";
}

TEST(SoundCommands, PlaySoundGoesOnAtOnceAndSoundsLater) {
    LogicWorld l(Main(R"({"type": "PlaySound", "soundClip": "audio:Audios/win", "Duration": 2})"));
    l.Run();
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    // No frame has passed yet, so the mark is already seen while the clip is still waiting for its
    // delay of 2 seconds.
    EXPECT_EQ(l.w.world.audio().PlayCount("win"), 0);
    // Steps slightly past the 2 seconds, so the result does not hang on the frame that falls
    // exactly on the limit.
    l.w.world.StepSeconds(2.1);
    EXPECT_EQ(l.w.world.audio().PlayCount("win"), 1);
}

struct LanguageCase {
    engine::SystemLanguage language;
    // When true, the jump goes to TestIndex whatever the language is.
    bool isTest;
    const char* mark;
};

class JumpByLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(JumpByLanguageTest, JumpsToTheLanguagesIndex) {
    const LanguageCase& c = GetParam();
    // Index 1 test, 2 cn, 3 hk, 4 en, 5 jp, 6 kr; each mark ends the block.
    std::string commands =
        std::string(R"({"name": "Main", "commands": [{"type": "JumpByLanguage", "IsTest": )") +
        (c.isTest ? "true" : "false") +
        R"(, "TestIndex": 1, "CnIndex": 2, "HkIndex": 3, "EnIndex": 4, "JpIndex": 5, "KrIndex": 6})";
    // The jump command itself is index 0, so these marks take 1 to 6 in list order and must stay
    // in step with the indexes above. jumpTo 99 lies outside the block and ends it; without it a
    // jump to "cn" would also run hk, en, jp and kr.
    for (const char* mark : {"test", "cn", "hk", "en", "jp", "kr"})
        commands += std::string(R"(, {"type": "Mark", "mark": ")") + mark + R"(", "jumpTo": 99})";
    // The text added here closes the command list and the block, which were left open for the
    // marks.
    LogicWorld l(commands + "]}", "", c.language);
    l.Run();
    EXPECT_EQ(Mark::Seen(), Marks{c.mark});
}

// The rows pin the choice: plain Chinese takes CnIndex, both the simplified and the traditional
// setting take HkIndex, and French, which has no index, falls back to EnIndex. In the last row
// Japanese would give 5, but IsTest sends it to 1.
INSTANTIATE_TEST_SUITE_P(
    Languages, JumpByLanguageTest,
    ::testing::Values(LanguageCase{engine::SystemLanguage::Chinese, false, "cn"},
                      LanguageCase{engine::SystemLanguage::ChineseSimplified, false, "hk"},
                      LanguageCase{engine::SystemLanguage::ChineseTraditional, false, "hk"},
                      LanguageCase{engine::SystemLanguage::Japanese, false, "jp"},
                      LanguageCase{engine::SystemLanguage::Korean, false, "kr"},
                      LanguageCase{engine::SystemLanguage::French, false, "en"},
                      LanguageCase{engine::SystemLanguage::English, false, "en"},
                      LanguageCase{engine::SystemLanguage::Japanese, true, "test"}));

TEST(JumpByLanguage, AnIndexOutsideTheBlockStopsIt) {
    // The block has two commands, 0 and 1, so 7 lies past its end and -1 before its start. The
    // world runs in English, so EnIndex is the one used and the other out-of-range indexes do no
    // harm.
    for (const char* index : {"7", "-1"}) {
        LogicWorld l(std::string(R"({"name": "Main", "commands": [{"type": "JumpByLanguage", "EnIndex": )") +
                     index +
                     R"(, "CnIndex": 3, "JpIndex": 4, "KrIndex": 5}, {"type": "Mark", "mark": "next"}]})");
        l.Run();
        EXPECT_EQ(Mark::Seen(), Marks{}) << index;
        // The block is over, not waiting, and "next" was not run either: a bad index does not fall
        // through to the following command.
        EXPECT_FALSE(l.logic->FindBlock("Main")->IsExecuting()) << index;
        EXPECT_TRUE(l.w.world.log().Contains("is not in the block", LogLevel::Error)) << index;
        // The summary leaves out the test and Hk indexes; for index 7 it reads "CN-3 EN-7 JP-4
        // KR-5".
        EXPECT_EQ(l.Command(0)->GetSummary(), "CN-3 EN-" + std::string(index) + " JP-4 KR-5");
    }
}

constexpr const char* kButtons = R"(
    {"name": "Go", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Set", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]})";

TEST(ButtonClickedCustom, FindsItsButtonByNameOrTakesTheScenesWithTheGamesSound) {
    // The two handlers reach their buttons in different ways: the first looks up an object called
    // "Go", the second holds a direct reference to the Button on "Set".
    LogicWorld l(R"({"name": "ByName", "handler": {"type": "ButtonClickedCustom", "mButtonName": "Go"},
                     "commands": [{"type": "Mark", "mark": "by name"}]},
                    {"name": "Set", "handler": {"type": "ButtonClickedCustom", "targetButton": "@Set:Button"},
                     "commands": [{"type": "Mark", "mark": "set"}]})",
                 kButtons);
    l.w.world.Step();
    // Invoking onClick directly leaves out pointer and raycast, so the test covers just the
    // handler's listener.
    GameObject::Find("Go")->GetComponent<engine::Button>()->onClick.Invoke();
    GameObject::Find("Set")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Mark::Seen(), (Marks{"by name", "set"}));
    EXPECT_EQ(l.w.world.audio().PlayCount("anniu_duang"), 1)
        << "only the button set in the scene gets the default sound";
}

TEST(ButtonClickedCustom, ADisabledHandlerNeverStartsItsBlock) {
    LogicWorld l(R"({"name": "ByName", "handler": {"type": "ButtonClickedCustom", "mButtonName": "Go"},
                     "commands": [{"type": "Mark", "mark": "by name"}]})",
                 kButtons);
    auto* button = GameObject::Find("Go")->GetComponent<engine::Button>();
    // Switches off the object that holds the flowchart and its handlers. The button is on another
    // object and still fires, so silence proves that the handler stopped listening.
    l.logic->gameObject()->SetActive(false);
    button->onClick.Invoke();
    EXPECT_EQ(Mark::Seen(), Marks{});
    l.logic->gameObject()->SetActive(true);  // enabled again, it listens again
    button->onClick.Invoke();
    // Exactly one mark: the click made while disabled is not caught up, and enabling again does
    // not leave two listeners.
    EXPECT_EQ(Mark::Seen(), Marks{"by name"});
}

TEST(ZZV_Clickable2D, ClicksAreOnAndComeThroughTheEventSystem) {
    // The flowchart has no blocks here; the scene is loaded just for "Thing".
    LogicWorld l(
        "", R"({"name": "Thing", "components": [{"type": "BoxCollider2D"}, {"type": "ZZV_Clickable2D"}]})");
    auto* clickable = GameObject::Find("Thing")->GetComponent<ZZV_Clickable2D>();
    ASSERT_NE(clickable, nullptr);
    // The JSON sets neither field, so these are the component's own defaults.
    EXPECT_TRUE(clickable->clickEnabled);
    EXPECT_TRUE(clickable->useEventSystem);
}

TEST(Draggable2DCustom, StaysInsideItsLimitsWhileThePointerGoesOn) {
    struct Case {
        const char* name;
        bool lockX, lockY, enabled;
        engine::Vec2 expected;  // world x, y after dragging far to the upper right
    };
    // The limits are 1 for x and 0.5 for y, so a free drag ends in the corner (1, 0.5), while a
    // locked axis stays at its starting 0. A disabled drag moves neither.
    const Case cases[] = {{"Free", false, false, true, {1, 0.5f}},
                          {"LockX", true, false, true, {0, 0.5f}},
                          {"LockBoth", true, true, true, {0, 0}},
                          {"LockY", false, true, true, {1, 0}},
                          {"Disabled", false, false, false, {0, 0}}};
    for (const Case& c : cases) {
        // A new world for each case puts the item back at the origin, which the expected zeros
        // rely on.
        LogicWorld l(
            "", R"({"name": "Item", "components": [{"type": "BoxCollider2D"}, {"type": "Draggable2DCustom",
                              "NeedLimit": true, "X_Min": -1, "X_Max": 1, "Y_Min": -0.5, "Y_Max": 0.5}]})");
        auto* drag = GameObject::Find("Item")->GetComponent<Draggable2DCustom>();
        drag->LockX = c.lockX;
        drag->LockY = c.lockY;
        drag->dragEnabled = c.enabled;
        // The pointer starts on the item's centre, so the later move of 600 pixels both ways is
        // the whole pull and the limits decide where the item ends.
        const engine::Vec2 centre = engine::testing::World::ScreenPointOf(drag->gameObject());
        l.w.world.MoveTo(centre);
        drag->DoBeginDrag();
        l.w.world.MoveTo({centre.x + 600, centre.y + 600});
        drag->DoDrag();
        l.w.world.Step();
        const engine::Vec3 at = drag->transform()->position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << c.name;
    }
}

TEST(PanelSoundLanguageCommands, EditorTextsAndColours) {
    struct Case {
        const char* type;
        const char* category;
        const char* name;
        const char* help;
        engine::Color colour;
    };
    // Colours that several rows share; JumpByLanguage brings its own.
    const engine::Color white = engine::Rgba8(255, 255, 255, 255), sand = engine::Rgba8(242, 209, 176, 255);
    const Case cases[] = {
        {"PushPanelByPlot", "UIPanel", "PushPanel", "显示PanelName的UIPanel界面", white},
        {"PopPanelByPlot", "UIPanel", "PopPanel", "把PanelName的UIPanel界面隐藏", white},
        {"ChangeBGMusic", "Audio", "ChangeBGMusic", "", sand},
        {"StopSound", "Audio", "Stop Sound", "Stops the currently playing game soundEffect.", sand},
        {"JumpByLanguage", "Flow", "JumpByLanguage", "根据当前手机的语言跳转到指定索引",
         engine::Rgba8(255, 0, 255, 255)},
        {"PlaySound", "Audio", "Play Sound",
         "Plays a once-off sound effect. Multiple sound effects can be played at the same time.", sand},
    };
    for (const Case& c : cases) {
        // The command gets no settings and the block is never run: the texts and the colour must
        // be readable from the type alone.
        LogicWorld l(std::string(R"({"name": "Main", "commands": [{"type": ")") + c.type + "\"}]}");
        engine::Command* command = l.Command(0);
        // Null would mean the type name was not turned into a command, and the lines below would
        // dereference it.
        ASSERT_NE(command, nullptr) << c.type;
        EXPECT_EQ(engine::EditorText(*command, "category"), c.category) << c.type;
        EXPECT_EQ(engine::EditorText(*command, "displayName"), c.name) << c.type;
        EXPECT_EQ(engine::EditorText(*command, "help"), c.help) << c.type;
        EXPECT_EQ(command->GetButtonColor(), c.colour) << c.type;
    }
    LogicWorld l(R"({"name": "Main", "handler": {"type": "ButtonClickedCustom"},
                     "commands": [{"type": "JumpByLanguage"}]})");
    // A field's tip is stored under "tip:" followed by the field's exact name, so renaming a field
    // breaks its key.
    const std::pair<const char*, const char*> tips[] = {
        {"tip:TestIndex", "测试时跳到指定索引"}, {"tip:CnIndex", "中文时跳到指定索引"},
        {"tip:HkIndex", "繁体时跳到指定索引"},   {"tip:EnIndex", "英文时跳到指定索引"},
        {"tip:JpIndex", "日文时跳到指定索引"},   {"tip:KrIndex", "韩文时跳到指定索引"}};
    for (const auto& [key, tip] : tips) EXPECT_EQ(engine::EditorText(*l.Command(0), key), tip) << key;
    // The block keeps ownership of the handler; this pointer is good only while l lives.
    const engine::EventHandler* handler = l.logic->FindBlock("Main")->eventHandler.get();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(engine::EditorText(*handler, "category"), "UI");
    EXPECT_EQ(engine::EditorText(*handler, "displayName"), "ButtonCustom Clicked");
    EXPECT_EQ(engine::EditorText(*handler, "help"),
              "The block will execute when the user clicks on the target UI button object.");
}

}  // namespace
