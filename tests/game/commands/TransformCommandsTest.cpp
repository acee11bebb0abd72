// The game's immediate transform commands in a running flowchart: ChangeTransform, RadomPos and
// RadomV3, FloatVarToV3, GetPosValue and ScreenProperty; what each stores where, what a missing
// target or variable leaves untouched (the block always goes on), their summaries and editor texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "tests/engine/flow/FlowWorld.h"
#include "tests/support/Expect.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vec3;
using engine::testing::FlowWorld;
using engine::testing::Mark;
using Marks = std::vector<std::string>;

using engine::testing::ExpectNear;

// Variables every case can use; P and Q start at (9, 9, 9), Out at -1.
constexpr const char* kVariables = R"(
    {"key": "P", "type": "vector3", "value": [9, 9, 9]},
    {"key": "Q", "type": "vector3", "value": [9, 9, 9]},
    {"key": "F", "type": "float", "value": 2.5},
    {"key": "Out", "type": "float", "value": -1},
    {"key": "Count", "type": "integer", "value": -1},
    {"key": "Word", "type": "string", "value": ""},
    {"key": "Local", "type": "boolean", "value": true})";

// Box is at local (1, 2, 3) under Stand at (10, 20, 0), turned 30 degrees about z and scaled
// (2, 3, 4); Hidden is inactive.
constexpr const char* kObjects = R"(
    {"name": "Stand", "transform": {"position": [10, 20, 0]},
     "children": [{"name": "Box", "transform": {"position": [1, 2, 3], "rotation": [0, 0, 30],
                                                "scale": [2, 3, 4]}}]},
    {"name": "Hidden", "active": false, "transform": {"position": [5, 5, 5]}})";

// Each test here writes one command as JSON, puts it first in a block of a new world and reads the
// outcome from Box's transform, the flowchart's variables or the log. As a world is built per
// case, a case never sees what an earlier one stored. Make only prepares the block, for tests that
// must set something up before it runs; Run executes it too.
class TransformCommands : public ::testing::Test {
protected:
    // gtest constructs the fixture anew for each test, so both registrations are repeated within
    // one process and have to bear that. They come before any world is built because the JSON
    // refers to commands by their type names.
    TransformCommands() {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
    }

    // A flowchart with kVariables whose block "Main" runs `command` and then the mark "after".
    std::unique_ptr<FlowWorld> Make(const std::string& command) {
        // The command is pasted in as it stands, so it must be one whole JSON object without a
        // trailing comma. It becomes command 0 of "Main" and the mark command 1; Summary and the
        // log check for "command 0" depend on that order.
        auto world = std::make_unique<FlowWorld>(std::string(R"("variables": [)") + kVariables +
                                                     R"(], "blocks": [{"name": "Main", "commands": [)" +
                                                     command + R"(, {"type": "Mark", "mark": "after"}]}])",
                                                 kObjects);
        world->Step();
        return world;
    }
    // As Make, and runs the block; the block has gone on by the time this returns.
    std::unique_ptr<FlowWorld> Run(const std::string& command) {
        // No step follows ExecuteBlock, so a command that needed another frame to finish would
        // leave the mark out and fail here. The list must be exactly one "after", which also
        // catches a block that ran twice. Nothing is cleared first: the check relies on a new
        // world starting with no marks.
        auto world = Make(command);
        world->flowchart->ExecuteBlock("Main");
        EXPECT_EQ(Mark::Seen(), Marks{"after"}) << command;
        return world;
    }
    // Looks Box up at every call, because each world has a Box of its own. Call it only while a
    // world is alive, and don't keep the pointer beyond that world.
    static engine::Transform* Box() { return GameObject::Find("Box")->transform(); }
    static std::string Summary(FlowWorld& world) {
        return world.flowchart->FindBlock("Main")->CommandAt(0)->GetSummary();
    }
};

// Run gives every case a fresh Box at (1, 2, 3), 30 degrees and scale (2, 3, 4), so an expected
// value equal to one of these means the command left that part alone.
TEST_F(TransformCommands, ChangeTransformSetsWhatDiffersFromItsKeepValues) {
    // The expected values are local ones in every case, also where the command was given world
    // values.
    struct Case {
        const char* name;
        const char* fields;
        Vec3 localPosition, localAngles, localScale;
    };
    // The keep value is compared as a whole vector: LocalScale (1, 1, 2) differs from (1, 1, 1) in
    // z alone, yet x and y change from 2 and 3 to 1. In the world case the parent's position is
    // taken off, 4 - 10 = -6 and 5 - 20 = -15, while z stays 6 because Stand is at height 0 there.
    const Case cases[] = {
        // (0, 0, 0) keeps the position and (1, 1, 1) the scale; the angles are always written.
        {"angles only", R"("EulerAngles": [0, 0, 90])", {1, 2, 3}, {0, 0, 90}, {2, 3, 4}},
        {"everything",
         R"("NewPos": [4, 5, 6], "EulerAngles": [0, 0, 45], "LocalScale": [1, 1, 2])",
         {4, 5, 6},
         {0, 0, 45},
         {1, 1, 2}},
        {"defaults reset the angles", "", {1, 2, 3}, {0, 0, 0}, {2, 3, 4}},
        // In world values: Stand is at (10, 20, 0) and unturned, so the local values follow.
        {"world",
         R"("NewPos": [4, 5, 6], "EulerAngles": [0, 0, 60], "IsLocal": false)",
         {-6, -15, 6},
         {0, 0, 60},
         {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string fields = c.fields;
        // The comma is added only when there are fields to follow; the case that tests the
        // defaults has none, and a trailing comma would spoil its JSON.
        auto world = Run(R"({"type": "ChangeTransform", "Transform": "@Stand/Box:Transform")" +
                         (fields.empty() ? "" : ", " + fields) + "}");
        ExpectNear(Box()->localPosition(), c.localPosition);
        ExpectNear(Box()->localEulerAngles(), c.localAngles);
        ExpectNear(Box()->localScale(), c.localScale);
    }
}

// Each case leaves out or spoils one thing the command needs. Afterwards the whole starting state
// is compared, not just the intended target, so a value that lands in the wrong variable or on Box
// is noticed as well.
TEST_F(TransformCommands, CommandsWithoutTheirTargetChangeNothingAndGoOn) {
    struct Case {
        const char* name;
        const char* command;
        // Matched as a part of the log text. Empty means the log is not looked at for this case,
        // not that it has to be silent.
        const char* logged;  // the warning that names the problem, or empty
    };
    // Variable kinds must match exactly: a screen size is refused by the float Out and the ratio
    // by the integer Count. Axis 3 is the first number past the axes, as X is 0. An unknown Pos
    // such as "w" must leave Out at -1 rather than store a zero.
    const Case cases[] = {
        {"change without transform",
         R"({"type": "ChangeTransform", "NewPos": [4, 4, 4], "LocalScale": [5, 5, 5]})", ""},
        {"change with a missing variable", R"({"type": "ChangeTransform", "Transform": {"variable": "Nope"},
             "EulerAngles": [0, 0, 90]})",
         ""},
        {"place without transform", R"({"type": "RadomPos", "X_Min": 4, "X_Max": 5})", ""},
        {"random vector into a literal", R"({"type": "RadomV3", "v3": [9, 9, 9], "X_Min": 1, "X_Max": 2})",
         "field \"v3\" refers to no vector3 variable; nothing is stored"},
        {"random vector into a float",
         R"({"type": "RadomV3", "v3": {"variable": "F"}, "X_Min": 1, "X_Max": 2})",
         "field \"v3\" names \"F\", which is no vector3 variable of the flowchart; nothing is stored"},
        {"axis onto a literal", R"({"type": "FloatVarToV3", "floatVar": {"variable": "F"}, "axis": "X"})",
         "field \"vector3Data\" refers to no vector3 variable"},
        {"axis out of range", R"({"type": "FloatVarToV3", "floatVar": {"variable": "F"},
             "vector3Data": {"variable": "P"}, "axis": 3})",
         "axis 3 is none of X, Y, Z; nothing is stored"},
        {"read nobody", R"({"type": "GetPosValue", "Pos": "x", "TargetVariable": {"variable": "Out"}})", ""},
        {"read an inactive name", R"({"type": "GetPosValue", "TargetObjectName": "Hidden", "Pos": "x",
             "TargetVariable": {"variable": "Out"}})",
         "no active object named \"Hidden\"; nothing is stored"},
        {"read into no variable", R"({"type": "GetPosValue", "TargetObjectName": "Box", "Pos": "x"})",
         "field \"TargetVariable\" refers to no float variable"},
        {"read into a missing variable", R"({"type": "GetPosValue", "TargetObjectName": "Box", "Pos": "x",
             "TargetVariable": {"variable": "Gone"}})",
         "field \"TargetVariable\" names \"Gone\", which is no float variable"},
        {"read an unknown part", R"({"type": "GetPosValue", "TargetObjectName": "Box", "Pos": "w",
             "TargetVariable": {"variable": "Out"}})",
         ""},
        {"screen into nothing", R"({"type": "ScreenProperty"})", "no variable is set; nothing is stored"},
        {"screen width into a float", R"({"type": "ScreenProperty", "inOutVar": "Out"})",
         "the size needs an integer variable, \"Out\" is a float; nothing is stored"},
        {"screen ratio into an integer", R"({"type": "ScreenProperty", "property": "WidthHightRatio",
             "inOutVar": "Count"})",
         "the ratio needs a float variable, \"Count\" is an integer"},
        {"screen into a missing variable", R"({"type": "ScreenProperty", "inOutVar": "Gone"})",
         "no variable \"Gone\" in the flowchart"},
        {"orbit without centre",
         R"({"type": "CircleMove", "TargetTransform": "@Stand/Box:Transform", "R": 1})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run itself checks that the block reached its mark, which is the "go on" half of this
        // test.
        auto world = Run(c.command);
        ExpectNear(Box()->localPosition(), {1, 2, 3});
        ExpectNear(Box()->localEulerAngles(), {0, 0, 30});
        ExpectNear(Box()->localScale(), {2, 3, 4});
        engine::Flowchart& f = *world->flowchart;
        // Exact comparison is fine here: the values should never have been written, and 9, 2.5 and
        // -1 have exact float forms.
        EXPECT_EQ(f.GetVector3Variable("P"), (Vec3{9, 9, 9}));
        EXPECT_EQ(f.GetFloatVariable("F"), 2.5f);
        EXPECT_EQ(f.GetFloatVariable("Out"), -1.0f);
        EXPECT_EQ(f.GetIntegerVariable("Count"), -1);
        // Tests the first character, which is the terminator when the text is empty. The two
        // searches below are independent: one finds the problem, the other the place, named by
        // flowchart, block and command index.
        if (*c.logged) {
            EXPECT_TRUE(world->log().Contains(c.logged)) << c.logged;
            EXPECT_TRUE(world->log().Contains("Flowchart 'Logic' block 'Main' command 0"));
        }
    }
}

// Builds its world by hand because kVariables holds no transform variable. The block has no mark
// either, so only the effect on Box is checked.
TEST_F(TransformCommands, ChangeTransformTakesItsTransformFromAVariable) {
    auto world = std::make_unique<FlowWorld>(
        R"("variables": [{"key": "T", "type": "transform", "value": "@Stand/Box:Transform"}],
           "blocks": [{"name": "Main", "commands": [{"type": "ChangeTransform", "Transform": {"variable": "T"},
               "NewPos": [7, 0, 0]}]}])",
        kObjects);
    world->Step();
    world->flowchart->ExecuteBlock("Main");
    // Y and z go from 2 and 3 to 0: a NewPos that isn't all zero is written whole, its zeros
    // included.
    ExpectNear(Box()->localPosition(), {7, 0, 0});
}

// One world serves all 40 runs of a command, unlike the other tests, so the draws follow each
// other in a single random sequence.
TEST_F(TransformCommands, RadomPosAndRadomV3PickInsideTheirRectangleAtZeroDepth) {
    for (
        const char* command : {
            R"({"type": "RadomPos", "mTransform": "@Stand/Box:Transform", "X_Min": -1, "X_Max": 1,
                 "Y_Min": 5, "Y_Max": 6})",
            R"({"type": "RadomV3", "v3": {"variable": "P"}, "X_Min": -1, "X_Max": 1, "Y_Min": 5, "Y_Max": 6})",
            // The range may come from variables and be given the wrong way round.
            R"({"type": "RadomV3", "v3": {"variable": "P"}, "X_Min": 1, "X_Max": -1, "Y_Min": {"variable": "F"},
                 "Y_Max": 6})",
        }) {
        SCOPED_TRACE(command);
        auto world = Make(command);
        // Seeded after Make, so that random numbers drawn while the world is built could not shift
        // the sequence. The fixed seed makes the spread checks below repeatable.
        engine::Random::InitState(11);
        // The command's own text tells where its result lands and which lower bound holds: a
        // quoted "F" appears only where Y_Min comes from that variable, whose value is 2.5.
        bool intoVariable = std::string(command).find("RadomV3") != std::string::npos;
        float yMin = std::string(command).find("\"F\"") != std::string::npos ? 2.5f : 5;
        // Both start outside the range of -1 to 1, on the far side, so the first draw replaces
        // them.
        float lowest = 10, highest = -10;
        for (int run = 0; run < 40; ++run) {
            // Marks pile up over the runs of one world; without this the second run would find
            // two.
            Mark::Seen().clear();
            world->flowchart->ExecuteBlock("Main");
            EXPECT_EQ(Mark::Seen(), Marks{"after"});
            Vec3 p = intoVariable ? world->flowchart->GetVector3Variable("P") : Box()->localPosition();
            EXPECT_GE(p.x, -1);
            EXPECT_LE(p.x, 1);
            EXPECT_GE(p.y, yMin);
            EXPECT_LE(p.y, 6);
            // P starts with z 9 and Box with z 3, so a zero shows that the depth was written and
            // not just left.
            EXPECT_EQ(p.z, 0);
            lowest = std::min(lowest, p.x);
            highest = std::max(highest, p.x);
        }
        // The range checks alone would pass a command that always gave x = 0. These ask for at
        // least one draw in the lowest and one in the highest quarter of the range; even draws
        // would miss a given quarter 40 times with a chance of about 0.75^40, or 1 in 100,000.
        EXPECT_LT(lowest, -0.5f);
        EXPECT_GT(highest, 0.5f);
    }
}

// P starts at (9, 9, 9), so the zeros expected beside the float show that the other two axes are
// cleared, not kept. Q is watched to see that only the named variable changes.
TEST_F(TransformCommands, FloatVarToV3PutsTheFloatOnItsAxis) {
    struct Case {
        const char* axis;
        Vec3 expected;
    };
    const Case cases[] = {{"X", {2.5f, 0, 0}}, {"Y", {0, 2.5f, 0}}, {"Z", {0, 0, 2.5f}}, {"0", {2.5f, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        // An axis name is a JSON string and needs quotes, while an axis number stands bare; the
        // "0" case shows that the number 0 selects X.
        std::string axis = std::string(c.axis) == "0" ? "0" : std::string("\"") + c.axis + "\"";
        auto world =
            Run(R"({"type": "FloatVarToV3", "floatVar": {"variable": "F"}, "vector3Data": {"variable": "P"},
                             "axis": )" +
                axis + "}");
        EXPECT_EQ(world->flowchart->GetVector3Variable("P"), c.expected);
        EXPECT_EQ(world->flowchart->GetVector3Variable("Q"), (Vec3{9, 9, 9}));
    }
    // Z by default, and a literal float works as well.
    auto world = Run(R"({"type": "FloatVarToV3", "floatVar": -4, "vector3Data": {"variable": "Q"}})");
    EXPECT_EQ(world->flowchart->GetVector3Variable("Q"), (Vec3{0, 0, -4}));
}

// Stand is neither turned nor scaled, so Box's scale and rotation come out the same in local and
// world terms; only the x and y cases tell the two apart. Where Stand is the scene's object, its x
// would read 10, so the expected 1 can only come from Box.
TEST_F(TransformCommands, GetPosValueStoresTheNumberItsPosNames) {
    struct Case {
        const char* target;  // the target fields
        const char* pos;
        // Raw JSON, put in without quotes, so it can be a bare true or false or a reference to a
        // variable.
        const char* isLocal;
        // -1 is Out's starting value and stands for "nothing was stored".
        float expected;
    };
    // Box: local (1, 2, 3) under Stand at (10, 20, 0), world (11, 22, 3); scale (2, 3, 4); 30 degrees.
    const Case cases[] = {
        {R"("TargetObjectName": "Box")", "x", "false", 11},
        {R"("TargetObjectName": "Box")", "y", "false", 22},
        {R"("TargetObjectName": "Box")", "x", "true", 1},
        {R"("TargetObjectName": "Box")", "y", R"({"variable": "Local"})", 2},
        {R"("TargetObject": "@Stand/Box:Transform")", "scale_x", "false", 2},
        {R"("TargetObject": "@Stand/Box:Transform")", "scale_y", "false", 3},
        {R"("TargetObject": "@Stand/Box:Transform")", "scale_z", "true", 4},
        {R"("TargetObject": "@Stand/Box:Transform")", "rotation_z", "false", 30},
        // The name wins over the object set in the scene.
        {R"("TargetObject": "@Stand:Transform", "TargetObjectName": "Box")", "x", "true", 1},
        // The name finds nothing: the scene's object is not read either.
        {R"("TargetObject": "@Stand:Transform", "TargetObjectName": "Hidden")", "x", "true", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.pos);
        auto world = Run(std::string(R"({"type": "GetPosValue", )") + c.target + R"(, "Pos": ")" + c.pos +
                         R"(", "IsLocal": )" + c.isLocal + R"(, "TargetVariable": {"variable": "Out"}})");
        EXPECT_NEAR(world->flowchart->GetFloatVariable("Out"), c.expected, 1e-4);
    }
}

// The ratio for a screen 1080 wide and 1920 high is 1920 / 1080 = 1.7777778. In the Set cases the
// variable must stay at -1, so a refused Set doesn't turn into a read.
TEST_F(TransformCommands, ScreenPropertyReadsTheScreenAndRefusesToSetIt) {
    struct Case {
        const char* fields;
        const char* variable;
        float expected;  // the variable's value afterwards
        const char* warning;
    };
    const Case cases[] = {
        {R"("property": "Width", "inOutVar": "Count")", "Count", 1080, ""},
        {R"("property": "Hight", "inOutVar": "Count")", "Count", 1920, ""},
        // Height over width, not the other way round.
        {R"("property": "WidthHightRatio", "inOutVar": "Out")", "Out", 1.7777778f, ""},
        {R"("getOrSet": "Set", "property": "Width", "inOutVar": "Count")", "Count", -1,
         "Cannot Set Screen.width, it is read only"},
        {R"("getOrSet": "Set", "property": "Hight", "inOutVar": "Count")", "Count", -1,
         "Cannot Set Screen.height, it is read only"},
        {R"("getOrSet": "Set", "property": "WidthHightRatio", "inOutVar": "Out")", "Out", -1,
         "Cannot Set Screen.widthHightRatio, it is read only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Make and not Run, because the screen size has to be set between building the world and
        // executing the block.
        auto world = Make(std::string(R"({"type": "ScreenProperty", )") + c.fields + "}");
        engine::Screen::SetSize(1080, 1920);
        world->flowchart->ExecuteBlock("Main");
        EXPECT_EQ(Mark::Seen(), Marks{"after"});
        engine::Flowchart& f = *world->flowchart;
        // Both kinds of variable are brought to float for one comparison; the integers used here
        // convert exactly.
        float value = std::string(c.variable) == "Count" ? static_cast<float>(f.GetIntegerVariable("Count"))
                                                         : f.GetFloatVariable("Out");
        EXPECT_FLOAT_EQ(value, c.expected);
        if (*c.warning) {
            EXPECT_TRUE(world->log().Contains(c.warning, LogLevel::Warning));
        }
    }
}

// Summaries are read without executing the block, so they depend on the fields alone.
TEST_F(TransformCommands, Summaries) {
    struct Case {
        const char* command;
        const char* summary;
    };
    // A target name is printed without being looked up, hence the text for Nobody, who is not in
    // the scene. With no Pos, a named target still gives the text with its trailing space, whereas
    // a scene object gives an empty summary. A literal float gets "not floatVar" although the
    // command stores it when run. ScreenProperty treats the string variable Word like no variable
    // at all.
    const Case cases[] = {
        {R"({"type": "ChangeTransform", "Transform": "@Stand/Box:Transform"})", "ChangeTransform:Box"},
        {R"({"type": "ChangeTransform"})", "Error: No TargetTransform"},
        {R"({"type": "RadomPos", "mTransform": "@Stand/Box:Transform"})", ""},
        {R"({"type": "RadomV3", "v3": {"variable": "P"}})", ""},
        {R"({"type": "FloatVarToV3", "floatVar": {"variable": "F"}, "vector3Data": {"variable": "P"}})",
         "F 转换到 P"},
        {R"({"type": "FloatVarToV3", "floatVar": 3, "vector3Data": {"variable": "P"}})", "not floatVar"},
        {R"({"type": "GetPosValue", "TargetObjectName": "Box", "Pos": "scale_x"})", "获取Box 的 scale_x"},
        {R"({"type": "GetPosValue", "TargetObjectName": "Nobody"})", "获取Nobody 的 "},
        {R"({"type": "GetPosValue", "Pos": "x"})", "Error: No target"},
        {R"({"type": "GetPosValue", "TargetObject": "@Stand/Box:Transform"})", ""},
        {R"({"type": "GetPosValue", "TargetObject": "@Stand/Box:Transform", "Pos": "y"})", "获取Box 的 y"},
        {R"({"type": "ScreenProperty", "inOutVar": "Count"})", "Get Width"},
        {R"({"type": "ScreenProperty", "getOrSet": "Set", "property": "WidthHightRatio", "inOutVar": "Out"})",
         "Set WidthHightRatio"},
        {R"({"type": "ScreenProperty", "property": "Hight", "inOutVar": "Word"})",
         "Error: no variable set to push or pull data to or from"},
        {R"({"type": "ScreenProperty"})", "Error: no variable set to push or pull data to or from"},
        {R"({"type": "CircleMove", "TargetTransform": "@Stand/Box:Transform", "CenterGO": "@Stand:Transform",
             "R": 2})",
         "Target: Box"},
        {R"({"type": "CircleMove", "TargetTransform": "@Stand/Box:Transform", "R": 2})", "Error: No 中心点"},
        {R"({"type": "CircleMove", "TargetTransform": "@Stand/Box:Transform", "CenterGO": "@Stand:Transform"})",
         "Error: No 半径"},
    };
    for (const Case& c : cases) {
        auto world = Make(c.command);
        EXPECT_EQ(Summary(*world), c.summary) << c.command;
    }
}

// Each command is given by its type alone, so this also shows that it loads with all its fields at
// their defaults.
TEST_F(TransformCommands, EditorTextsAndColours) {
    const engine::Color pink = engine::Rgba8(235, 191, 217, 255);
    struct Case {
        const char* type;
        const char* category;
        const char* help;
        engine::Color colour;
    };
    const Case cases[] = {
        {"ChangeTransform", "Transform", "改变目前的坐标,角度,大小", pink},
        {"RadomPos", "Transform", "随机生成位置", pink},
        {"RadomV3", "Transform", "随机生成V3", pink},
        {"FloatVarToV3", "Variable", "", engine::Rgba8(253, 253, 150, 255)},
        {"GetPosValue", "Transform", "获得物体的x、y、scale_x、scale_y值", pink},
        {"ScreenProperty", "Screen", "获取Screen类的一些特性", engine::Rgba8(255, 255, 255, 255)},
        {"CircleMove", "Tween", "物体绕某物体运动", pink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto world = Make(std::string(R"({"type": ")") + c.type + R"("})");
        engine::Command* command = world->flowchart->FindBlock("Main")->CommandAt(0);
        // An assertion, since the lines below dereference the command; on failure it leaves the
        // whole test, not just this case.
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(engine::EditorText(*command, "category"), c.category);
        EXPECT_EQ(engine::EditorText(*command, "displayName"), c.type);
        EXPECT_EQ(engine::EditorText(*command, "help"), c.help);
        EXPECT_EQ(command->GetButtonColor(), c.colour);
        // Only errors are counted; a warning about an unset field would not fail the case.
        EXPECT_EQ(world->log().Count(LogLevel::Error), 0u);
    }
}

}  // namespace
