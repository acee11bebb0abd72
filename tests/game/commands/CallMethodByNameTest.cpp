// CallMethodByName in a block: the message reaches every component of the named object that has
// the method (with the text argument, or none), at once or after the delay while the block goes
// on; a missing object or method name calls nothing; the summaries editors show.
#include <gtest/gtest.h>

#include "engine/flow/Block.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/commands/CallMethodByName.h"
#include "tests/engine/flow/FlowWorld.h"

namespace {

using engine::testing::FlowWorld;
using engine::testing::Mark;
using Calls = std::vector<std::string>;

// Records the calls it receives as "<object>.<method>(<argument>)".
class Receiver : public engine::Behaviour {
public:
    static Calls& Seen() {
        static Calls seen;
        return seen;
    }
    void ShowJieSuan_PanelInfo(std::string res) {
        Seen().push_back(gameObject()->name() + ".Show(" + res + ")");
    }
    void Ping() { Seen().push_back(gameObject()->name() + ".Ping()"); }
    static void Reflect(engine::TypeBuilder<Receiver>& t) {
        t.Base<engine::Behaviour>()
            .Method("ShowJieSuan_PanelInfo", &Receiver::ShowJieSuan_PanelInfo)
            .Method("Ping", &Receiver::Ping);
    }
};

// A receiver with nothing the commands below ask for.
class Bystander : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<Bystander>& t) { t.Base<engine::Behaviour>(); }
};

constexpr const char* kObjects = R"(
    {"name": "UICanvas", "components": [{"type": "Receiver"}, {"type": "Bystander"}, {"type": "Receiver"}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Receiver"}]})";

class CallMethodByNameTest : public ::testing::Test {
protected:
    CallMethodByNameTest() {
        engine::RegisterEngineTypes();  // bases first: the worlds below are made later
        game::RegisterGameTypes();
        engine::TypeRegistry::Register<Receiver>("Receiver");
        engine::TypeRegistry::Register<Bystander>("Bystander");
        Receiver::Seen().clear();
    }
    // A flowchart whose block "Main" runs the command with `fields`, then a mark.
    std::unique_ptr<FlowWorld> Run(const std::string& fields) {
        auto world = std::make_unique<FlowWorld>(
            R"("blocks": [{"name": "Main", "commands": [{"type": "CallMethodByName", )" + fields +
                R"(}, {"type": "Mark", "mark": "after"}]}])",
            kObjects);
        world->Step();
        world->flowchart->ExecuteBlock("Main");
        return world;
    }
};

TEST_F(CallMethodByNameTest, DeliversTheMessageToEveryComponentThatHasTheMethod) {
    struct Case {
        const char* fields;
        Calls calls;
    };
    const Case cases[] = {
        // The result call of a level flowchart: both receivers, the bystander ignores it.
        {R"("targetObjectName": "UICanvas", "methodName": "ShowJieSuan_PanelInfo", "value": "win-day1_win-null")",
         {"UICanvas.Show(win-day1_win-null)", "UICanvas.Show(win-day1_win-null)"}},
        // A method without a parameter runs and ignores the text.
        {R"("targetObjectName": "UICanvas", "methodName": "Ping", "value": "ignored")",
         {"UICanvas.Ping()", "UICanvas.Ping()"}},
        // Nothing has the method: no call, no error.
        {R"("targetObjectName": "UICanvas", "methodName": "NoSuchMethod")", {}},
        // Only active objects are found.
        {R"("targetObjectName": "Hidden", "methodName": "Ping")", {}},
        {R"("targetObjectName": "Nobody", "methodName": "Ping")", {}},
        {R"("targetObjectName": "UICanvas", "methodName": "")", {}},
        {R"("targetObjectName": "", "methodName": "Ping")", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Receiver::Seen().clear();
        auto world = Run(c.fields);
        EXPECT_EQ(Receiver::Seen(), c.calls);
        // The block goes on in every case.
        EXPECT_EQ(Mark::Seen(), Calls{"after"});
        EXPECT_EQ(world->log().Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(CallMethodByNameTest, TheMethodNameAndValueMayComeFromVariables) {
    auto world = std::make_unique<FlowWorld>(
        R"("variables": [{"key": "Method", "type": "string", "value": "ShowJieSuan_PanelInfo"},
                         {"key": "Result", "type": "string", "value": "lose-day1_lose-null"}],
           "blocks": [{"name": "Main", "commands": [{"type": "CallMethodByName", "targetObjectName": "UICanvas",
               "methodName": {"variable": "Method"}, "value": {"variable": "Result"}}]}])",
        kObjects);
    world->Step();
    world->flowchart->ExecuteBlock("Main");
    EXPECT_EQ(Receiver::Seen(),
              (Calls{"UICanvas.Show(lose-day1_lose-null)", "UICanvas.Show(lose-day1_lose-null)"}));
}

TEST_F(CallMethodByNameTest, ADelayedCallRunsLaterWhileTheBlockGoesOnAtOnce) {
    auto world = Run(R"("targetObjectName": "UICanvas", "methodName": "Ping", "delay": 0.5)");
    EXPECT_EQ(Mark::Seen(), Calls{"after"});
    EXPECT_TRUE(Receiver::Seen().empty());
    world->StepSeconds(0.4);
    EXPECT_TRUE(Receiver::Seen().empty());
    world->StepSeconds(0.15);
    EXPECT_EQ(Receiver::Seen(), (Calls{"UICanvas.Ping()", "UICanvas.Ping()"}));
    world->StepSeconds(1);
    EXPECT_EQ(Receiver::Seen().size(), 2u);  // once only
}

TEST_F(CallMethodByNameTest, ADelayedCallDoesNothingOnceItsTargetOrItsFlowchartIsGone) {
    {
        auto world = Run(R"("targetObjectName": "UICanvas", "methodName": "Ping", "delay": 0.5)");
        engine::Object::Destroy(engine::GameObject::Find("UICanvas"));
        world->StepSeconds(1);
        EXPECT_TRUE(Receiver::Seen().empty());
        EXPECT_EQ(world->log().Count(engine::LogLevel::Error), 0u);
    }
    {
        // The level (and its flowchart) destroyed before the delay is up: the call is dropped.
        auto world = Run(R"("targetObjectName": "UICanvas", "methodName": "Ping", "delay": 0.5)");
        engine::Object::Destroy(world->flowchart->gameObject());
        world->StepSeconds(1);
        EXPECT_TRUE(Receiver::Seen().empty());
        EXPECT_EQ(world->log().Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(CallMethodByNameTest, SummaryColourAndEditorTexts) {
    struct Case {
        const char* name;
        const char* method;
        const char* value;
        float delay;
        const char* summary;
    };
    const Case cases[] = {
        {"", "StoreItem", "3", 0, "Error: No target SceneObject specified"},
        {"UICanvas", "", "3", 0, "Error: No named method specified"},
        {"UICanvas", "StoreItem", "3", 0, "UICanvas : StoreItem : 3"},
        {"UICanvas", "ShowJieSuan_PanelInfo", "win-a-null", 0.5f,
         "UICanvas : ShowJieSuan_PanelInfo : win-a-null IsWait:0.5"},
        {"UICanvas", "Ping", "", 2, "UICanvas : Ping :  IsWait:2"},
    };
    FlowWorld world(R"("blocks": [])");
    for (const Case& c : cases) {
        CallMethodByName command;
        command.targetObjectName = c.name;
        command.methodName = std::string(c.method);
        command.value = std::string(c.value);
        command.delay = c.delay;
        EXPECT_EQ(command.GetSummary(), c.summary);
    }
    auto* command = world.flowchart->gameObject()->AddComponent<CallMethodByName>();
    EXPECT_EQ(command->GetButtonColor(), engine::Rgba8(235, 191, 217, 255));
    EXPECT_EQ(engine::EditorText(*command, "category"), "Scripting");
    EXPECT_EQ(engine::EditorText(*command, "displayName"), "CallMethodByName");
    EXPECT_EQ(engine::EditorText(*command, "help"), "通过物体名执行该物体有的方法");
    EXPECT_EQ(engine::EditorText(*command, "tip:targetObjectName"), "目标游戏物体的名字");
    EXPECT_EQ(engine::EditorText(*command, "tip:value"), "参数");
    EXPECT_EQ(engine::EditorText(*command, "tip:methodName"), "Name of the method to call");
    EXPECT_EQ(engine::EditorText(*command, "tip:delay"),
              "Delay (in seconds) before the method will be called");
}

}  // namespace
