// Drop targets for the picked item.
#include "game/inventory/PickItemDrag.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/flow/Command.h"
#include "engine/flow/Draggable2D.h"
#include "engine/flow/MusicManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameFacade.h"
#include "game/inventory/InventoryManager.h"

namespace {

constexpr std::string_view kRefusedSound = "Audios/no";

// Several targets may refuse the same drop; the player hears one "no". The sound goes at the data
// flowchart's volume like every other; a room with no game around it (a test's) plays it plainly.
void PlayRefusal() {
    // Shared by all targets, and -1 at first so that a refusal in frame 0 is still heard.
    static long long lastFrame = -1;
    const long long frame = engine::Time::frameCount();
    if (frame == lastFrame) return;
    // Noted before the clip is loaded, so a missing sound is looked up once per frame, not once
    // per refusing target.
    lastFrame = frame;
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(engine::Resources::Load("audio", kRefusedSound));
    if (!clip) return;
    if (GameFacade* facade = GameFacade::InstanceIfAny()) {
        facade->PlaySoundEffect(clip);
    } else {
        engine::MusicManager::Current().PlaySound(clip, 1.0f);
    }
}

}  // namespace

void PickItemDrag::OnEnable() {
    InventoryManager* manager = InventoryManager::Instance();
    engine::GameObject* picked = manager ? manager->PickedItem() : nullptr;
    // Looked up at each enabling, as the picked object belongs to the manager and is not set on
    // the target. Without it the reference is null and IsOurs turns every drag away.
    draggableObject = picked ? picked->GetComponent<engine::Draggable2D>() : nullptr;
    ListenForDragEvents();
    // Comes after ListenForDragEvents because it goes through eventDispatcher, which OnDisable
    // sets to null. The callback holds this, so OnDisable must release the subscription.
    cancelled_ = eventDispatcher->AddListener<engine::DragCancelledEvent>(
        [this](const engine::DragCancelledEvent& e) { OnDragCancelled(e.draggable); });
    RegisterWithDraggable();
}

void PickItemDrag::OnDisable() {
    StopListening();
    cancelled_.Reset();
    refusing_ = false;
    UnregisterFromDraggable();
    eventDispatcher = nullptr;
}

// The null checks matter: a null draggable would otherwise equal an unset draggableObject, and a
// null collider an unset target.
bool PickItemDrag::IsOurs(engine::Draggable2D* draggable, engine::Collider2D* collider) const {
    return targetObject && draggable && draggable == draggableObject.get() && collider == targetObject.get();
}

// Sorts the entry into one of two states: an accepted type highlights the item and sets
// overTarget, any other sets refusing_. With no types listed the loop finds nothing, so every item
// is refused.
void PickItemDrag::OnDragEntered(engine::Draggable2D* draggable, engine::Collider2D* collider) {
    if (!IsOurs(draggable, collider)) return;
    if (itemTypes.empty()) engine::Debug::LogWarning("没有选择触发物品类型");
    InventoryManager* manager = InventoryManager::Instance();
    const ItemPtr item = manager ? manager->PickedItemBase() : nullptr;
    if (!item) return;
    for (ItemType type : itemTypes) {
        if (type == item->ItemType) {
            // The manager can't be null here, since a non-null item was obtained through it.
            manager->ShowPickItemInfo();
            overTarget = true;
            refusing_ = false;
            return;
        }
    }
    refusing_ = true;
}

// Clears both states, so a release after leaving neither starts the block nor sounds the refusal.
void PickItemDrag::OnDragExited(engine::Draggable2D* draggable, engine::Collider2D* collider) {
    if (!IsOurs(draggable, collider)) return;
    if (InventoryManager* manager = InventoryManager::Instance()) manager->HidePickItemInfo2();
    overTarget = false;
    refusing_ = false;
}

void PickItemDrag::OnDragCompleted(engine::Draggable2D* draggable) {
    if (!draggable || draggable != draggableObject.get()) return;
    refusing_ = false;  // another target took the item
    if (!overTarget) return;
    // Reset before the block runs, so the block starts with this drop already settled and a later
    // completion can't run it again without a new entry.
    overTarget = false;
    ExecuteBlock();
}

// Sounds only when the item was released over this target and its type was refused; a cancelled
// drag elsewhere stays silent.
void PickItemDrag::OnDragCancelled(engine::Draggable2D* draggable) {
    if (!draggable || draggable != draggableObject.get() || !refusing_) return;
    refusing_ = false;
    PlayRefusal();
}

std::string PickItemDrag::GetSummary() const {
    if (!targetObject) return "Error: No target object selected";
    if (itemTypes.empty()) return "Error: No item type selected";
    std::string types;
    // The separator goes in only once there is text before it: two types read "the picked item
    // (d_sdt, vk2_d1_bz) onto" followed by the target's name.
    for (ItemType type : itemTypes) types += std::string(types.empty() ? "" : ", ") + ItemTypeName(type);
    return "the picked item (" + types + ") onto " + targetObject->gameObject()->name();
}

void PickItemDrag::Reflect(engine::TypeBuilder<PickItemDrag>& t) {
    // Only the accepted types are added here; the rest of the reflected data comes from
    // DragCompleted.
    t.Base<engine::DragCompleted>().Field("itemTypes", &PickItemDrag::itemTypes);
    engine::CommandInfo(
        t, "Sprite", "PickItemDrag",
        "Starts the block when the picked item of an accepted type is dropped on the target.");
}
