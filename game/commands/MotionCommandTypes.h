// The transform and motion commands of level scripts: registration with the type registry (so
// level templates can name them and the editor lists them) and the texts and colour they share.
#pragma once

#include "engine/flow/Command.h"

namespace game {

// The button colour of most of the game's commands.
inline constexpr engine::Color kCommandColor = engine::Rgba8(235, 191, 217, 255);

// The help text shared by the moving and tinting tween commands.
inline constexpr const char* kMoveHelp =
    "Moves a game object to a specified position over time. The position can be defined by a transform "
    "in another object (using To Transform) or by setting an absolute position (using To Position, if "
    "To Transform is set to None).";

void RegisterMotionCommandTypes();

}  // namespace game
