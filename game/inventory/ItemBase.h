// ItemBase: one entry of the item catalogue ("Jsons/Item"). The catalogue, the slot stacks and the
// picked item share each record (std::shared_ptr), so comparing two of them by pointer asks
// whether they are the same entry; nothing copies one.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/inventory/ItemType.h"

struct ItemBase {
    ItemBase() = default;
    ItemBase(int id, std::string name, ::ItemType itemType, std::string des, bool needShow)
        : ID(id),
          Name(std::move(name)),
          ItemType(itemType),
          Description(std::move(des)),
          NeedShow(needShow) {}
    ItemBase(int id, std::string name, std::string des, bool needShow)
        : ItemBase(id, std::move(name), ::ItemType::d_sdt, std::move(des), needShow) {}

    int ID = 0;
    std::string Name;                         // the item's sprite in "Atlas/ItemAtlas"
    ::ItemType ItemType = ::ItemType::d_sdt;  // the member keeps the table's key as its name
    std::string Description;                  // read, never shown
    bool NeedShow = false;                    // a new stack of it shows the item-received pop-up
};

using ItemPtr = std::shared_ptr<ItemBase>;
