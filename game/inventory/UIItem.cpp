// One inventory stack and its label.
#include "game/inventory/UIItem.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameFacade.h"
#include "game/core/TagTool.h"
#include "game/inventory/GetItem_Panel.h"
#include "game/inventory/InventoryManager.h"

// Takes half the sprite's size, and the limit itself is not large: a sprite 1.0 wide has
// half-extent 0.5 and is shrunk, one 0.9 wide has 0.45 and is not.
bool ItemSpriteIsLarge(engine::Vec2 halfExtent) {
    return halfExtent.x > 0.45f || halfExtent.y > 0.45f;
}

engine::Image* UIItem::Item_Img() {
    // A reference set through the reflected field is kept; the component lookup runs only while it
    // is empty.
    if (!item_Img) item_Img = GetComponent<engine::Image>();
    return item_Img.get();
}

engine::Text* UIItem::Amount_Text() {
    // The true argument includes inactive children, so a hidden label is found too.
    if (!amount_Text) amount_Text = gameObject()->GetComponentInChildren<engine::Text>(true);
    return amount_Text.get();
}

void UIItem::SetItem(const ItemPtr& item, int amount) {
    // Reset first because the size rule below multiplies the current scale: without it, setting a
    // large item twice would give 0.6 and then 0.36.
    transform()->set_localScale({1, 1, 1});
    Item = item;
    Amount = amount;
    std::shared_ptr<engine::Sprite> sprite;
    if (item) {
        auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(
            engine::Resources::Load("atlas", TagTool::Res_Atlas_ItemAtlas));
        // The item's Name is the sprite's key in the atlas. With no item or no atlas the sprite
        // stays null, and the image is cleared rather than left showing the previous item.
        sprite = atlas ? atlas->GetSprite(item->Name) : nullptr;
    }
    if (engine::Image* image = Item_Img()) {
        image->sprite = sprite;
        image->SetNativeSize();
    }
    if (sprite && ItemSpriteIsLarge(sprite->boundsSize() / 2.0f))
        transform()->set_localScale(transform()->localScale() * 0.6f);
    if (item && item->NeedShow) {
        InventoryManager* manager = InventoryManager::Instance();
        const ItemPtr inHand = manager ? manager->PickedItemBase() : nullptr;
        // Compared by type, not by Id, so another item of the type in the hand also keeps the
        // pop-up closed.
        const bool sameInHand = inHand && inHand->ItemType == item->ItemType;
        GameFacade* facade = GameFacade::Instance();
        if (!sameInHand && facade && facade->GetItemPanel())
            facade->GetItemPanel()->SetGetItemInfo(sprite, false);
    }
    // A new stack starts with an empty label, whatever amount it was given.
    if (engine::Text* label = Amount_Text()) label->set_text("");
}

void UIItem::RefreshLabel() {
    if (engine::Text* label = Amount_Text())
        label->set_text(Amount < 2 ? std::string() : std::to_string(Amount));
}

void UIItem::AddAmount(int amount) {
    Amount += amount;
    RefreshLabel();
}

void UIItem::ReduceAmount(int amount) {
    // There is no floor at zero and the stack is not removed here; going from 2 to 1 only empties
    // the label.
    Amount -= amount;
    RefreshLabel();
}

bool UIItem::IsItemMulti() const {
    // The cast is needed because Amount_Text may fill its cached reference on first use.
    auto* self = const_cast<UIItem*>(this);
    engine::Text* label = self->Amount_Text();
    return label && !label->get_text().empty();
}

void UIItem::HideItem() {
    // The object stays a child of its slot, so the slot still counts as occupied while the unit is
    // hidden.
    gameObject()->SetActive(false);
}

void UIItem::ShowItem() {
    gameObject()->SetActive(true);
}

void UIItem::SetLocalPos(engine::Vec3 dosPosition) {
    transform()->set_localPosition(dosPosition);
}

void UIItem::Reflect(engine::TypeBuilder<UIItem>& t) {
    t.Base<engine::Behaviour>()
        .Field("Amount", &UIItem::Amount)
        .Field("item_Img", &UIItem::item_Img)
        .Field("amount_Text", &UIItem::amount_Text)
        .Method("HideItem", &UIItem::HideItem)
        .Method("ShowItem", &UIItem::ShowItem);
}
