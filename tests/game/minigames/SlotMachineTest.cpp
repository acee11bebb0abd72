// The slot machine through its reels: each tap steps a reel's kinds Three → Two → One → Three;
// three Three heads start "ys-showAni" once, three Two heads "lose-zhadan-Ani"; the coin pulls the
// lever and always ends in the losing block with the Two picture on every symbol; the cover is up
// while a reel spins and a tap on a moving reel is ignored; a template that lacks symbols, sprites
// or the flowchart (or a flowchart without the block) is logged and never crashes.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/minigames/slotmachine/LaoHuJiComponent.h"
#include "game/minigames/slotmachine/TuXing.h"
#include "tests/game/minigames/MiniGameWorld.h"

namespace {

using engine::testing::Mark;
using minigame_test::MiniGameWorld;
using Marks = std::vector<std::string>;
using Heads = std::array<TxType, 3>;

const char* KindName(TxType kind) {
    switch (kind) {
        case TxType::One:
            return "One";
        case TxType::Two:
            return "Two";
        case TxType::Three:
            return "Three";
        default:
            return "Null";
    }
}

// Three reels of three symbols (head at local y 0, the others at 1 and 2); the heads start at
// `heads`, the others at One. The outcome blocks mark "win" and "lose".
std::string Machine(Heads heads, int symbolsPerReel = 3, bool sprites = true, bool flowchart = true) {
    std::string reels;
    for (int r = 0; r < 3; ++r) {
        std::string symbols;
        for (int s = 0; s < symbolsPerReel; ++s) {
            if (s) symbols += ", ";
            symbols += R"({"name": "S)" + std::to_string(s) + R"(", "transform": {"position": [0, )" +
                       std::to_string(s) + R"(, 0]},
                "components": [{"type": "SpriteRenderer"}, {"type": "TuXing", "CurrTxType": ")" +
                       KindName(s == 0 ? heads[static_cast<size_t>(r)] : TxType::One) + R"("}]})";
        }
        if (r) reels += ", ";
        reels += R"({"name": "Reel)" + std::to_string(r + 1) + R"(", "transform": {"position": [)" +
                 std::to_string(2 * r - 2) + R"(, 0, 0]}, "children": [)" + symbols + "]}";
    }
    std::string fields = R"("WaitTime": 0.5)";
    if (sprites)
        fields +=
            R"(, "TxSprite": ["sprite:Atlas/Items#key", "sprite:Atlas/Items#coin", "sprite:Atlas/Items#note"])";
    if (flowchart) fields += R"(, "Flowchart": "@Logic:Flowchart")";
    return R"({"name": "Machine", "components": [{"type": "LaoHuJiComponent", "BaShou": "@Machine/Lever", )" +
           fields +
           R"(}], "children": [{"name": "Lever", "components": [{"type": "Animator", "controller": "controller:Anims/Lever"}]}, )" +
           reels + "]}";
}

const char* kOutcomes = R"("blocks": [
    {"name": "ys-showAni", "commands": [{"type": "Mark", "mark": "win"}]},
    {"name": "lose-zhadan-Ani", "commands": [{"type": "Mark", "mark": "lose"}]}])";

struct Slots {
    explicit Slots(Heads heads, const char* blocks = kOutcomes) : world(blocks, Machine(heads)) {
        world.Step();
        machine = engine::GameObject::Find("Machine")->GetComponent<LaoHuJiComponent>();
    }
    TuXing* Symbol(int reel, int s) const {
        return engine::GameObject::Find("Machine/Reel" + std::to_string(reel) + "/S" + std::to_string(s))
            ->GetComponent<TuXing>();
    }
    TxType Head(int reel) const { return Symbol(reel, 0)->CurrTxType; }
    std::string SpriteOf(int reel, int s) const {
        auto sprite = Symbol(reel, s)->GetComponent<engine::SpriteRenderer>()->sprite();
        return sprite ? sprite->name() : "";
    }
    void Tap(int reel) {
        if (reel == 1) machine->OnClickRow1();
        if (reel == 2) machine->OnClickRow2();
        if (reel == 3) machine->OnClickRow3();
    }
    void Settle() { world.StepSeconds(3); }

    MiniGameWorld world;
    LaoHuJiComponent* machine = nullptr;
};

TEST(SlotMachine, EachTapStepsTheReelOnceAndTheSymbolsComeBackToRest) {
    struct Case {
        TxType start;
        int taps;
        TxType head;
        const char* sprite;  // TxSprite: key One, coin Two, note Three
    };
    const Case cases[] = {
        {TxType::Three, 1, TxType::Two, "coin"},
        {TxType::Three, 2, TxType::One, "key"},
        {TxType::Three, 3, TxType::Three, "note"},
        {TxType::One, 1, TxType::Three, "note"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.start)) + " tapped " + std::to_string(c.taps));
        Slots slots({c.start, TxType::One, TxType::One});
        for (int i = 0; i < c.taps; ++i) {
            slots.Tap(1);
            slots.Settle();
        }
        EXPECT_EQ(slots.Head(1), c.head);
        EXPECT_EQ(slots.SpriteOf(1, 0), c.sprite);
        EXPECT_EQ(slots.Head(2), TxType::One);  // the other reels never moved
        for (int s = 0; s < 3; ++s) {
            EXPECT_NEAR(slots.Symbol(1, s)->transform()->localPosition().y, static_cast<float>(s), 1e-4f);
            EXPECT_FALSE(slots.Symbol(1, s)->isSpinning());
        }
        EXPECT_TRUE(Mark::Seen().empty());
    }
}

TEST(SlotMachine, MatchingHeadsStartTheirBlockOnceAndAFinishedMachineReportsNothingMore) {
    struct Case {
        Heads heads;
        int reel;  // tapped once
        Marks marks;
    };
    const Case cases[] = {
        {{TxType::One, TxType::Three, TxType::Three}, 1, {"win"}},  // One → Three
        {{TxType::Two, TxType::Three, TxType::Two}, 2, {"lose"}},   // Three → Two
        {{TxType::Two, TxType::Two, TxType::One}, 3, {}},           // One → Three: mixed
        {{TxType::Three, TxType::Three, TxType::Two}, 3, {}},       // Two → One: mixed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reel " + std::to_string(c.reel) + " of heads " + KindName(c.heads[0]) + " " +
                     KindName(c.heads[1]) + " " + KindName(c.heads[2]));
        Slots slots(c.heads);
        slots.Tap(c.reel);
        slots.Settle();
        // Three symbols of the reel came to rest; the outcome was reported once.
        EXPECT_EQ(Mark::Seen(), c.marks);
        EXPECT_EQ(slots.machine->IsCompleteRowMove, !c.marks.empty());
        if (c.marks.empty()) continue;
        // A full turn of the same reel brings the heads back to the same match: nothing more.
        for (int i = 0; i < 3; ++i) {
            slots.Tap(c.reel);
            slots.Settle();
        }
        EXPECT_EQ(slots.Head(c.reel), TuXing::NextKind(c.heads[static_cast<size_t>(c.reel - 1)]));
        EXPECT_EQ(Mark::Seen(), c.marks);
    }
}

TEST(SlotMachine, TheCoinPullsTheLeverAndAlwaysLosesOnceWithTheTwoPictureAndTheKindsUnchanged) {
    // Heads that one tap would turn into a win: the coin loses all the same.
    Slots slots({TxType::One, TxType::Three, TxType::Three});
    slots.machine->OnTrrigerTouBi();
    EXPECT_TRUE(slots.machine->IsTouBi());
    EXPECT_TRUE(
        engine::GameObject::Find("Machine/Lever")->GetComponent<engine::Animator>()->GetBool("IsYao"));
    slots.Settle();
    EXPECT_EQ(Mark::Seen(), Marks{"lose"});
    for (int reel = 1; reel <= 3; ++reel) {
        for (int s = 0; s < 3; ++s) EXPECT_EQ(slots.SpriteOf(reel, s), "coin") << reel << "/" << s;
        EXPECT_NEAR(slots.Symbol(reel, 0)->transform()->localPosition().y, 0, 1e-4f);
    }
    EXPECT_EQ(slots.Head(1), TxType::One);
    EXPECT_EQ(slots.Head(2), TxType::Three);
    // On the coin path the cover stays up for the losing block to deal with.
    EXPECT_TRUE(MiniGameWorld::Covered());
    slots.Tap(1);
    slots.Settle();
    EXPECT_EQ(Mark::Seen(), Marks{"lose"});
}

TEST(SlotMachine, TheCoverIsUpWhileAReelSpinsAndATapOnAMovingReelIsIgnored) {
    Slots slots({TxType::Three, TxType::One, TxType::One});
    slots.Tap(1);
    slots.world.Step(5);
    EXPECT_TRUE(MiniGameWorld::Covered());
    EXPECT_TRUE(slots.Symbol(1, 0)->isSpinning());
    slots.Tap(1);                     // still spinning
    slots.machine->OnTrrigerTouBi();  // nor does a coin go in while a reel moves
    EXPECT_FALSE(slots.machine->IsTouBi());
    slots.Settle();
    EXPECT_EQ(slots.Head(1), TxType::Two);  // one step, not two
    EXPECT_FALSE(MiniGameWorld::Covered());
    EXPECT_EQ(engine::Tween::Count(engine::GameObject::Find("Machine"), true), 0);
}

TEST(SlotMachine, ATemplateThatLacksAPieceIsLoggedAndStaysIdle) {
    struct Case {
        const char* what;
        int symbolsPerReel;
        bool sprites;
        bool flowchart;
        const char* logged;
    };
    const Case cases[] = {
        {"two symbols a reel", 2, true, true, "nine symbols (found 6)"},
        {"no sprites", 3, false, true, "three symbol sprites (found 0)"},
        {"no flowchart", 3, true, false, "a flowchart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MiniGameWorld world(kOutcomes, Machine({TxType::One, TxType::Three, TxType::Three}, c.symbolsPerReel,
                                               c.sprites, c.flowchart));
        world.Step();
        auto* machine = engine::GameObject::Find("Machine")->GetComponent<LaoHuJiComponent>();
        EXPECT_FALSE(machine->ready());
        EXPECT_TRUE(world.log().Contains("Machine: the slot machine lacks"));
        EXPECT_TRUE(world.log().Contains(c.logged));
        machine->OnClickRow1();
        machine->OnTrrigerTouBi();
        world.StepSeconds(3);
        EXPECT_EQ(engine::Tween::Count(engine::GameObject::Find("Machine"), true), 0);
        EXPECT_FALSE(MiniGameWorld::Covered());
        EXPECT_TRUE(Mark::Seen().empty());
    }
}

TEST(SlotMachine, AFlowchartWithoutTheOutcomeBlockIsLoggedWithTheMachinesPathAndTheName) {
    Slots slots({TxType::One, TxType::Three, TxType::Three}, R"("blocks": [])");
    slots.Tap(1);
    slots.Settle();
    EXPECT_TRUE(slots.world.log().Contains("Machine: flowchart 'Logic' has no block \"ys-showAni\""));
    EXPECT_TRUE(slots.machine->IsCompleteRowMove);
}

}  // namespace
