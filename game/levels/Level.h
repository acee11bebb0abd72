// Level: one day of the game, a record of "Jsons/Level" and of the saved "/Level.json". The level
// system shares each record between the table, the day buttons and the current level, so a win
// recorded on one is seen by all.
#pragma once

#include <string>

namespace engine {
template <typename T>
class TypeBuilder;
}

struct Level {
    int Id = 0;
    std::string Name;
    std::string KeySprites;
    bool UsedUnLockNewLv = false;
    bool Pass = false;
    int SizeType = 0;
    int InitScreen = 1;
    bool NeedTime = false;
    bool UnLock = false;

    std::string ToString() const;
    static void Reflect(engine::TypeBuilder<Level>& type);
};
