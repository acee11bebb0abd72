// RegisterLevelTypes: registers the level record, the day button and the level select panel with
// the type registry, so the table mapper and scene files reach them. Safe to call more than once.
#pragma once

void RegisterLevelTypes();
