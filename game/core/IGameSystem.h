// IGameSystem: the base of the game's logic systems (levels, achievements). They are plain objects
// owned by the game facade, not scene components; Init runs once the facade is in place.
#pragma once

#include "engine/core/Ref.h"

class GameFacade;

class IGameSystem {
public:
    virtual ~IGameSystem() = default;
    IGameSystem(const IGameSystem&) = delete;
    IGameSystem& operator=(const IGameSystem&) = delete;

    // Keeps the facade; overriders call this first.
    virtual void Init();
    virtual void Update() {}
    virtual void Release() {}

protected:
    IGameSystem() = default;
    engine::Ref<GameFacade> mGameFacade;
};
