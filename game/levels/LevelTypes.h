// RegisterLevelTypes: registers the level record and the day button with the type registry, so the
// table mapper and scene files reach them (part of the game's registration). Safe to call again.
#pragma once

void RegisterLevelTypes();
