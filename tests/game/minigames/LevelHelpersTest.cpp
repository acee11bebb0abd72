// The level helpers: RandomController's two draws under fixed seeds (distinct picks from the first
// 25, the weighted pick's distribution) and what it refuses; RandomChildPicker showing what it
// picked; Level11Mgr starting a block and logging a missing one.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "game/minigames/levelhelpers/Level11Mgr.h"
#include "game/minigames/levelhelpers/RandomChildPicker.h"
#include "game/minigames/levelhelpers/RandomController.h"
#include "tests/game/minigames/MiniGameWorld.h"

namespace {

using engine::testing::Mark;
using minigame_test::MiniGameWorld;

// "A" … "Z" and "a" … "d": thirty distinct characters, weight 1 each unless told.
RandomController Letters(int count, std::map<std::string, uint16_t> weights = {}) {
    // The count goes through the constructor's check, so Letters can be asked for at most two.
    RandomController controller(count);
    for (int i = 0; i < 30; ++i) {
        // Index 25 gives "Z" and index 26 gives "a", which makes "Z" the first character outside
        // the plain draw's 25.
        std::string c(1, static_cast<char>(i < 26 ? 'A' + i : 'a' + (i - 26)));
        controller.datas.push_back(c);
        // Weights are matched to characters by position, so each pass adds one to both lists.
        controller.weights.push_back(weights.count(c) ? weights[c] : 1);
    }
    return controller;
}

// The limit holds whatever the data: no characters have been added here, yet 2 passes and 3
// throws.
TEST(RandomController, CountsAboveTwoAreRefused) {
    EXPECT_NO_THROW(RandomController(2));
    try {
        RandomController(3);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "抽取个数不能超过数据集合大小！！");
    }
}

TEST(RandomController, ThePlainDrawPicksDistinctCharactersAmongTheFirst25) {
    RandomController controller = Letters(2);
    engine::RandomGenerator rand(7);
    std::set<std::string> seen;
    // 4000 picks over 25 characters make about 160 each, so one that never turns up points to the
    // range and not to chance.
    for (int i = 0; i < 2000; ++i) {
        auto picked = controller.RandomExtract(&rand);
        ASSERT_EQ(picked.size(), 2u);
        EXPECT_NE(picked[0], picked[1]);
        seen.insert(picked.begin(), picked.end());
    }
    EXPECT_EQ(seen.size(), 25u);  // every one of the first 25, none after
    EXPECT_EQ(seen.count("Z"), 0u);
    // Without a generator the draw gives an empty list instead of failing.
    EXPECT_TRUE(controller.RandomExtract(nullptr).empty());
}

TEST(RandomController, TheWeightedDrawFavoursHeavyCharactersInProportion) {
    RandomController controller = Letters(1, {{"C", 200}, {"B", 20}});
    engine::RandomGenerator rand(42);
    std::map<std::string, int> wins;
    // An empty draw would make at(0) throw, so each of the 1000 rounds has to yield a winner.
    for (int i = 0; i < 1000; ++i) ++wins[controller.ControllerRandomExtract(&rand).at(0)];
    EXPECT_GT(wins["C"], 850);  // beats B unless its roll is under a tenth of B's
    // B needs C's roll under a tenth of its own, about one round in twenty: some 50 wins expected,
    // so 20 leaves room for chance.
    EXPECT_GT(wins["B"], 20);
    EXPECT_GT(wins["B"], wins["A"]);

    RandomController two = Letters(2, {{"C", 200}, {"B", 200}});
    int both = 0;
    for (int i = 0; i < 200; ++i) {
        auto picked = two.ControllerRandomExtract(&rand);
        ASSERT_EQ(picked.size(), 2u);
        // Compared as sets, because either heavy character may be picked first.
        both += std::set<std::string>(picked.begin(), picked.end()) == std::set<std::string>{"B", "C"};
    }
    // A character of weight 1 can beat one of weight 200 only when the latter rolls below 1/200,
    // so about two misses in 200 are expected and nine are allowed.
    EXPECT_GT(both, 190);
}

TEST(RandomController, WhatCannotBeDrawnDrawsNothingAndIsLogged) {
    engine::Debug::Capture log;
    engine::RandomGenerator rand(1);
    RandomController none(1);
    EXPECT_TRUE(none.ControllerRandomExtract(&rand).empty());
    EXPECT_TRUE(none.RandomExtract(&rand).empty());

    RandomController zero = Letters(1);
    for (auto& w : zero.weights) w = 0;
    EXPECT_TRUE(zero.ControllerRandomExtract(&rand).empty());
    EXPECT_TRUE(log.Contains("the weights add up to zero"));

    RandomController short_ = Letters(1);
    // Thirty characters against three weights: the lists no longer pair up, so nothing is drawn.
    short_.weights.resize(3);
    EXPECT_TRUE(short_.ControllerRandomExtract(&rand).empty());
    EXPECT_TRUE(log.Contains("every character needs one"));

    RandomController same(2);
    // Three entries but one distinct value; a draw that simply retried until the second pick
    // differed would never end.
    same.datas = {"A", "A", "A"};
    EXPECT_TRUE(same.RandomExtract(&rand).empty());  // two distinct ones cannot be had
    // One error per refused draw: two for the empty controller, then one each for zero weights,
    // too few weights and repeated characters.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5u);
}

TEST(RandomChildPicker, ShowsThePickedCandidatesHidesTheOthersAndLeavesTheRestAlone) {
    // Only "w" has any weight, so it wins under any seed. It also starts inactive, so the picker
    // has to switch it on as well as hide the others.
    MiniGameWorld world(R"("blocks": [])", R"({"name": "Fields", "components": [{"type": "RandomChildPicker",
        "Count": 1, "datas": ["c", "w", "b"], "weights": [0, 500, 0]}],
        "children": [{"name": "c"}, {"name": "w", "active": false}, {"name": "b"}, {"name": "Sky"}]})");
    engine::Random::InitState(5);
    world.Step(2);
    auto* picker = engine::GameObject::Find("Fields")->GetComponent<RandomChildPicker>();
    ASSERT_EQ(picker->Picked, (std::vector<std::string>{"w"}));
    // Find passes over inactive objects, so null means hidden here. "Sky" is not among the
    // candidates and has to stay visible.
    EXPECT_NE(engine::GameObject::Find("Fields/w"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Fields/c"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Fields/b"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Fields/Sky"), nullptr);
}

TEST(Level11Mgr, StartsTheNamedBlockAndLogsAMissingOneWithItsPath) {
    MiniGameWorld world(
        R"("blocks": [{"name": "Open", "commands": [{"type": "Mark", "mark": "open"}]}])",
        R"({"name": "Day", "children": [{"name": "Mgr", "components": [{"type": "Level11Mgr", "Flowchart": "@Logic:Flowchart"}]},
                           {"name": "Lost", "components": [{"type": "Level11Mgr"}]}]})");
    world.Step();
    engine::GameObject::Find("Day/Mgr")->GetComponent<Level11Mgr>()->BlockStartExecution("Open");
    // The block's command has run by the end of this frame, so its mark can be read.
    world.Step();
    EXPECT_EQ(Mark::Seen(), std::vector<std::string>{"open"});
    engine::GameObject::Find("Day/Mgr")->GetComponent<Level11Mgr>()->BlockStartExecution("Shut");
    EXPECT_TRUE(world.log().Contains("Day/Mgr: flowchart 'Logic' has no block \"Shut\""));
    // "Lost" was given no flowchart, so the call must log its own path and return without starting
    // anything.
    engine::GameObject::Find("Day/Lost")->GetComponent<Level11Mgr>()->BlockStartExecution("Open");
    EXPECT_TRUE(world.log().Contains("Day/Lost: no flowchart to start block \"Open\""));
}

}  // namespace
