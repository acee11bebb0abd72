/*
 * Derives a day's width from its SizeType, formats a record for log messages and binds the fields
 * to their JSON keys. LevelSystem uses the width to warn of odd table entries and the text to
 * report a record that is not in its table.
 */
#include "game/levels/Level.h"

#include "engine/core/Debug.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

int Level::ScreenCount() const {
    switch (SizeType) {
        case 0:
            return 1;
        case 1:
        case 2:
            return 2;
        case 3:
        case 4:
            return 3;
        default:
            // Zero marks an unknown SizeType; WarnOfOddScreens tests for it, so it must not become
            // a real width.
            return 0;
    }
}

std::string Level::ToString() const {
    return engine::Str("Id: ", Id, ", Name: ", Name, ",KeySprites: ", KeySprites,
                       ",UsedUnLockNewLv: ", Flag(UsedUnLockNewLv), ",Pass:", Flag(Pass),
                       ",SizeType: ", SizeType, ",InitScreen: ", InitScreen, ",NeedTime:", Flag(NeedTime),
                       ", UnLock:", Flag(UnLock));
}

void Level::Reflect(engine::TypeBuilder<Level>& type) {
    // These strings are the keys in the level table and the save, so a renamed key no longer
    // matches records already written.
    type.Field("Id", &Level::Id)
        .Field("Name", &Level::Name)
        .Field("KeySprites", &Level::KeySprites)
        .Field("UsedUnLockNewLv", &Level::UsedUnLockNewLv)
        .Field("Pass", &Level::Pass)
        .Field("SizeType", &Level::SizeType)
        .Field("InitScreen", &Level::InitScreen)
        .Field("NeedTime", &Level::NeedTime)
        .Field("UnLock", &Level::UnLock);
}
