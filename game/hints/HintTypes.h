// RegisterHintTypes: registers the hint records, the answer page, the hint manager and the hint mall
// with the type registry, so the table mapper and scene files reach them (part of the game's
// registration). Safe to call again.
#pragma once

void RegisterHintTypes();
