// Level: one day of the game, a record of the level table ("Jsons/Level", persisted as "/Level.json").
// Id is the day number and the record's position in the table + 1; Name is the level template under
// "Protos/Levels/". Only Pass, UnLock and UsedUnLockNewLv change in play, and only from false to true.
// The table keeps its records shared, so a level button and the current level see every change.
#pragma once

#include <string>

namespace engine {
template <typename T>
class TypeBuilder;
}

struct Level {
    int Id = 0;
    std::string Name;
    std::string KeySprites;  // carried and saved for the assets; the code does not read it
    bool UsedUnLockNewLv = false;
    bool Pass = false;
    int SizeType = 0;    // 0 one screen; 1/2 two screens (common/full layout); 3/4 three screens
    int InitScreen = 1;  // 1 left, 2 middle (right of two), 3 right
    bool NeedTime = false;
    bool UnLock = false;

    // The screens SizeType makes the day wide (1, 2 or 3); 0 for a SizeType outside 0..4.
    int ScreenCount() const;

    // "Id: 1, Name: Day1,KeySprites: ,..." for diagnostics.
    std::string ToString() const;

    // JSON keys are the field names in this order.
    static void Reflect(engine::TypeBuilder<Level>& type);
};
