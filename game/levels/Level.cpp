#include "game/levels/Level.h"

#include "engine/core/Debug.h"
#include "engine/reflect/TypeBuilder.h"

void Level::Reflect(engine::TypeBuilder<Level>& type) {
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

std::string Level::ToString() const {
    auto flag = [](bool b) { return b ? "True" : "False"; };
    return engine::Str("Id: ", Id, ", Name: ", Name, ",KeySprites: ", KeySprites,
                       ",UsedUnLockNewLv: ", flag(UsedUnLockNewLv), ",Pass:", flag(Pass),
                       ",SizeType: ", SizeType, ",InitScreen: ", InitScreen, ",NeedTime:", flag(NeedTime),
                       ", UnLock:", flag(UnLock));
}
