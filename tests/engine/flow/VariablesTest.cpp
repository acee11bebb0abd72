// Flowchart variables by name and through handles; if / else-if / else branches on them; setting,
// saving and loading them.
#include <gtest/gtest.h>

#include "engine/flow/FlowSettings.h"
#include "engine/flow/VariableData.h"
#include "engine/platform/Prefs.h"
#include "tests/engine/flow/FlowWorld.h"

namespace engine::testing {
namespace {

using Marks = std::vector<std::string>;

// Exercises flowchart variables through direct calls, through handles and value fields, and
// through commands run in blocks. This text is the start of the flowchart's members: each test
// appends its own "blocks" and passes the whole to FlowWorld. The last variable refers to an
// object named Door, so every world built from this text also supplies one, which loads as
// roots[1]. Commands run by ExecuteBlock change the same variables that the getters read, and
// Mark::Seen() shows which branches were taken.
constexpr const char* kVariables = R"("variables": [
    {"key": "Open", "type": "boolean", "value": true},
    {"key": "Tries", "type": "integer", "value": 2},
    {"key": "Volume", "type": "float", "value": 0.5},
    {"key": "Name", "type": "string", "value": "door"},
    {"key": "Stop", "type": "vector3", "value": [7.5, -0.5, -10]},
    {"key": "Door", "type": "object", "value": "@Door"}])";

TEST(Variables, ReadAndWrittenByNameAndThroughHandles) {
    FlowWorld world(std::string(kVariables) + R"(, "blocks": [])", R"({"name": "Door"})");
    Flowchart& f = *world.flowchart;
    EXPECT_TRUE(f.GetBooleanVariable("Open"));
    EXPECT_EQ(f.GetIntegerVariable("Tries"), 2);
    EXPECT_FLOAT_EQ(f.GetFloatVariable("Volume"), 0.5f);
    EXPECT_EQ(f.GetStringVariable("Name"), "door");
    EXPECT_EQ(f.GetVector3Variable("Stop"), (Vec3{7.5f, -0.5f, -10}));
    EXPECT_EQ(f.GetGameObjectVariable("Door"), world.roots[1]);

    // The handle is tied to the variable, not to its value at this moment, so changes pass both
    // ways between it and the access by name.
    VariableHandle<int> tries = f.Handle<int>("Tries");
    ASSERT_TRUE(tries);
    f.SetIntegerVariable("Tries", 5);
    EXPECT_EQ(tries.Get(), 5);  // later reads see the change
    tries.Set(6);
    EXPECT_EQ(f.GetIntegerVariable("Tries"), 6);

    // Wrong kind or missing key: a zero value, a warning, nothing written.
    EXPECT_EQ(f.GetIntegerVariable("Volume"), 0);
    // The warning is the real proof here: Volume is 0.5, which a plain conversion to int would
    // also turn into 0.
    EXPECT_TRUE(world.log().Contains("variable \"Volume\" is a float, not an integer", LogLevel::Warning));
    // Set does not create a missing variable; it returns false.
    EXPECT_FALSE(f.Set<float>("Nope", 1));
    EXPECT_FALSE(f.Handle<bool>("Tries"));

    // The handle outlives its flowchart. It must then test false and read 0, not the 6 it last
    // held.
    Object::Destroy(world.roots[0]);
    world.Step();
    EXPECT_FALSE(tries);
    EXPECT_EQ(tries.Get(), 0);
}

TEST(Variables, IfElseIfElseBranchesNestAndCompareWithLiterals) {
    // Tries: 0 → "zero"; 1 → "one"; 2 with Open → "two open", without → "two shut"; else "many".
    const char* blocks = R"(, "blocks": [{"name": "Main", "commands": [
        {"type": "If", "variable": "Tries", "compare": "==", "value": 0},
            {"type": "Mark", "mark": "zero"},
        {"type": "ElseIf", "variable": "Tries", "compare": "<=", "value": 1},
            {"type": "Mark", "mark": "one"},
        {"type": "ElseIf", "variable": "Tries", "compare": "==", "value": 2},
            {"type": "If", "variable": "Open", "value": true},
                {"type": "Mark", "mark": "two open"},
            {"type": "Else"},
                {"type": "Mark", "mark": "two shut"},
            {"type": "End"},
        {"type": "Else"},
            {"type": "Mark", "mark": "many"},
        {"type": "End"},
        {"type": "Mark", "mark": "after"}]}])";
    struct Case {
        int tries;
        bool open;
        const char* expected;
    };
    // The first matching branch wins: 0 also satisfies <= 1 but must stop at "zero". -4 fails == 0
    // and then matches <= 1, giving "one". Only the two cases with 2 depend on Open.
    const Case cases[] = {{0, true, "zero"},      {1, true, "one"},   {2, true, "two open"},
                          {2, false, "two shut"}, {3, false, "many"}, {-4, true, "one"}};
    for (const Case& c : cases) {
        // A fresh world for each case also clears the marks, so no case sees those of the one
        // before.
        FlowWorld world(std::string(kVariables) + blocks, R"({"name": "Door"})");
        world.flowchart->SetIntegerVariable("Tries", c.tries);
        world.flowchart->SetBooleanVariable("Open", c.open);
        world.flowchart->ExecuteBlock("Main");
        // "after" shows that the flow leaves the chain past the outer End. The inner If's Else and
        // End must not be taken for those of the outer chain, or the cases with 2 would add or
        // lose a mark.
        EXPECT_EQ(Mark::Seen(), (Marks{c.expected, "after"})) << c.tries << " " << c.open;
        EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
    }
}

TEST(Variables, ComparisonsThatCannotBeMadeAreLoggedAndFalse) {
    // Three of these comparisons are refused: an ordering of strings, a word against an integer,
    // and a missing variable. The one between Volume and Tries is allowed although one is a float
    // and the other an integer. The second and fourth leave out "compare".
    FlowWorld world(std::string(kVariables) + R"(, "blocks": [{"name": "Main", "commands": [
        {"type": "If", "variable": "Name", "compare": "<", "value": "z"}, {"type": "Mark", "mark": "a"}, {"type": "End"},
        {"type": "If", "variable": "Tries", "value": "two"}, {"type": "Mark", "mark": "b"}, {"type": "End"},
        {"type": "If", "variable": "Volume", "compare": ">", "value": {"variable": "Tries"}},
            {"type": "Mark", "mark": "c"}, {"type": "End"},
        {"type": "If", "variable": "Missing", "value": 1}, {"type": "Mark", "mark": "d"}, {"type": "End"}]}])",
                    R"({"name": "Door"})");
    world.flowchart->ExecuteBlock("Main");
    EXPECT_TRUE(Mark::Seen().empty());  // 0.5 > 2 is false; the others cannot be compared
    EXPECT_TRUE(world.log().Contains("is only compared with == or !=", LogLevel::Error));
    EXPECT_TRUE(world.log().Contains("does not fit an integer variable", LogLevel::Error));
    EXPECT_TRUE(world.log().Contains("no variable \"Missing\" to compare", LogLevel::Error));
}

TEST(Variables, SetVariableAssignsAddsSubtractsAndToggles) {
    // The commands run in order and build on each other: Tries becomes 2 + 3 = 5, Volume 0.5 -
    // 0.25 = 0.25, and the later += adds the new Tries, giving 0.25 + 5 = 5.25. Name is appended
    // to itself.
    FlowWorld world(std::string(kVariables) + R"(, "blocks": [{"name": "Main", "commands": [
        {"type": "SetVariable", "variable": "Tries", "operation": "+=", "value": 3},
        {"type": "SetVariable", "variable": "Volume", "operation": "-=", "value": 0.25},
        {"type": "SetVariable", "variable": "Open", "operation": "toggle"},
        {"type": "SetVariable", "variable": "Name", "value": {"variable": "Name"}, "operation": "+="},
        {"type": "SetVariable", "variable": "Stop", "value": [1, 2, 3]},
        {"type": "SetVariable", "variable": "Volume", "operation": "+=", "value": {"variable": "Tries"}},
        {"type": "SetVariable", "variable": "Tries", "operation": "toggle"},
        {"type": "Mark", "mark": "done"}]}])",
                    R"({"name": "Door"})");
    Flowchart& f = *world.flowchart;
    f.ExecuteBlock("Main");
    // Still 5, because the refused toggle leaves the integer as it was.
    EXPECT_EQ(f.GetIntegerVariable("Tries"), 5);
    EXPECT_FLOAT_EQ(f.GetFloatVariable("Volume"), 5.25f);
    EXPECT_FALSE(f.GetBooleanVariable("Open"));
    EXPECT_EQ(f.GetStringVariable("Name"), "doordoor");
    EXPECT_EQ(f.GetVector3Variable("Stop"), (Vec3{1, 2, 3}));
    EXPECT_TRUE(world.log().Contains("only a boolean can be toggled", LogLevel::Error));
    EXPECT_EQ(Mark::Seen(), Marks{"done"});  // a failing set still goes on
}

TEST(Variables, SaveAndLoadGoThroughPrefsUnderProfileAndKey) {
    const char* blocks = R"(, "blocks": [
        {"name": "Save", "commands": [{"type": "SaveVariable", "key": "Volume", "variable": "Volume"},
                                      {"type": "SaveVariable", "key": "Name", "variable": "Name"},
                                      {"type": "SaveVariable", "key": "Open", "variable": "Open"}]},
        {"name": "Load", "commands": [{"type": "LoadVariable", "key": "Volume", "variable": "Volume"},
                                      {"type": "LoadVariable", "key": "Name", "variable": "Name"},
                                      {"type": "LoadVariable", "key": "Open", "variable": "Open"},
                                      {"type": "LoadVariable", "key": "Never", "variable": "Tries"}]}])";
    FlowWorld world(std::string(kVariables) + blocks, R"({"name": "Door"})");
    Flowchart& f = *world.flowchart;
    // Differs from the declared 0.5, so the check below proves that the current value is saved,
    // not the initial one.
    f.SetFloatVariable("Volume", 0.75f);
    f.ExecuteBlock("Save");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("_Volume", 0), 0.75f);  // no profile: "_" + key
    EXPECT_EQ(Prefs::GetString("_Name", ""), "door");
    // Booleans are stored as integers. The default of -1 tells a missing key apart from a stored
    // false.
    EXPECT_EQ(Prefs::GetInt("_Open", -1), 1);

    // The profile is read when the command runs, so the same block now writes under another prefix
    // and leaves "_Volume" at 0.75.
    FlowSettings::Current().saveProfile = "slot2";
    f.SetFloatVariable("Volume", 0.25f);
    f.ExecuteBlock("Save");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("slot2_Volume", 0), 0.25f);

    // Back to the empty profile: Load must find 0.75 from the first save, not slot2's 0.25. The
    // variables are overwritten first so that the values checked can only come from Prefs.
    FlowSettings::Current().saveProfile.clear();
    f.SetFloatVariable("Volume", 0);
    f.SetStringVariable("Name", "");
    f.SetBooleanVariable("Open", false);
    f.ExecuteBlock("Load");
    EXPECT_FLOAT_EQ(f.GetFloatVariable("Volume"), 0.75f);
    EXPECT_EQ(f.GetStringVariable("Name"), "door");
    EXPECT_TRUE(f.GetBooleanVariable("Open"));
    EXPECT_EQ(f.GetIntegerVariable("Tries"), 2);  // never saved: left as it was
}

TEST(Variables, ValueFieldsReadAndWriteTheReferencedVariable) {
    FlowWorld world(std::string(kVariables) + R"(, "blocks": [{"name": "Main", "commands": [
        {"type": "Wait", "_duration": {"variable": "Volume"}}, {"type": "Mark", "mark": "done"}]}])",
                    R"({"name": "Door"})");
    Flowchart& f = *world.flowchart;
    // Of() just names the variable; Bind looks it up in this flowchart. Once bound, Get and Set
    // work on the variable itself, so the later change to 0.3 is seen without binding again.
    FloatData data = FloatData::Of("Volume");
    EXPECT_TRUE(data.Bind(f.variables()));
    f.SetFloatVariable("Volume", 0.3f);
    EXPECT_FLOAT_EQ(data.Get(), 0.3f);
    data.Set(0.2f);
    EXPECT_FLOAT_EQ(f.GetFloatVariable("Volume"), 0.2f);
    // With no variable behind it, the field holds its own value, and Set replaces that.
    FloatData literal = 4.0f;
    literal.Set(5);
    EXPECT_FLOAT_EQ(literal.Get(), 5.0f);

    f.ExecuteBlock("Main");  // waits the variable's 0.2 s
    // 0.15 s is short of the 0.2 s wait, and a further 0.1 s makes 0.25 s, which is past it. The
    // declared 0.5 s would still be running then, so the wait must have used the changed value.
    world.StepSeconds(0.15);
    EXPECT_TRUE(Mark::Seen().empty());
    world.StepSeconds(0.1);
    EXPECT_EQ(Mark::Seen(), Marks{"done"});
}

}  // namespace
}  // namespace engine::testing
