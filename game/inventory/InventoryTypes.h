// Registration of the inventory's types: the item enumeration, the catalogue and inventory
// components, the slots and stacks, the picked item's drag and drop targets, the scene pick-up and
// the item commands of level scripts.
#pragma once

namespace game {

void RegisterInventoryTypes();

}  // namespace game
