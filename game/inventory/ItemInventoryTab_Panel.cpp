/*
 * Finds the tab's canvas group at start and lets level scripts switch whether it blocks input.
 */
#include "game/inventory/ItemInventoryTab_Panel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"

void ItemInventoryTab_Panel::Start() {
    BasePanel::Start();
    // A group assigned beforehand is kept; the one on this object is only the fallback.
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void ItemInventoryTab_Panel::EnablePanelRaycasts(const std::string& b) {
    if (engine::CanvasGroup* group = OwnCanvasGroup(canvasGroup)) group->blocksRaycasts = b == "true";
}

void ItemInventoryTab_Panel::Reflect(engine::TypeBuilder<ItemInventoryTab_Panel>& type) {
    type.Base<CanvasGroupPanel>().Method("EnablePanelRaycasts", &ItemInventoryTab_Panel::EnablePanelRaycasts);
}
