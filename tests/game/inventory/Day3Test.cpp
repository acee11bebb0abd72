// Day 3 of the shipped game on the shipped main scene, played through real taps and drags from
// the inventory slots: the screwdriver opens the vent, the note behind it shows the item pop-up,
// the clock set to five opens on the key (the top bar's clock turning with it), the key opens the
// chest, two coins stack and light the door slot's lamps, the slot sends the key back, the door
// slides open and the day is won. Also the cover layer taking a held item back, and a level load
// emptying the inventory.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/core/BasePanel.h"
#include "game/core/GameFacade.h"
#include "game/core/TagTool.h"
#include "game/core/UIManager.h"
#include "game/core/panels/Top_Panel.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ItemInventoryTab.h"
#include "game/inventory/Slot.h"
#include "game/inventory/UIItem.h"
#include "game/levels/LevelSystem.h"
#include "tests/support/World.h"

namespace {

using engine::Vec2;
using engine::testing::World;

struct Game {
    World world;
    GameFacade* facade = nullptr;
    Game() {
        game::RegisterGameTypes();
        engine::Resources::SetContentRoot(World::ShippedContent());
        world.engine().platform().SetScreenSize(750, 1334);
        engine::Prefs::SetInt(TagTool::Prefs_FirstEnterLevel, 1);  // a returning player: no tutorial
        engine::LoadScene("Scenes/Main");
        world.Step(3);
        facade = GameFacade::Instance();
    }
    void EnterDay(int id) {
        auto level = facade->levelSystem()->Levels()[static_cast<size_t>(id - 1)];
        level->UnLock = true;
        facade->LoadLevel(level);
        world.Step(3);
    }
    ItemInventoryTab* inventory() const { return ItemInventoryTab::Instance(); }
    UIItem* Stack(int slot) const { return inventory()->SlotArry()[static_cast<size_t>(slot)]->Stack(); }
    int Amount(int slot) const { return Stack(slot) ? Stack(slot)->Amount : 0; }
    Vec2 SlotPoint(int slot) const {
        return World::ScreenPointOf(inventory()->SlotArry()[static_cast<size_t>(slot)]->gameObject());
    }
    // Drag from a slot so that the item (120 pixels above the pointer) arrives over `object`; hold
    // still for the contacts, then let go.
    void DragTo(int slot, const char* object) {
        Vec2 from = SlotPoint(slot);
        Vec2 to = World::ScreenPointOf(engine::GameObject::Find(object)) - Vec2{0, 120 - 40};
        world.Press(from);
        world.MoveTo(from + Vec2{0, 40});
        for (int s = 1; s <= 10; ++s)
            world.MoveTo(from + Vec2{0, 40} + (to - from - Vec2{0, 40}) * (s / 10.0f));
        world.Step(3);
        world.Release(to);
        world.Step(2);
    }
    void Arrow(const char* button) {
        world.TapObject(std::string("UICanvas/Top_Panel/") + button);
        world.StepSeconds(0.8);
    }
    bool AtRest() const {
        InventoryManager* m = InventoryManager::Instance();
        return !m->IsPickedItem() && m->PickedItem()->transform()->position() == m->OriPickItemPos;
    }
};

TEST(Day3, TheVentHidesTheNoteTheClockAtFiveGivesTheKeyTheChestACoinAndTwoCoinsOpenTheDoor) {
    Game game;
    game.EnterDay(3);
    ASSERT_NE(engine::GameObject::Find("Day3"), nullptr);

    // Middle room: the coin on the floor; the clock's door stays shut at twelve. (Holding the crate
    // for its screwdriver is played in a playthrough; here the screwdriver is handed over.)
    game.world.TapObject("Day3/Coin1");
    EXPECT_EQ(game.Amount(0), 1);
    EXPECT_GE(game.world.audio().PlayCount("Get"), 1);
    game.facade->StoreItem("4");
    game.world.TapObject("Day3/Clock/ClockDoor");
    EXPECT_EQ(game.world.audio().PlayCount("locked"), 1);
    EXPECT_EQ(engine::GameObject::Find("Day3/Key"), nullptr);

    // Left room: the screwdriver takes the vent's cover off; the note behind it shows the pop-up.
    game.Arrow("LMove_Bt");
    game.DragTo(1, "Day3/Vent");
    EXPECT_EQ(engine::GameObject::Find("Day3/Vent"), nullptr);
    EXPECT_TRUE(game.AtRest());
    game.world.TapObject("Day3/Note");
    EXPECT_EQ(game.Stack(1)->Item->ID, 3);
    EXPECT_EQ(UIManager::Instance().panelStack().back()->gameObject()->name(), "GetItem_Panel");
    game.world.StepSeconds(0.3);
    game.world.TapObject("UICanvas/GetItem_Panel/Window/OK_Bt");
    EXPECT_EQ(UIManager::Instance().panelStack().back()->gameObject()->name(), "Top_Panel");

    // Middle room: five taps set the clock to five, and the top bar's hand turns with it; only then
    // does the clock's door open on the key.
    game.Arrow("RMove_Bt");
    for (int tap = 0; tap < 5; ++tap) {
        game.world.TapObject("Day3/Clock");
        game.world.StepSeconds(0.05);
    }
    game.world.StepSeconds(0.3);
    auto angleOf = [](const char* path) {
        return engine::GameObject::Find(path)->transform()->localEulerAngles().z;
    };
    EXPECT_NEAR(std::fmod(angleOf("Day3/Clock/HourHand") + 720.0f, 360.0f), 210.0f, 0.01f);
    EXPECT_NEAR(std::fmod(angleOf("UICanvas/Top_Panel/Bar/Zhong_Img/Zhen_Img") + 720.0f, 360.0f), 210.0f, 0.01f);
    game.world.TapObject("Day3/Clock/ClockDoor");
    ASSERT_NE(engine::GameObject::Find("Day3/Key"), nullptr);
    game.world.TapObject("Day3/Key");
    ASSERT_EQ(game.Amount(2), 1);
    EXPECT_EQ(game.Stack(2)->Item->ItemType, ItemType::vk2_d3_cz);

    // Left room: the key opens the chest, and its coin stacks on the first.
    game.Arrow("LMove_Bt");
    game.DragTo(2, "Day3/Chest");
    EXPECT_EQ(game.Stack(2), nullptr);
    EXPECT_TRUE(game.AtRest());
    ASSERT_NE(engine::GameObject::Find("Day3/Coin2"), nullptr);
    game.world.TapObject("Day3/Coin2");
    EXPECT_EQ(game.Amount(0), 2);
    EXPECT_EQ(game.Stack(0)->Amount_Text()->get_text(), "2");

    // Right room: each coin lights a lamp on the door's slot; with both the door slides open.
    game.Arrow("RMove_Bt");
    game.Arrow("RMove_Bt");
    game.DragTo(0, "Day3/Door/Closed/CoinBox");
    EXPECT_EQ(game.Amount(0), 1);
    EXPECT_NE(engine::GameObject::Find("Day3/Door/Closed/CoinBox/Lamp1"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Day3/Door/Closed/CoinBox/Lamp2"), nullptr);
    game.DragTo(0, "Day3/Door/Closed/CoinBox");
    EXPECT_EQ(game.Stack(0), nullptr);
    EXPECT_NE(engine::GameObject::Find("Day3/Door/Closed/CoinBox/Lamp2"), nullptr);
    game.world.StepSeconds(1.3);
    // The leaf slid straight up out of the frame (only y was asked for; x and z stay).
    engine::Vec3 leaf = engine::GameObject::Find("Day3/Door/Closed")->transform()->position();
    EXPECT_NEAR(leaf.x, 15, 1e-4);
    EXPECT_NEAR(leaf.y, 7.3, 1e-4);
    EXPECT_NEAR(leaf.z, 0, 1e-4);
    game.world.TapObject("Day3/Door");
    game.world.StepSeconds(1.0);
    EXPECT_EQ(UIManager::Instance().panelStack().back()->gameObject()->name(), "JieSuan_Panel");
    EXPECT_TRUE(game.facade->GetCurrLevel()->Pass);
}

// The key dropped on the coin slot goes back with a sound and lights nothing: the slot's block
// jumps past its coin branch (a jump into it once lit the lamps and opened the door for a key).
TEST(Day3, TheCoinSlotSendsTheKeyBackAndLightsNothing) {
    Game game;
    game.EnterDay(3);
    game.facade->StoreItem("1");
    game.Arrow("RMove_Bt");
    game.DragTo(0, "Day3/Door/Closed/CoinBox");
    EXPECT_EQ(game.Amount(0), 1);
    EXPECT_TRUE(game.Stack(0)->gameObject()->activeSelf());
    EXPECT_TRUE(game.AtRest());
    EXPECT_EQ(game.world.audio().PlayCount("locked"), 1);
    game.world.StepSeconds(1.5);
    EXPECT_EQ(engine::GameObject::Find("Day3/Door/Closed/CoinBox/Lamp1"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Day3/Door/Closed/CoinBox/Lamp2"), nullptr);
    EXPECT_NEAR(engine::GameObject::Find("Day3/Door/Closed")->transform()->position().y, 0.1, 1e-4);
}

// The bar's clock hand turns by whole hours and refuses anything else without moving.
TEST(Day3, TheTopBarClockTurnsByWholeHoursOnly) {
    Game game;
    game.EnterDay(3);
    auto* top = engine::GameObject::Find("UICanvas/Top_Panel")->GetComponent<Top_Panel>();
    ASSERT_NE(top, nullptr);
    auto angle = [&] { return std::fmod(top->Zhen_Img->transform()->localEulerAngles().z + 720.0f, 360.0f); };
    struct Case { const char* hours; float expected; bool logged; };
    const Case cases[] = {{"1", 330, false}, {"2", 270, false}, {"-3", 0, false}, {"12", 0, false},
                          {"x", 0, true}, {"", 0, true}, {"1.5", 0, true}, {"99", 0, true}};
    for (const Case& c : cases) {
        game.world.log().Clear();
        top->TurnClockHand(c.hours);
        EXPECT_NEAR(std::fmod(angle(), 360.0f), c.expected, 0.01f) << c.hours;
        EXPECT_EQ(game.world.log().Contains("TurnClockHand"), c.logged) << c.hours;
    }
}

TEST(Day3, TheCoverTakesAHeldItemBackAndALevelLoadEmptiesTheInventory) {
    Game game;
    game.EnterDay(3);
    game.facade->StoreItem("2");
    game.facade->StoreItem("1");
    InventoryManager* manager = InventoryManager::Instance();
    game.inventory()->SlotArry()[1]->OnClickDown();
    ASSERT_TRUE(manager->IsPickedItem());
    game.facade->ShowZzScence();
    EXPECT_TRUE(game.AtRest());
    EXPECT_TRUE(game.inventory()->SlotArry()[1]->IsEndDrag);
    EXPECT_TRUE(game.Stack(1)->gameObject()->activeSelf());
    game.facade->HideZzScence();
    EXPECT_FALSE(game.inventory()->SlotArry()[1]->IsEndDrag);

    game.inventory()->SlotArry()[0]->OnClickDown();
    game.EnterDay(3);
    EXPECT_EQ(game.inventory()->FindEmptySlot(), game.inventory()->SlotArry()[0].get());
    EXPECT_EQ(game.Stack(1), nullptr);
    EXPECT_TRUE(game.AtRest());
}

TEST(Day3, AFullInventoryLeavesTheSceneItemWhereItIs) {
    Game game;
    game.EnterDay(3);
    for (const char* id : {"1", "4"}) game.facade->StoreItem(id);
    std::vector<ItemPtr> extra;
    for (int id = 10; id < 14; ++id) {
        extra.push_back(std::make_shared<ItemBase>(id, "gear", ItemType::vk2_d30_xs, "", false));
        game.inventory()->StoreItem(extra.back());
    }
    ASSERT_EQ(game.inventory()->FindEmptySlot(), nullptr);
    game.world.TapObject("Day3/Coin1");
    EXPECT_TRUE(game.world.log().Contains("已经没有空槽了"));
    EXPECT_NE(engine::GameObject::Find("Day3/Coin1"), nullptr);
    // A freed slot lets the player pick it up after all.
    game.inventory()->RemoveItemById("10");
    game.world.TapObject("Day3/Coin1");
    EXPECT_EQ(engine::GameObject::Find("Day3/Coin1"), nullptr);
}

}  // namespace
