// The level-script commands that use the item in the player's hand, usually in the block of a
// drop target (PickItemDrag):
//   ItemInteractionByPlot  the right item is used up (one unit) and the block goes on; a wrong
//                          one with IsMultiple jumps to SpecialIndex and stays in the hand;
//                          otherwise the item goes back and the block stops
//   ItemShowPanel          the right item leaves the hand for a close-up (not used up)
//   JudgeSlot              goes on only while the inventory has an empty slot
//   SetPickItemPos         puts the picked item back at rest and shows its stack
#pragma once

#include <string>

#include "engine/flow/Command.h"
#include "game/inventory/ItemType.h"

class ItemInteractionByPlot : public engine::Command {
public:
    ItemType itemType = ItemType::d_sdt;
    bool IsMultiple = false;
    int SpecialIndex = 0;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return engine::Rgba8(255, 0, 255, 255); }
    static void Reflect(engine::TypeBuilder<ItemInteractionByPlot>& type);
};

class ItemShowPanel : public engine::Command {
public:
    ItemType itemType = ItemType::d_sdt;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return engine::Rgba8(235, 191, 217, 255); }
    static void Reflect(engine::TypeBuilder<ItemShowPanel>& type);
};

class JudgeSlot : public engine::Command {
public:
    void OnEnter() override;
    static void Reflect(engine::TypeBuilder<JudgeSlot>& type);
};

class SetPickItemPos : public engine::Command {
public:
    void OnEnter() override;
    static void Reflect(engine::TypeBuilder<SetPickItemPos>& type);
};
