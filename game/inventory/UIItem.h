// UIItem: one inventory stack (an item and how many), the first child of an occupied slot; the
// picked-item object carries one too, whose Item is the item in the hand. The count label shows
// the amount from 2 up and is empty below that, so a stack is "multi" exactly when its label is
// not empty.
#pragma once

#include "engine/core/Core.h"
#include "game/inventory/ItemBase.h"

namespace engine {
class Image;
class Text;
template <typename T>
class TypeBuilder;
}  // namespace engine

class UIItem : public engine::Behaviour {
public:
    // Shows `item`: its sprite from "Atlas/ItemAtlas" at native size (0.6 of it for a sprite wider
    // or taller than 0.9 world units), an empty label, and for a NeedShow item the item-received
    // pop-up, unless an item of the same type is in the hand.
    void SetItem(const ItemPtr& item, int amount);
    void AddAmount(int amount);
    void ReduceAmount(int amount);
    bool IsItemMulti() const;
    void HideItem();
    void ShowItem();
    void SetLocalPos(engine::Vec3 dosPosition);

    engine::Image* Item_Img();
    engine::Text* Amount_Text();

    ItemPtr Item;
    int Amount = 0;

    static void Reflect(engine::TypeBuilder<UIItem>& type);

private:
    void RefreshLabel();
    engine::Ref<engine::Image> item_Img;
    engine::Ref<engine::Text> amount_Text;
};

// The 0.45 / 0.6 size rule shared by stacks and the picked item: whether a sprite's half-extent in
// world units exceeds 0.45 across or up.
bool ItemSpriteIsLarge(engine::Vec2 halfExtent);
