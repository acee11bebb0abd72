/*
 * Ties a game system to the facade that GameFacade::Instance() finds.
 */
#include "game/core/IGameSystem.h"

#include "game/core/GameFacade.h"

void IGameSystem::Init() {
    mGameFacade = GameFacade::Instance();
}
