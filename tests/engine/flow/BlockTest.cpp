// Blocks run their commands in order, across frames when a command waits; they jump, stop, call
// each other, and refuse to run twice at once.
#include <gtest/gtest.h>

#include "engine/flow/commands/Wait.h"
#include "tests/engine/flow/FlowWorld.h"

namespace engine::testing {
namespace {

using Marks = std::vector<std::string>;

// The flowchart is given as a piece of JSON, and Mark::Seen lists the marks in the order their
// commands ran, so comparing it shows which commands were reached and when.
TEST(Block, CommandsRunInOrderAcrossFramesWhenAWaitIsBetween) {
    FlowWorld world(R"("blocks": [{"name": "Main", "commands": [
        {"type": "Mark", "mark": "a"},
        {"type": "Wait", "_duration": 0.5},
        {"type": "Mark", "mark": "b"},
        {"type": "Mark", "mark": "c"}]}])");
    ASSERT_NE(world.flowchart, nullptr);
    ASSERT_TRUE(world.flowchart->ExecuteBlock("Main"));
    Block* block = world.flowchart->FindBlock("Main");
    // ExecuteBlock runs commands before it returns, up to the first that waits: "a" is marked
    // without a frame, and the active index stands on the Wait at 1.
    EXPECT_EQ(Mark::Seen(), Marks{"a"});
    EXPECT_EQ(block->activeCommandIndex(), 1);
    world.StepSeconds(0.4);
    EXPECT_EQ(Mark::Seen(), Marks{"a"});
    EXPECT_TRUE(block->IsExecuting());
    // Together 0.6 s, past the wait of 0.5 s, so the rest of the block runs to its end.
    world.StepSeconds(0.2);
    EXPECT_EQ(Mark::Seen(), (Marks{"a", "b", "c"}));
    EXPECT_FALSE(block->IsExecuting());
}

TEST(Block, JumpsStopsAndHolds) {
    struct Case {
        const char* name;
        // The contents of the command list, without its brackets. Jump targets count from 0, so
        // "jumpTo": 2 in the first command goes to the third.
        const char* commands;
        Marks expected;
        // Tells a block that ended from one that is held: "stop" and "hold" both leave only "a"
        // marked, and this flag is what separates them.
        bool stillExecuting;
    };
    const Case cases[] = {
        {"a jump forward skips",
         R"({"type": "Mark", "mark": "a", "jumpTo": 2}, {"type": "Mark", "mark": "skipped"},
            {"type": "Mark", "mark": "c"})",
         {"a", "c"},
         false},
        {"a jump past the end ends the block",
         R"({"type": "Mark", "mark": "a", "jumpTo": 9}, {"type": "Mark", "mark": "b"})",
         {"a"},
         false},
        {"stop ends the block",
         R"({"type": "Mark", "mark": "a"}, {"type": "Stop"}, {"type": "Mark", "mark": "b"})",
         {"a"},
         false},
        {"a disabled command is skipped",
         R"({"type": "Mark", "mark": "a", "enabled": false}, {"type": "Mark", "mark": "b"})",
         {"b"},
         false},
        {"a command that does not continue holds the block",
         R"({"type": "Mark", "mark": "a", "hold": true}, {"type": "Mark", "mark": "b"})",
         {"a"},
         true},
        {"a command that throws holds the block",
         R"({"type": "Mark", "mark": "a", "fail": true}, {"type": "Mark", "mark": "b"})",
         {"a"},
         true},
    };
    for (const Case& c : cases) {
        FlowWorld world(std::string(R"("blocks": [{"name": "Main", "commands": [)") + c.commands + "]}]");
        ASSERT_TRUE(world.flowchart->ExecuteBlock("Main")) << c.name;
        // A few frames give a wrongly released block the chance to run its next command, so a held
        // block is seen to stay held.
        world.Step(3);
        EXPECT_EQ(Mark::Seen(), c.expected) << c.name;
        EXPECT_EQ(world.flowchart->FindBlock("Main")->IsExecuting(), c.stillExecuting) << c.name;
        // The error is expected exactly when the case's name contains "throws", so that word is
        // part of the check: renaming a case can change what is expected of it.
        EXPECT_EQ(world.log().Contains("broken command a", LogLevel::Error),
                  std::string(c.name).find("throws") != std::string::npos)
            << c.name;
    }
}

TEST(Block, AnEndlessJumpLoopIsStoppedAndLogged) {
    FlowWorld world(
        R"("blocks": [{"name": "Loop", "commands": [{"type": "Mark", "mark": "x", "jumpTo": 0}]}])");
    // The command jumps to itself without waiting, so the whole loop runs inside this call. The
    // block cuts it off and the call still returns true, because the block did start.
    EXPECT_TRUE(world.flowchart->ExecuteBlock("Loop"));
    EXPECT_FALSE(world.flowchart->FindBlock("Loop")->IsExecuting());
    EXPECT_TRUE(world.log().Contains("an endless loop", LogLevel::Error));
}

TEST(Block, AnExecutingBlockIsNotStartedTwice) {
    FlowWorld world(R"("blocks": [{"name": "Main", "commands": [
        {"type": "Mark", "mark": "a"}, {"type": "Wait", "_duration": 1}]}])");
    EXPECT_TRUE(world.flowchart->ExecuteBlock("Main"));
    // The refused start returns false and leaves the running block as it is: "a" is not marked
    // again. Being busy is a warning, while a block that does not exist is an error.
    EXPECT_FALSE(world.flowchart->ExecuteBlock("Main"));
    EXPECT_TRUE(world.log().Contains("already executing", LogLevel::Warning));
    EXPECT_EQ(Mark::Seen(), Marks{"a"});
    EXPECT_FALSE(world.flowchart->ExecuteBlock("Missing"));
    EXPECT_TRUE(world.log().Contains("has no block named 'Missing'", LogLevel::Error));

    // Stopped from outside, the wait ends too: nothing continues later, and it can start again.
    world.flowchart->StopBlock("Main");
    // Longer than the 1 s wait, so a continuation left over from the stopped run would show up
    // here.
    world.StepSeconds(1.5);
    EXPECT_EQ(Mark::Seen(), Marks{"a"});
    // The new run begins at the first command again and not at the wait where the block was
    // stopped, hence the second "a".
    EXPECT_TRUE(world.flowchart->ExecuteBlock("Main"));
    EXPECT_EQ(Mark::Seen(), (Marks{"a", "a"}));
}

TEST(Block, CallStartsAnotherBlockAndCanWaitForIt) {
    FlowWorld world(R"("blocks": [
        {"name": "Main", "commands": [
            {"type": "Mark", "mark": "main"},
            {"type": "Call", "block": "Side", "callMode": "WaitUntilFinished"},
            {"type": "Mark", "mark": "back"},
            {"type": "Call", "block": "Side", "callMode": "Stop"},
            {"type": "Mark", "mark": "never"}]},
        {"name": "Side", "commands": [
            {"type": "Mark", "mark": "side"}, {"type": "Wait", "_duration": 0.2}, {"type": "Mark", "mark": "side done"}]}])");
    world.flowchart->ExecuteBlock("Main");
    // Main has started Side and waits for it, while Side sits in its own 0.2 s wait.
    EXPECT_EQ(Mark::Seen(), (Marks{"main", "side"}));
    world.StepSeconds(0.3);
    // Side finishes at about 0.2 s and Main goes on with "back". Side has to be fully ended by
    // then, or the second Call would be refused as already executing. That second run starts near
    // 0.2 s and is still waiting at 0.3 s.
    EXPECT_EQ(Mark::Seen(), (Marks{"main", "side", "side done", "back", "side"}));
    world.StepSeconds(0.3);
    EXPECT_EQ(Mark::Seen(), (Marks{"main", "side", "side done", "back", "side", "side done"}));
    // The call mode "Stop" ended Main as it started Side, so "never" is not marked and nothing is
    // left executing once Side is done.
    EXPECT_FALSE(world.flowchart->HasExecutingBlocks());
}

TEST(Block, DeactivatingTheFlowchartStopsItsBlocksAndALateStartDoesNothing) {
    FlowWorld world(R"("blocks": [{"name": "Main", "commands": [
        {"type": "Wait", "_duration": 0.2}, {"type": "Mark", "mark": "after"}]}])");
    world.flowchart->ExecuteBlock("Main");
    world.roots[0]->SetActive(false);
    // Goes past the 0.2 s wait, so a block that was only paused would have marked "after".
    world.StepSeconds(0.5);
    EXPECT_TRUE(Mark::Seen().empty());
    EXPECT_FALSE(world.flowchart->ExecuteBlock("Main"));

    // The Ref turns false once its object is destroyed. The raw pointer in world.flowchart does
    // not, so it must not be used after the Destroy below.
    Ref<Flowchart> gone(world.flowchart);
    Object::Destroy(world.roots[0]);
    world.Step();
    EXPECT_FALSE(gone);
}

}  // namespace
}  // namespace engine::testing
