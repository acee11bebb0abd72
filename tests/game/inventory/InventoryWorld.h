// InventoryWorld: a headless room with the inventory and nothing else of the game: a catalogue and
// item atlas of its own, the picked-item object (sprite, highlight child, marker child, trigger
// collider, the picked item's draggable), a tab of three slots under a camera-mode canvas, two
// overlapping drop targets ("Lock", "Lock2") and a level flowchart "Logic" whose blocks the tests
// describe. Sprites: 90 × 90 pixels (half-extent exactly 0.45) except "wide" (92 × 40) and "tall"
// (40 × 92).
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/flow/Block.h"
#include "engine/flow/Flowchart.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ItemInventoryTab.h"
#include "game/inventory/Slot.h"
#include "game/inventory/UIItem.h"
#include "tests/engine/flow/FlowWorld.h"
#include "tests/game/core/panels/ScreensWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace inventory_test {

// ID 1 twice (the first wins); IDs 2 and 5 share the type vk2_d3_qian; 3 shows the pop-up; 4 is d_sdt.
inline const char* kCatalogue = R"([
  {"ID": 1, "Name": "key", "ItemType": "vk2_d3_cz", "Description": "a key", "NeedShow": false},
  {"ID": 1, "Name": "wide", "ItemType": "vk2_d1_bz", "Description": "shadowed", "NeedShow": false},
  {"ID": 2, "Name": "coin", "ItemType": "vk2_d3_qian", "Description": "", "NeedShow": false},
  {"ID": 3, "Name": "note", "ItemType": "vk2_d3_qianhe", "Description": "", "NeedShow": true},
  {"ID": 4, "Name": "gear", "ItemType": "d_sdt", "Description": "", "NeedShow": false},
  {"ID": 5, "Name": "coin", "ItemType": "vk2_d3_qian", "Description": "another coin", "NeedShow": false},
  {"ID": 6, "Name": "wide", "ItemType": "vk2_d4_yl", "Description": "", "NeedShow": false},
  {"ID": 7, "Name": "tall", "ItemType": "vk2_d4_ys", "Description": "", "NeedShow": false}
])";

// Each entry opens with a comma because Scene() appends the result straight after the Template
// child in the same array. Moving the slots to the front of that array would leave invalid JSON.
inline std::string Slots() {
    std::string slots;
    for (int i = 0; i < 3; ++i) {
        // The anchor is the bottom centre of the panel, so x runs -150, 0, 150 for i = 0, 1, 2. At
        // 110 wide, neighbours stay 40 apart and a press on one slot's centre cannot land on
        // another.
        slots += R"(, {"name": "Slot)" + std::to_string(i) +
                 R"(", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [)" +
                 std::to_string(-150 + 150 * i) + R"(, 100], "sizeDelta": [110, 110]},
                  "components": [{"type": "Image"}, {"type": "Slot", "PreItem": "@UICanvas/ItemInventoryTab_Panel/Template"}]})";
    }
    return slots;
}

// `blocks` is pasted inside the flowchart's "blocks" array: pass comma-separated JSON objects with
// no trailing comma, or an empty string for a flowchart without blocks.
inline std::string Scene(const std::string& blocks) {
    // Lock covers x 1.25 to 2.75 and Lock2 1.55 to 3.05, so they share 1.55 to 2.75. PickItem
    // starts at y -20, far below the camera's view of -5 to 5. Tests reach its children by index,
    // so Highlight must stay first and Marker second.
    return R"([
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"name": "InventoryManager_Empty",
   "components": [{"type": "InventoryManager", "pickedItem": "@PickItem", "OrihHight": "#ffffffff"}]},
  {"name": "PickItem", "transform": {"position": [0, -20, 0]},
   "components": [{"type": "SpriteRenderer", "sortingOrder": 20}, {"type": "UIItem"},
                  {"type": "BoxCollider2D", "size": [0.8, 0.8], "isTrigger": true},
                  {"type": "PickItemDraggable", "returnOnCompleted": false, "returnDuration": 0.2}],
   "children": [{"name": "Highlight", "components": [{"type": "SpriteRenderer", "sortingOrder": 21}]},
                {"name": "Marker", "active": false, "components": [{"type": "SpriteRenderer"}]}]},
  {"name": "UICanvas", "rect": {},
   "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "@Main Camera:Camera", "planeDistance": 5},
                  {"type": "CanvasScaler", "referenceResolution": [750, 1334], "matchWidthOrHeight": 1}],
   "children": [{"name": "ItemInventoryTab_Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 "components": [{"type": "CanvasGroup"}, {"type": "ItemInventoryTab_Panel"}, {"type": "ItemInventoryTab"}],
                 "children": [{"name": "Template", "active": false, "rect": {"sizeDelta": [90, 90]},
                               "components": [{"type": "Image", "raycastTarget": false}, {"type": "UIItem"}],
                               "children": [{"name": "Count", "rect": {"sizeDelta": [40, 30]},
                                             "components": [{"type": "Text", "raycastTarget": false}]}]})" +
           Slots() + R"(]}]},
  {"name": "Lock", "transform": {"position": [2, 2, 0]},
   "components": [{"type": "BoxCollider2D", "size": [1.5, 1.5], "isTrigger": true}]},
  {"name": "Lock2", "transform": {"position": [2.3, 2, 0]},
   "components": [{"type": "BoxCollider2D", "size": [1.5, 1.5], "isTrigger": true}]},
  {"name": "Logic", "components": [{"type": "Flowchart", "blocks": [)" +
           blocks + R"(]}]}
])";
}

// Builds the whole room in its constructor and then offers shorthands for acting on it and reading
// it back. The three pointers are borrowed from the loaded scene, so they are of use only while
// its objects live.
struct InventoryWorld {
    engine::testing::World world;
    engine::testing::TempFolder content;
    InventoryManager* manager = nullptr;
    ItemInventoryTab* inventory = nullptr;
    engine::Flowchart* logic = nullptr;

    // The order matters: types are registered and the content files written before the scene text
    // that relies on them is loaded, and the lookups come last because they need the loaded
    // objects.
    explicit InventoryWorld(const std::string& blocks = "", const char* catalogue = kCatalogue) {
        game::RegisterGameTypes();
        engine::TypeRegistry::Register<engine::testing::Mark>("Mark");
        // The list of marks is static and outlives a world, so without this a test that builds
        // several rooms in a loop would see the marks of the earlier ones.
        engine::testing::Mark::Seen().clear();
        screens_test::WriteFile(content.path() / "Jsons/Item.json", catalogue);
        screens_test::WriteFile(content.path() / "Atlas/ItemAtlas.atlas.json",
                                R"({"defaults": {"size": [90, 90], "shape": "rect", "fill": "#ffffff"},
                "sprites": {"key": {}, "coin": {}, "note": {}, "gear": {}, "wide": {"size": [92, 40]},
                            "tall": {"size": [40, 92]}}})");
        engine::Resources::SetContentRoot(content.path());
        // This equals the canvas's reference resolution, so one canvas unit is one pixel. With an
        // orthographic size of 5, ten world units fill 1334 pixels, or 133.4 pixels per unit.
        world.engine().platform().SetScreenSize(750, 1334);
        engine::LoadSceneText(Scene(blocks), "inventory.prefab.json");
        world.Step();
        manager = InventoryManager::Instance();
        inventory = ItemInventoryTab::Instance();
        engine::GameObject* logicObject = engine::GameObject::Find("Logic");
        logic = logicObject ? logicObject->GetComponent<engine::Flowchart>() : nullptr;
    }

    // There is no range check: i must be 0 to 2.
    Slot* SlotAt(int i) const { return inventory->SlotArry()[static_cast<size_t>(i)].get(); }
    // Null when the slot has no stack. A stack that is there may still be inactive, as when its
    // single unit is being dragged, so tests check activeSelf separately.
    UIItem* StackAt(int i) const { return SlotAt(i)->Stack(); }
    int AmountAt(int i) const { return StackAt(i) ? StackAt(i)->Amount : 0; }
    // The dash tells a slot without a stack from a stack whose label is empty.
    std::string LabelAt(int i) const { return StackAt(i) ? StackAt(i)->Amount_Text()->get_text() : "-"; }
    // Units go in one call at a time, so Store(2, 2) makes two separate pickups that end as one
    // stack of 2.
    void Store(int id, int times = 1) {
        for (int i = 0; i < times; ++i) inventory->StoreItem(id);
    }
    engine::GameObject* Picked() const { return manager->PickedItem(); }
    engine::Vec3 PickedAt() const { return Picked()->transform()->position(); }
    // Says nothing about whether the object is active; a test that hides the item has to check
    // that itself.
    bool AtRest() const { return !manager->IsPickedItem() && PickedAt() == manager->OriPickItemPos; }
    engine::Vec2 At(const char* path) const {
        return engine::testing::World::ScreenPointOf(engine::GameObject::Find(path));
    }
    engine::Vec2 SlotPoint(int i) const {
        return engine::testing::World::ScreenPointOf(SlotAt(i)->gameObject());
    }
    // A real drag from a slot: press, move in steps so that the item (120 pixels above the pointer)
    // reaches `to`, hold still for the contacts, release.
    void DragFromSlot(int i, engine::Vec2 to, int holdFrames = 3) {
        engine::Vec2 from = SlotPoint(i);
        // The pointer aims 120 lower than `to`: for (600, 900) it ends at (600, 780). The grab
        // offset is kept, so the distance moved before the drag began is missing from the item's
        // final position; choose a point well inside the target.
        engine::Vec2 target = to - engine::Vec2{0, 120};
        world.Press(from);
        // Starts at 1 because the press already happened at `from`; s = 10 gives the factor 1 and
        // lands on the target.
        for (int s = 1; s <= 10; ++s) world.MoveTo(from + (target - from) * (static_cast<float>(s) / 10.0f));
        world.Step(holdFrames);
        world.Release(target);
    }
    // Starts a block by name without any drop. Tests read Marks() right after it with no frame
    // between, which suits only blocks that finish without waiting.
    void Run(const char* block) { logic->ExecuteBlock(block); }
    // This is the live list, not a copy: copy it before sorting, or the recorded order is lost.
    static std::vector<std::string>& Marks() { return engine::testing::Mark::Seen(); }
};

}  // namespace inventory_test
