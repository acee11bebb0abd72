// RegisterLevelTypes: registers the level record, the day button and the level select drag handler
// with the type registry, so the table mapper and scene files reach them (part of the game's
// registration). Safe to call again.
#pragma once

void RegisterLevelTypes();
