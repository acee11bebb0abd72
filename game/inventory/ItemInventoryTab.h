// ItemInventoryTab: the game's one inventory, on the scene object "ItemInventoryTab_Panel" beside
// the panel component; everything reaches it through Instance().
#pragma once

#include "game/inventory/Inventory.h"

class ItemInventoryTab : public Inventory {
public:
    // The live inventory, or the one on the active object "ItemInventoryTab_Panel"; null when none.
    static ItemInventoryTab* Instance();
    const std::vector<engine::Ref<Slot>>& FindAllSlots() const { return SlotArry(); }
    // The first occupied slot whose stack has the picked item's type; null when none.
    Slot* FindItemByPickItem() const;

    static void Reflect(engine::TypeBuilder<ItemInventoryTab>& type);

protected:
    void Awake() override;

private:
    inline static engine::Ref<ItemInventoryTab> _instance;
};
