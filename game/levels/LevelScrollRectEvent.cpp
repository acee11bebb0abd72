/*
 * Turns a finger drag on the level select into a move of its card grid. The grid's local x is
 * stored when the drag begins and handed to the panel when it ends, so the begin call must come
 * first.
 */
#include "game/levels/LevelScrollRectEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameFacade.h"
#include "game/levels/Level_Panel.h"

void LevelScrollRectEvent::Reflect(engine::TypeBuilder<LevelScrollRectEvent>& type) {
    type.Base<engine::Behaviour>();
}

namespace {
engine::GameObject* Grid() {
    GameFacade* facade = GameFacade::Instance();
    Level_Panel* panel = facade ? facade->LevelPanel() : nullptr;
    return panel ? panel->ChangLevel_Grid.get() : nullptr;
}
}  // namespace

void LevelScrollRectEvent::OnBeginDrag(engine::PointerEventData&) {
    if (engine::GameObject* grid = Grid()) mBeginPos = grid->transform()->localPosition().x;
}

void LevelScrollRectEvent::OnEndDrag(engine::PointerEventData&) {
    GameFacade* facade = GameFacade::Instance();
    Level_Panel* panel = facade ? facade->LevelPanel() : nullptr;
    if (!panel) return;
    // Stops the scroll's remaining glide before the panel places the grid, so the two do not both
    // move it.
    if (auto* scroll = GetComponent<engine::ScrollRect>()) scroll->StopMovement();
    panel->UpdateChangCard_GridByScrollRect(mBeginPos);
}
