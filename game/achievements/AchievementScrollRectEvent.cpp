/*
 * Tells a drag's direction from two readings of the album grid's local x: the drag's start stores
 * the first in mBeginPos, its end hands that to the album, which reads the second itself, and both
 * handlers do nothing while the facade or its album is missing.
 */
#include "game/achievements/AchievementScrollRectEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ScrollRect.h"
#include "game/achievements/Achievement_Panel.h"
#include "game/core/GameFacade.h"

void AchievementScrollRectEvent::Reflect(engine::TypeBuilder<AchievementScrollRectEvent>& type) {
    type.Base<engine::Behaviour>();
}

namespace {
Achievement_Panel* Album() {
    GameFacade* facade = GameFacade::Instance();
    return facade ? facade->AchievementPanel() : nullptr;
}
}  // namespace

void AchievementScrollRectEvent::OnBeginDrag(engine::PointerEventData&) {
    Achievement_Panel* album = Album();
    if (album && album->ChangCard_Grid) mBeginPos = album->ChangCard_Grid->localPosition().x;
}

void AchievementScrollRectEvent::OnEndDrag(engine::PointerEventData&) {
    Achievement_Panel* album = Album();
    if (!album) return;
    if (auto* scroll = GetComponent<engine::ScrollRect>()) scroll->StopMovement();
    album->UpdateChangCard_Grid(mBeginPos);
}
