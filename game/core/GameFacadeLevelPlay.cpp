// The level-play half of the facade: the cover layers (and, with the level screens, entering a
// level, its result and the data-flowchart helpers).
#include "engine/core/Core.h"
#include "game/core/GameFacade.h"

void GameFacade::ShowZzScence() {
    if (ZZ) ZZ->SetActive(true);
    if (UiZZ) UiZZ->SetActive(true);
}

void GameFacade::HideZzScence() {
    if (ZZ) ZZ->SetActive(false);
    if (UiZZ) UiZZ->SetActive(false);
}
