// The item catalogue and the picked item.
#include "game/inventory/InventoryManager.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/TagTool.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/ItemInventoryTab.h"
#include "game/inventory/Slot.h"
#include "game/inventory/UIItem.h"

namespace {

constexpr std::string_view kItemTable = "Jsons/Item";

// Loads the atlas on each call and returns null both when the asset is missing and when it is of
// another kind, because the cast of a null or foreign pointer gives null.
std::shared_ptr<engine::Sprite> ItemSprite(const std::string& name) {
    auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(
        engine::Resources::Load("atlas", TagTool::Res_Atlas_ItemAtlas));
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// One record of the table; false with the reason when a key is missing or of the wrong kind.
bool ReadItem(const nlohmann::json& element, ItemBase* item, std::string* why) {
    if (!element.is_object()) {
        *why = "is not an object";
        return false;
    }
    // Fills the reason on failure and tells a wrong kind from an absent key: an "ID" given as text
    // yields `has a non-integer "ID"`, an absent one `has no integer "ID"`.
    auto need = [&](const char* key, bool ok, const char* kind) {
        if (ok) return true;
        *why = engine::Str(element.contains(key) ? "has a non-" : "has no ", kind, " \"", key, "\"");
        return false;
    };
    // The contains test must come first: element is const, and operator[] on a const JSON object
    // may not be asked for a key it lacks.
    auto has = [&](const char* key, auto test) { return element.contains(key) && test(element[key]); };
    // The chain stops at the first failed check, so the reason names the first bad key in this
    // order, and the typed reads further down can't meet a missing key or a wrong kind.
    if (!need("ID", has("ID", [](const auto& v) { return v.is_number_integer(); }), "integer") ||
        !need("Name", has("Name", [](const auto& v) { return v.is_string(); }), "text") ||
        !need("ItemType", has("ItemType", [](const auto& v) { return v.is_string(); }), "text") ||
        !need("Description", has("Description", [](const auto& v) { return v.is_string(); }), "text") ||
        !need("NeedShow", has("NeedShow", [](const auto& v) { return v.is_boolean(); }), "boolean"))
        return false;
    // A level script stores an item by a 32-bit ID; a larger one cut down would name another item.
    const auto& id = element["ID"];
    // The number is compared in the signedness it is stored in, before any narrowing. 2147483648
    // is stored unsigned and is refused as one above the largest int; -1 takes the signed branch
    // and passes.
    const bool inRange =
        id.is_number_unsigned()
            ? id.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : id.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                  id.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!inRange) {
        *why = engine::Str("has an \"ID\" ", id.dump(), " outside the 32-bit range of item IDs");
        return false;
    }
    const std::string typeName = element["ItemType"].get<std::string>();
    // The result is written to *item only after this last check, so a refused record leaves the
    // caller's item as it was.
    const std::optional<ItemType> type = ParseItemType(typeName);
    if (!type) {
        *why = "names no item type \"" + typeName + "\"";
        return false;
    }
    *item = ItemBase(element["ID"].get<int>(), element["Name"].get<std::string>(), *type,
                     element["Description"].get<std::string>(), element["NeedShow"].get<bool>());
    return true;
}

}  // namespace

// Uses the cached reference while it is alive and searches by object name otherwise. A failed
// search leaves the cache null, so the next call searches again.
InventoryManager* InventoryManager::Instance() {
    if (InventoryManager* alive = _instance.get()) return alive;
    engine::GameObject* object = engine::GameObject::Find("InventoryManager_Empty");
    _instance = object ? object->GetComponent<InventoryManager>() : nullptr;
    return _instance.get();
}

// Replaces whatever was cached, so of several managers the last one to awake is the one Instance()
// returns.
void InventoryManager::Awake() {
    _instance = this;
}

void InventoryManager::Start() {
    PickeUIItem = pickedItem ? pickedItem->GetComponent<UIItem>() : nullptr;
    if (PickeUIItem) {
        // The rest place is wherever the scene put the object, read once here, before a drag can
        // move it. Every return to rest uses this value.
        OriPickItemPos = PickeUIItem->transform()->position();
    } else {
        engine::Debug::LogError("InventoryManager: the picked item (pickedItem) has no UIItem");
    }
    // The catalogue is read even when the picked item is not set up, so GetItemById does not
    // depend on it.
    ParseItemJson();
}

void InventoryManager::ParseItemJson() {
    // Emptied before anything can fail: a second call replaces the catalogue instead of adding to
    // it, and a missing or malformed table leaves it empty.
    itemList_.clear();
    auto text = engine::Resources::LoadText(kItemTable);
    if (!text) {
        engine::Debug::LogError(engine::Str(kItemTable, ": the item table is missing"));
        return;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which the next check catches. The null is the unused parser callback.
    nlohmann::json document = nlohmann::json::parse(text->text(), nullptr, false);
    if (document.is_discarded() || !document.is_array()) {
        engine::Debug::LogError(engine::Str(kItemTable, ": the item table is not a JSON array"));
        return;
    }
    for (size_t i = 0; i < document.size(); ++i) {
        ItemBase item;
        std::string why;
        // If the record at index 3 is faulty, the log says "/3" and records 0 to 2 stay in the
        // catalogue.
        if (!ReadItem(document[i], &item, &why)) {
            engine::Debug::LogError(
                engine::Str(kItemTable, ": /", i, " ", why, "; the items from here on are left out"));
            return;
        }
        itemList_.push_back(std::make_shared<ItemBase>(std::move(item)));
    }
}

ItemPtr InventoryManager::GetItemById(int id) const {
    for (const ItemPtr& item : itemList_) {
        if (item->ID == id) return item;
    }
    return nullptr;
}

ItemPtr InventoryManager::PickedItemBase() const {
    return PickeUIItem ? PickeUIItem->Item : nullptr;
}

engine::GameObject* InventoryManager::HighlightChild() const {
    if (!pickedItem || pickedItem->children().empty()) return nullptr;
    return pickedItem->children()[0].get();
}

// Puts the item in the hand: the UIItem takes the shared record, and the object and its highlight
// child take the same sprite. Nothing changes when there is no item or no UIItem. The position is
// left alone, and isPickedItem is set last, once the visuals match.
void InventoryManager::PickItem(const ItemPtr& item) {
    if (!PickeUIItem || !item) return;
    PickeUIItem->Item = item;
    std::shared_ptr<engine::Sprite> sprite = ItemSprite(item->Name);
    if (auto* renderer = pickedItem->GetComponent<engine::SpriteRenderer>()) renderer->set_sprite(sprite);
    if (engine::GameObject* child = HighlightChild()) {
        auto* renderer = child->GetComponent<engine::SpriteRenderer>();
        if (renderer && renderer->sprite() != sprite) renderer->set_sprite(sprite);
    }
    isPickedItem = true;
}

// Chooses the scale from the sprite's half size: bounds of 3 by 2 are passed on as {1.5, 1}.
// Without a renderer the scale stays as it was.
void InventoryManager::SetPickItemScale() {
    if (!pickedItem) return;
    auto* renderer = pickedItem->GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    const engine::Rect bounds = renderer->bounds();
    if (ItemSpriteIsLarge({bounds.width / 2, bounds.height / 2})) {
        // The factor applies to this manager's own scale, not to the picked object's, so repeated
        // calls don't compound: with the manager at 1 the result is 0.6 each time.
        pickedItem->transform()->set_localScale(transform()->localScale() * 0.6f);
    } else {
        pickedItem->transform()->set_localScale({1, 1, 1});
    }
}

void InventoryManager::PickItemAni() {
    if (!OpenPickItemAni || !pickedItem) return;
    using engine::Tween;
    using engine::TweenOptions;
    // Swings to -15 degrees about z and back, half a second each way, while the child's fade below
    // runs on its own 0.3 second beat. Neither ends by itself; EndHighlight pauses them.
    Tween::RotateTo(
        pickedItem.get(), {0, 0, -15},
        TweenOptions().Time(0.5f).Ease(engine::EaseType::linear).Loop(engine::LoopType::pingPong));
    if (engine::GameObject* child = HighlightChild()) {
        Tween::FadeTo(
            child, 0.5f,
            TweenOptions().Time(0.3f).Ease(engine::EaseType::linear).Loop(engine::LoopType::pingPong));
    }
}

void InventoryManager::ShowPickItemInfo() {
    if (!pickedItem) return;
    // The looping tweens are created only the first time. EndHighlight merely pauses them, so
    // later highlights resume them; creating them again would stack a second pair on the same
    // objects.
    if (FirstPlayAni) {
        PickItemAni();
        FirstPlayAni = false;
    } else {
        engine::Tween::Resume(pickedItem.get(), true);
    }
    if (engine::GameObject* child = HighlightChild())
        child->transform()->set_localScale({1.05f, 1.05f, 1.05f});
}

// The highlight off: tweens paused (kept for the next time), upright, normal size and tint.
void InventoryManager::EndHighlight() {
    if (!pickedItem) return;
    // The pause comes before the resets below, since a tween still running would write its own
    // rotation and tint over them.
    engine::Tween::Pause(pickedItem.get(), true);
    pickedItem->transform()->set_rotation(engine::Quat{});
    if (engine::GameObject* child = HighlightChild()) {
        child->transform()->set_localScale({1, 1, 1});
        // The fade may be paused at any point of its cycle, so the colour is put back explicitly.
        if (auto* renderer = child->GetComponent<engine::SpriteRenderer>()) renderer->set_color(OrihHight);
    }
}

// Ends the highlight but not the hold: isPickedItem and the position stay, which suits an item
// that leaves a target while still being dragged.
void InventoryManager::HidePickItemInfo2() {
    if (!OpenPickItemAni) return;
    EndHighlight();
}

// Ends the hold: clears the flag, stops the highlight, shows the selected stack again and moves
// the object to rest. The item itself stays in PickeUIItem; SetPickUIItemNull is what forgets it.
void InventoryManager::HidePickItemInfo(bool /*needSetScale*/) {
    isPickedItem = false;
    EndHighlight();
    if (ItemInventoryTab* inventory = ItemInventoryTab::Instance()) {
        // The selected stack may have been used up and destroyed during the hold, in which case
        // the reference is null and there is nothing to show.
        if (UIItem* stack = inventory->CurrSlotUiItem.get()) stack->ShowItem();
    }
    if (!pickedItem) return;
    pickedItem->transform()->set_position(OriPickItemPos);
    // Whatever the caller asks, the hold ends at the natural size.
    pickedItem->transform()->set_localScale({1, 1, 1});
}

// Finds the stack through FindSlot with the item in the hand, not through CurrSlotUiItem. When no
// slot matches it returns early and the hold goes on unchanged.
void InventoryManager::RestoreUsedItem() {
    const ItemPtr item = PickedItemBase();
    if (!item) return;
    ItemInventoryTab* inventory = ItemInventoryTab::Instance();
    Slot* slot = inventory ? inventory->FindSlot(*item) : nullptr;
    if (!slot) return;
    slot->Stack()->ShowItem();
    HidePickItemInfo(true);
}

void InventoryManager::SetPickUIItemNull() {
    if (PickeUIItem) PickeUIItem->Item = nullptr;
}

void InventoryManager::ReturnPickedObjectToRest() {
    if (!pickedItem) return;
    pickedItem->SetActive(false);
    pickedItem->transform()->set_position(OriPickItemPos);
    pickedItem->SetActive(true);
}

void InventoryManager::Reflect(engine::TypeBuilder<InventoryManager>& t) {
    t.Base<engine::Behaviour>()
        .Field("FirstPlayAni", &InventoryManager::FirstPlayAni)
        .Field("OrihHight", &InventoryManager::OrihHight)
        .Field("pickedItem", &InventoryManager::pickedItem)
        .Field("OpenPickItemAni", &InventoryManager::OpenPickItemAni)
        .Method("RestoreUsedItem", &InventoryManager::RestoreUsedItem)
        .Method("SetPickUIItemNull", &InventoryManager::SetPickUIItemNull);
}
