// The inventory model and its slots: stacking by ID, a full inventory, unknown IDs, the catalogue's
// reading and its faults, using items of one type from several stacks, emptying, selecting stacks,
// the count label, the size rule and the tab's input switch.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/inventory/ItemInventoryTab_Panel.h"
#include "tests/game/inventory/InventoryWorld.h"

namespace inventory_test {
namespace {

TEST(InventoryModel, TheSameIdStacksInOneSlotAndANewIdTakesTheNextEmptySlot) {
    InventoryWorld room;
    ASSERT_EQ(room.inventory->SlotArry().size(), 3u);
    // The label shows the amount only from 2 upwards, so the single unit stored next has an empty
    // one.
    room.Store(2, 2);
    EXPECT_EQ(room.AmountAt(0), 2);
    EXPECT_EQ(room.LabelAt(0), "2");
    room.Store(5);  // same type, other ID: a stack of its own
    EXPECT_EQ(room.AmountAt(1), 1);
    EXPECT_EQ(room.LabelAt(1), "");
    EXPECT_EQ(room.StackAt(1)->Item->ID, 5);
    EXPECT_EQ(room.StackAt(2), nullptr);
}

TEST(InventoryModel, AFullInventoryStillStacksAKnownIdButRefusesANewOne) {
    InventoryWorld room;
    room.Store(1);
    room.Store(2);
    room.Store(4);
    // A known ID is stacked before an empty slot is looked for, so this succeeds with all three
    // slots taken. ID 6 below is in the catalogue but needs a slot, and 99 is not in the catalogue
    // at all; both return false, each with its own message.
    EXPECT_TRUE(room.inventory->StoreItem(2));
    EXPECT_EQ(room.AmountAt(1), 2);
    EXPECT_FALSE(room.inventory->StoreItem(6));
    EXPECT_TRUE(room.world.log().Contains("已经没有空槽了"));
    EXPECT_FALSE(room.inventory->StoreItem(99));
    EXPECT_TRUE(room.world.log().Contains("要存储的物品ID不存在"));
    // 1 + 2 + 1 = 4: the refused calls added nothing to any stack.
    EXPECT_EQ(room.AmountAt(0) + room.AmountAt(1) + room.AmountAt(2), 4);
}

TEST(InventoryModel, TheCatalogueKeepsFileOrderAndTheFirstOfTwoRecordsWithOneId) {
    InventoryWorld room;
    ASSERT_EQ(room.manager->itemList().size(), 8u);
    // The list itself may hold two records with one ID, so the lookup has to stop at the first
    // match.
    ItemPtr first = room.manager->GetItemById(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name, "key");
    EXPECT_EQ(first->ItemType, ItemType::vk2_d3_cz);
    EXPECT_EQ(room.manager->GetItemById(4)->ItemType, ItemType::d_sdt);
    EXPECT_TRUE(room.manager->GetItemById(3)->NeedShow);
    // An unknown ID gives null, not an empty item, so callers have to check the result.
    EXPECT_EQ(room.manager->GetItemById(42), nullptr);
}

TEST(InventoryModel, AFaultyRecordEndsTheCatalogueThereAndKeepsTheRecordsBefore) {
    // `kept` is the number of records before the fault, and the number after the slash in
    // `message` is the zero-based position of the faulty record. With two good records in front,
    // `kept` is 2 and the message starts with "/2".
    struct Case {
        const char* table;
        size_t kept;
        const char* message;
    };
    const std::string good =
        R"({"ID": 1, "Name": "key", "ItemType": "vk2_d3_cz", "Description": "", "NeedShow": false})";
    // The first case with a faulty record has a good one after it and still keeps 1, which shows
    // that reading ends at the fault instead of skipping it. In the "Vk2_d3_qian" case the two
    // good records share ID 1 and both count, so the list does not drop duplicates; that case also
    // shows that type names are case-sensitive. The largest ID does not fit a signed 64-bit
    // number, yet the message must print it unchanged.
    const std::vector<Case> cases = {
        {"not json", 0, "not a JSON array"},
        {R"({"ID": 1})", 0, "not a JSON array"},
        {"[GOOD, {\"ID\": 2, \"Name\": \"coin\", \"ItemType\": \"vk2_d3_qian\", \"NeedShow\": false}, GOOD]",
         1, "/1 has no text \"Description\""},
        {"[GOOD, {\"ID\": \"2\", \"Name\": \"coin\", \"ItemType\": \"vk2_d3_qian\", \"Description\": \"\", "
         "\"NeedShow\": false}]",
         1, "/1 has a non-integer \"ID\""},
        {"[GOOD, GOOD, {\"ID\": 2, \"Name\": \"coin\", \"ItemType\": \"Vk2_d3_qian\", \"Description\": \"\", "
         "\"NeedShow\": false}]",
         2, "/2 names no item type \"Vk2_d3_qian\""},
        // Cut down to 32 bits these would be items 1 and -1: refused, never truncated.
        {"[GOOD, {\"ID\": 4294967297, \"Name\": \"coin\", \"ItemType\": \"vk2_d3_qian\", \"Description\": "
         "\"\", \"NeedShow\": false}]",
         1, "/1 has an \"ID\" 4294967297 outside the 32-bit range"},
        {"[GOOD, {\"ID\": -2147483649, \"Name\": \"coin\", \"ItemType\": \"vk2_d3_qian\", \"Description\": "
         "\"\", \"NeedShow\": false}]",
         1, "/1 has an \"ID\" -2147483649 outside the 32-bit range"},
        {"[GOOD, {\"ID\": 18446744073709551615, \"Name\": \"coin\", \"ItemType\": \"vk2_d3_qian\", "
         "\"Description\": \"\", \"NeedShow\": false}]",
         1, "/1 has an \"ID\" 18446744073709551615 outside the 32-bit range"},
    };
    for (const Case& c : cases) {
        std::string table = c.table;
        // Each pass searches from the start again, so the loop ends only because the replacement
        // text does not itself contain the placeholder.
        for (size_t at; (at = table.find("GOOD")) != std::string::npos;) table.replace(at, 4, good);
        // A new room for each case keeps the record count and the logged message tied to this one
        // table.
        InventoryWorld room("", table.c_str());
        SCOPED_TRACE(table);
        EXPECT_EQ(room.manager->itemList().size(), c.kept);
        EXPECT_TRUE(room.world.log().Contains(c.message));
    }
}

// Two stacks of one type (IDs 2 and 5): one use takes a unit from each stack of 2 or more up to and
// including the first stack of 1, which goes.
TEST(InventoryModel, OneUseActsOnEveryMatchingStackUpToTheFirstSingleOne) {
    struct Case {
        int first, second;            // amounts before
        int firstAfter, secondAfter;  // 0: the stack is gone
    };
    // What counts is a stack's amount before the use. With {2, 1} the first stack drops to 1 but
    // does not end the walk; the second was already single, so it goes and the walk ends there.
    // With {1, 2} the first stack goes at once and the second keeps its 2.
    for (const Case& c :
         std::vector<Case>{{1, 1, 0, 1}, {2, 1, 1, 0}, {2, 2, 1, 1}, {1, 2, 0, 2}, {3, 1, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.first << "," << c.second);
        InventoryWorld room;
        room.Store(2, c.first);
        room.Store(5, c.second);
        room.SlotAt(0)->OnClickDown();
        // The item to use comes from the hand, so a slot has to be selected first. Matching is by
        // item type, which is why ID 5 can lose a unit while ID 2 is held.
        room.inventory->RemoveItem(*room.manager->PickeUIItemComponent());
        EXPECT_EQ(room.AmountAt(0), c.firstAfter);
        EXPECT_EQ(room.AmountAt(1), c.secondAfter);
        // Every use ends the hold, whether or not the selected stack survives it.
        EXPECT_TRUE(room.AtRest());
    }
}

TEST(InventoryModel, UsingAStackOfTwoLeavesOneWithAnEmptyLabelThenFreesTheSlot) {
    InventoryWorld room;
    room.Store(1, 2);
    room.SlotAt(0)->OnClickDown();
    room.inventory->RemoveItem(*room.manager->PickeUIItemComponent());
    EXPECT_EQ(room.AmountAt(0), 1);
    EXPECT_EQ(room.LabelAt(0), "");
    // The first use put the picked item back, so the remaining unit has to be selected again
    // before it can be used.
    room.SlotAt(0)->OnClickDown();
    EXPECT_FALSE(room.StackAt(0)->gameObject()->activeSelf());  // the single unit is in the hand
    room.inventory->RemoveItem(*room.manager->PickeUIItemComponent());
    EXPECT_FALSE(room.SlotAt(0)->IsOccupied());
    // The selected stack is gone: the handle to it reads as unset, and ending the hold is safe.
    EXPECT_FALSE(room.inventory->CurrSlotUiItem);
    // Ending the hold normally concerns the selected stack too, which no longer exists here; the
    // call has to cope with an unset handle.
    room.manager->HidePickItemInfo(false);
    EXPECT_EQ(room.inventory->FindEmptySlot(), room.SlotAt(0));
}

TEST(InventoryModel, RemoveItemByIdTakesWholeNumbersOnly) {
    InventoryWorld room;
    room.Store(2, 2);
    room.Store(1);
    // A parser that stopped at the first non-digit would read 2 and take a unit from slot 0. The
    // amount staying at 2 shows that the whole text is refused.
    room.inventory->RemoveItemById("2x");
    EXPECT_TRUE(room.world.log().Contains("RemoveItemById: \"2x\" is not a whole decimal number"));
    EXPECT_EQ(room.AmountAt(0), 2);
    // Unlike a use from the hand, this needs no selection. It takes one unit, not the whole stack,
    // and leaves other IDs alone.
    room.inventory->RemoveItemById("2");
    EXPECT_EQ(room.AmountAt(0), 1);
    EXPECT_EQ(room.AmountAt(1), 1);
}

TEST(InventoryModel, EmptyingReturnsThePickedItemToRestAlsoWhenThereIsNothingToEmpty) {
    InventoryWorld room;
    // Nothing has been stored yet, so a shortcut out of the function for an empty inventory must
    // still put the picked item to rest.
    room.inventory->RemoveAllItem();
    EXPECT_TRUE(room.AtRest());
    room.Store(1);
    room.Store(2, 3);
    room.SlotAt(0)->OnClickDown();
    EXPECT_TRUE(room.manager->IsPickedItem());
    room.inventory->RemoveAllItem();
    EXPECT_TRUE(room.AtRest());
    // The picked item is one object used for every hold. Emptying moves it back to its resting
    // place and leaves it active, ready for the next selection.
    EXPECT_TRUE(room.Picked()->activeSelf());
    EXPECT_EQ(room.inventory->FindEmptySlot(), room.SlotAt(0));
    EXPECT_FALSE(room.SlotAt(1)->IsOccupied());
    EXPECT_FALSE(room.inventory->CurrSlotUiItem);
}

TEST(InventorySlots, SelectingHidesASingleUnitAndAnotherSelectionShowsItAgain) {
    InventoryWorld room;
    room.Store(1);
    room.Store(2, 3);
    room.SlotAt(0)->OnClickDown();
    EXPECT_FALSE(room.StackAt(0)->gameObject()->activeSelf());
    // The picked item starts exactly where the selected stack lies, so the unit seems to leave the
    // slot under the pointer.
    EXPECT_EQ(room.PickedAt(), room.StackAt(0)->transform()->position());
    EXPECT_EQ(room.manager->PickedItemBase()->ID, 1);
    EXPECT_EQ(room.inventory->CurrSlotUiItem.get(), room.StackAt(0));

    // A stack of 3 stays visible with its label when selected; the key comes back.
    room.SlotAt(1)->OnClickDown();
    EXPECT_TRUE(room.StackAt(0)->gameObject()->activeSelf());
    EXPECT_TRUE(room.StackAt(1)->gameObject()->activeSelf());
    EXPECT_EQ(room.LabelAt(1), "3");
    EXPECT_EQ(room.manager->PickedItemBase()->ID, 2);

    // Selecting a stack of the type already in the hand changes nothing.
    room.Picked()->transform()->set_position({9, 9, 0});
    // ID 5 has the same type as ID 2, which is in the hand. The comparison goes by type, so this
    // click is ignored although the stack is another one.
    room.Store(5);
    room.SlotAt(2)->OnClickDown();
    EXPECT_EQ(room.PickedAt(), (engine::Vec3{9, 9, 0}));
    EXPECT_EQ(room.inventory->CurrSlotUiItem.get(), room.StackAt(1));
    // A real selection would have hidden this single unit, so its being visible is further proof
    // that the click did nothing.
    EXPECT_TRUE(room.StackAt(2)->gameObject()->activeSelf());
}

TEST(InventorySlots, ANewStackShowsAnEmptyLabelWhateverItsAmount) {
    InventoryWorld room;
    room.Store(1);
    // SetItem stores the amount but leaves the label empty, and only AddAmount writes the number:
    // 5 shows nothing, and 5 + 1 shows "6".
    room.StackAt(0)->SetItem(room.manager->GetItemById(2), 5);
    EXPECT_EQ(room.AmountAt(0), 5);
    EXPECT_EQ(room.LabelAt(0), "");
    // IsItemMulti is false here with an amount of 5 and true after the next AddAmount, so it
    // cannot stand in for a test of Amount right after SetItem.
    EXPECT_FALSE(room.StackAt(0)->IsItemMulti());
    room.StackAt(0)->AddAmount(1);
    EXPECT_EQ(room.LabelAt(0), "6");
    EXPECT_TRUE(room.StackAt(0)->IsItemMulti());
}

TEST(InventorySlots, ASpriteMoreThanHalfAWorldUnitAcrossOrUpShrinksTheStackTo0_6) {
    struct Case {
        int id;
        float scale;
    };
    // key: 90 × 90 (half-extent exactly 0.45); wide: 92 × 40; tall: 40 × 92.
    for (const Case& c : std::vector<Case>{{1, 1.0f}, {6, 0.6f}, {7, 0.6f}}) {
        SCOPED_TRACE(c.id);
        InventoryWorld room;
        room.Store(c.id);
        EXPECT_FLOAT_EQ(room.StackAt(0)->transform()->localScale().x, c.scale);
        // Shrinking changes only the scale, and the rectangle keeps the sprite's pixel size. The
        // wide sprite stays 92 × 40 and is drawn at 55.2 × 24; reducing the rectangle as well
        // would shrink it twice.
        EXPECT_EQ(room.StackAt(0)->Item_Img()->rectTransform()->sizeDelta(),
                  room.StackAt(0)->Item_Img()->sprite->pixelSize());
    }
    EXPECT_FALSE(ItemSpriteIsLarge({0.45f, 0.45f}));
    EXPECT_TRUE(ItemSpriteIsLarge({0.46f, 0.1f}));
}

TEST(InventorySlots, OnlyTheExactTextTrueMakesTheTabBlockInput) {
    InventoryWorld room;
    auto* panel =
        engine::GameObject::Find("UICanvas/ItemInventoryTab_Panel")->GetComponent<ItemInventoryTab_Panel>();
    auto* group = panel->gameObject()->GetComponent<engine::CanvasGroup>();
    // The order matters. "True" and "false" each follow a "true", so they must actively switch
    // blocking off; a text that was merely ignored would leave it on. The last two start from off
    // and must not switch it on.
    for (auto [text, blocks] : std::vector<std::pair<const char*, bool>>{
             {"true", true}, {"True", false}, {"true", true}, {"false", false}, {"", false}, {"1", false}}) {
        panel->EnablePanelRaycasts(text);
        EXPECT_EQ(group->blocksRaycasts, blocks) << text;
    }
}

TEST(InventorySlots, HidingTheOtherSlotsLeavesOneTakingThePointer) {
    InventoryWorld room;
    // The other slots stay in place and only their images stop taking the pointer, so the layout
    // does not move.
    room.inventory->HideOtherSlot(room.SlotAt(1));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(room.SlotAt(i)->GetComponent<engine::Image>()->raycastTarget, i == 1) << i;
    // Gives the pointer back to all three slots, with no need to say which one had been left on.
    room.inventory->SHowAllSlot();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(room.SlotAt(i)->GetComponent<engine::Image>()->raycastTarget);
}

}  // namespace
}  // namespace inventory_test
