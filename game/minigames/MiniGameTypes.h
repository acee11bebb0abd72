// Registration of the mini-games' components, commands and enumerations.
#pragma once

namespace game {

void RegisterMiniGameTypes();

}  // namespace game
