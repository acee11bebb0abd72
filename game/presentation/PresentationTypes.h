// game::RegisterPresentationTypes: registers the presentation services' components and enumerations
// (screen adaptation) with the type registry, so scene files name them. Safe to call more than once.
#pragma once

namespace game {

void RegisterPresentationTypes();

}  // namespace game
