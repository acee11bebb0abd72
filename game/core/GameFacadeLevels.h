// The facade's view of the level system (game/levels). Until the level catalogue is part of the
// build, LevelSystem is an empty game system: start-up runs, no level table is loaded and test
// mode cannot bind its level (it says so).
#pragma once

#include "game/core/IGameSystem.h"

#if __has_include("game/levels/LevelSystem.h")
#include "game/levels/LevelSystem.h"
#define LATCHKEY_HAS_LEVEL_SYSTEM 1
#else
#define LATCHKEY_HAS_LEVEL_SYSTEM 0
class LevelSystem : public IGameSystem {};
#endif
