// The picked item from the player's side: real drags from a slot onto drop targets (accepting,
// overlapping, wrong, none), the lift above the finger, the d_sdt marker, the highlight, and the
// item commands that level scripts run in a target's block.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/commands/ItemCommands.h"
#include "game/inventory/PickItemDrag.h"
#include "tests/game/inventory/InventoryWorld.h"

namespace inventory_test {
namespace {

using Marks = std::vector<std::string>;

// "Lock" takes the key (vk2_d3_cz) and the coins (vk2_d3_qian), and uses the key; "Lock2" overlaps
// it and takes the key too. "Shelf" (on Lock2's collider too, disabled unless a test enables it)
// has no types.
std::string Targets(const char* lockCommands = R"({"type": "Mark", "mark": "lock"})") {
    return std::string(R"(
    {"name": "Lock", "handler": {"type": "PickItemDrag", "targetObject": "@Lock:BoxCollider2D",
                                 "itemTypes": ["vk2_d3_cz", "vk2_d3_qian", "d_sdt"]},
     "commands": [)") +
           lockCommands + R"(]},
    {"name": "Lock2", "handler": {"type": "PickItemDrag", "targetObject": "@Lock2:BoxCollider2D", "itemTypes": ["vk2_d3_cz"]},
     "commands": [{"type": "Mark", "mark": "lock2"}]})";
}

TEST(PickItem, DroppingASingleUnitOnNothingPutsItBackInItsSlot) {
    InventoryWorld room(Targets());
    room.Store(1);
    engine::Vec2 from = room.SlotPoint(0);
    room.world.Press(from);
    for (int s = 1; s <= 6; ++s) room.world.MoveTo(from + engine::Vec2{0, 40.0f * s});
    room.world.Step();
    // The unit left the slot; the item floats 120 pixels above the finger, less the 40 pixels the
    // pointer had moved when the drag began (the grab offset is kept).
    EXPECT_FALSE(room.StackAt(0)->gameObject()->activeSelf());
    EXPECT_TRUE(room.manager->IsPickedItem());
    engine::Vec2 onScreen = engine::testing::World::ScreenPointOf(room.Picked());
    EXPECT_NEAR(onScreen.x, from.x, 1.0f);
    EXPECT_NEAR(onScreen.y, from.y + 240 + 120 - 40, 1.0f);
    room.world.Release(from + engine::Vec2{0, 240});
    EXPECT_TRUE(room.AtRest());
    EXPECT_TRUE(room.StackAt(0)->gameObject()->activeSelf());
    EXPECT_EQ(room.AmountAt(0), 1);
    EXPECT_TRUE(room.Marks().empty());
}

TEST(PickItem, ADropOnAnAcceptingTargetStartsItsBlockOnceAndTheInteractionUsesTheUnit) {
    InventoryWorld room(Targets(R"({"type": "Mark", "mark": "lock"},
                                   {"type": "ItemInteractionByPlot", "itemType": "vk2_d3_qian"},
                                   {"type": "Mark", "mark": "used"})"));
    room.Store(2, 2);
    room.DragFromSlot(0, room.At("Lock") + engine::Vec2{-60, 0});
    EXPECT_EQ(room.Marks(), (Marks{"lock", "used"}));
    EXPECT_EQ(room.AmountAt(0), 1);
    EXPECT_TRUE(room.AtRest());
    // The highlight is off again: upright, normal size and tint.
    EXPECT_NEAR(room.Picked()->transform()->eulerAngles().z, 0.0f, 1e-4f);
    engine::GameObject* highlight = room.Picked()->children()[0].get();
    EXPECT_EQ(highlight->transform()->localScale(), (engine::Vec3{1, 1, 1}));
    room.DragFromSlot(0, room.At("Lock") + engine::Vec2{-60, 0});
    EXPECT_EQ(room.Marks(), (Marks{"lock", "used", "lock", "used"}));
    EXPECT_FALSE(room.SlotAt(0)->IsOccupied());
    EXPECT_FALSE(room.inventory->CurrSlotUiItem);
}

TEST(PickItem, TwoOverlappingTargetsThatBothAcceptTheItemEachStartTheirBlockOnce) {
    InventoryWorld room(Targets());
    room.Store(1);
    room.DragFromSlot(0, (room.At("Lock") + room.At("Lock2")) / 2.0f);
    Marks seen = room.Marks();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (Marks{"lock", "lock2"}));
}

TEST(PickItem, AWrongItemIsNotHighlightedAndGoesBackWithOneRefusal) {
    InventoryWorld room(Targets());
    screens_test::WriteFile(room.content.path() / "Audios/no.sfx.json",
                            R"({"waveform":"saw","duration":0.05,"notes":["A3"]})");
    room.Store(6);  // vk2_d4_yl: neither target takes it
    engine::Vec2 lock = room.At("Lock") + engine::Vec2{-60, 0};
    engine::Vec2 from = room.SlotPoint(0);
    room.world.Press(from);
    for (int s = 1; s <= 10; ++s)
        room.world.MoveTo(from + (lock - engine::Vec2{0, 120} - from) * (s / 10.0f));
    room.world.Step(3);
    EXPECT_TRUE(room.manager->FirstPlayAni);  // never highlighted, so the tweens were never made
    room.world.Release(lock - engine::Vec2{0, 120});
    EXPECT_TRUE(room.Marks().empty());
    EXPECT_TRUE(room.AtRest());
    EXPECT_TRUE(room.StackAt(0)->gameObject()->activeSelf());
    EXPECT_EQ(room.world.audio().PlaysOf("no").size(), 1u) << "the target says no";

    room.Store(2);  // a coin, which only Lock takes: no "no" for a drop that is taken
    room.DragFromSlot(1, room.At("Lock") + engine::Vec2{-60, 0});
    EXPECT_EQ(room.Marks(), (Marks{"lock"}));
    EXPECT_EQ(room.world.audio().PlaysOf("no").size(), 1u);
}

TEST(PickItem, AnAcceptedTypeHighlightsTheItemWhileItIsOverTheTarget) {
    InventoryWorld room(Targets());
    room.Store(4);  // d_sdt, the third type Lock takes
    engine::Vec2 from = room.SlotPoint(0);
    engine::Vec2 over = room.At("Lock") + engine::Vec2{-60, -120};
    room.world.Press(from);
    for (int s = 1; s <= 10; ++s) room.world.MoveTo(from + (over - from) * (s / 10.0f));
    room.world.Step(3);
    engine::GameObject* highlight = room.Picked()->children()[0].get();
    EXPECT_FALSE(room.manager->FirstPlayAni);
    EXPECT_EQ(highlight->transform()->localScale(), (engine::Vec3{1.05f, 1.05f, 1.05f}));
    // The d_sdt marker shows while it is dragged...
    EXPECT_TRUE(room.Picked()->children()[1]->activeSelf());
    room.world.MoveTo(from);
    room.world.Step(3);
    EXPECT_EQ(highlight->transform()->localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(room.Picked()->children()[1]->activeSelf());
    // ...until the drag is cancelled.
    room.world.Release(from);
    EXPECT_FALSE(room.Picked()->children()[1]->activeSelf());
    EXPECT_TRUE(room.AtRest());
}

TEST(PickItem, ATargetWithoutTypesWarnsAndNeverAccepts) {
    InventoryWorld room(R"(
    {"name": "Shelf", "handler": {"type": "PickItemDrag", "targetObject": "@Lock:BoxCollider2D"},
     "commands": [{"type": "Mark", "mark": "shelf"}]})");
    room.Store(1);
    room.DragFromSlot(0, room.At("Lock") + engine::Vec2{-60, 0});
    EXPECT_TRUE(room.world.log().Contains("没有选择触发物品类型"));
    EXPECT_TRUE(room.Marks().empty());
    EXPECT_TRUE(room.AtRest());
}

// The three ways out of ItemInteractionByPlot, from a block started with a coin in the hand, with
// none, or after a drag of the coin that was cancelled (the coin is still the last item known, but
// nothing is picked: nothing may be used).
TEST(ItemCommands, ItemInteractionUsesTheRightItemJumpsForAWrongOneWhenAskedAndStopsOtherwise) {
    enum class Hand { Picked, Nothing, AfterCancelledDrag };
    struct Case {
        const char* name;
        const char* itemType;
        bool isMultiple;
        Hand hand;
        Marks marks;
        int amountAfter;
        bool inHand;
    };
    const std::vector<Case> cases = {
        {"right", "vk2_d3_qian", false, Hand::Picked, {"after", "special"}, 1, false},
        {"wrong, several accepted", "vk2_d3_cz", true, Hand::Picked, {"special"}, 2, true},
        {"wrong", "vk2_d3_cz", false, Hand::Picked, {}, 2, false},
        {"nothing picked", "vk2_d3_qian", false, Hand::Nothing, {}, 2, false},
        {"nothing picked, several accepted", "vk2_d3_qian", true, Hand::Nothing, {}, 2, false},
        {"after a cancelled drag", "vk2_d3_qian", false, Hand::AfterCancelledDrag, {}, 2, false},
        {"after a cancelled drag, several accepted",
         "vk2_d3_cz",
         true,
         Hand::AfterCancelledDrag,
         {},
         2,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryWorld room(std::string(R"({"name": "Use", "commands": [
            {"type": "ItemInteractionByPlot", "itemType": ")") +
                            c.itemType + R"(", "IsMultiple": )" + (c.isMultiple ? "true" : "false") +
                            R"(, "SpecialIndex": 2},
            {"type": "Mark", "mark": "after"},
            {"type": "Mark", "mark": "special"}]})");
        room.Store(2, 2);
        if (c.hand == Hand::Picked) room.SlotAt(0)->OnClickDown();
        if (c.hand == Hand::AfterCancelledDrag) {
            room.DragFromSlot(0, room.SlotPoint(0) + engine::Vec2{0, 400});  // onto no target
            ASSERT_TRUE(room.AtRest());
            ASSERT_TRUE(room.manager->PickedItemBase());
        }
        room.Run("Use");
        EXPECT_EQ(room.Marks(), c.marks);
        EXPECT_EQ(room.AmountAt(0), c.amountAfter);
        EXPECT_EQ(room.manager->IsPickedItem(), c.inHand);
        if (!c.inHand) {
            EXPECT_EQ(room.PickedAt(), room.manager->OriPickItemPos);
        }
        EXPECT_FALSE(room.logic->FindBlock("Use")->IsExecuting());
    }
}

TEST(ItemCommands, SummariesColoursAndEditorTexts) {
    ItemInteractionByPlot use;
    use.itemType = ItemType::vk2_d3_cz;
    EXPECT_EQ(use.GetSummary(), "交互类型为：vk2_d3_cz");
    use.IsMultiple = true;
    use.SpecialIndex = 4;
    EXPECT_EQ(use.GetSummary(), "交互类型为：vk2_d3_cz不满足则跳到: 4");
    use.SpecialIndex = -1;
    EXPECT_EQ(use.GetSummary(), "SpecialIndex is null ");
    EXPECT_EQ(use.GetButtonColor(), engine::Rgba8(255, 0, 255, 255));
    ItemShowPanel show;
    show.itemType = ItemType::vk2_d30_xs;
    EXPECT_EQ(show.GetSummary(), "交互类型为：vk2_d30_xs");
    EXPECT_EQ(show.GetButtonColor(), engine::Rgba8(235, 191, 217, 255));
    JudgeSlot judge;
    EXPECT_EQ(judge.GetSummary(), "");
    EXPECT_EQ(judge.GetButtonColor(), engine::Rgba8(255, 255, 255, 255));

    game::RegisterGameTypes();
    EXPECT_EQ(engine::EditorText(use, "category"), "Item");
    EXPECT_EQ(engine::EditorText(use, "displayName"), "ItemInteraction");
    EXPECT_EQ(engine::EditorText(use, "tip:SpecialIndex"), "多个交互类型时跳到指定索引");
    EXPECT_EQ(engine::EditorText(SetPickItemPos{}, "help"), "改变拾取(鼠标)物品的位置");
    EXPECT_EQ(engine::EditorText(PickItemDrag{}, "displayName"), "PickItemDrag");
    EXPECT_EQ(engine::EditorText(PickItemDrag{}, "category"), "Sprite");
}

TEST(ItemCommands, JudgeSlotGoesOnOnlyWhileASlotIsFree) {
    InventoryWorld room(
        R"({"name": "Judge", "commands": [{"type": "JudgeSlot"}, {"type": "Mark", "mark": "free"}]})");
    room.Store(1);
    room.Store(2);
    room.Run("Judge");
    EXPECT_EQ(room.Marks(), Marks{"free"});
    room.Store(4);
    room.Run("Judge");
    EXPECT_EQ(room.Marks(), Marks{"free"});
    EXPECT_FALSE(room.logic->FindBlock("Judge")->IsExecuting());
}

TEST(ItemCommands, ShowPanelTakesTheRightItemOutOfTheHandAndSetPickItemPosPutsItBack) {
    InventoryWorld room(R"(
    {"name": "Show", "commands": [{"type": "ItemShowPanel", "itemType": "vk2_d3_cz"}, {"type": "Mark", "mark": "shown"}]},
    {"name": "Back", "commands": [{"type": "SetPickItemPos"}, {"type": "Mark", "mark": "back"}]})");
    room.Store(1);
    room.Store(2);
    room.SlotAt(1)->OnClickDown();  // a coin: the wrong item stops the block and stays in the hand
    room.Run("Show");
    EXPECT_TRUE(room.Marks().empty());
    EXPECT_TRUE(room.manager->IsPickedItem());
    room.SlotAt(0)->OnClickDown();
    room.inventory->HideOtherSlot(room.SlotAt(0));
    room.Run("Show");
    EXPECT_EQ(room.Marks(), Marks{"shown"});
    EXPECT_FALSE(room.manager->IsPickedItem());
    EXPECT_FALSE(room.Picked()->activeSelf());
    EXPECT_TRUE(room.SlotAt(2)->GetComponent<engine::Image>()->raycastTarget);
    EXPECT_EQ(room.AmountAt(0), 1);  // shown, not used
    room.Run("Back");
    EXPECT_EQ(room.Marks(), (Marks{"shown", "back"}));
    EXPECT_TRUE(room.Picked()->activeSelf());
    EXPECT_TRUE(room.AtRest());
    EXPECT_TRUE(room.StackAt(0)->gameObject()->activeSelf());

    // The key is still the last item known, but nothing is in the hand: nothing is shown.
    room.Run("Show");
    EXPECT_EQ(room.Marks(), (Marks{"shown", "back"}));
    EXPECT_TRUE(room.Picked()->activeSelf());
}

}  // namespace
}  // namespace inventory_test
