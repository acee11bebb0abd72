// ItemInventoryTab_Panel: the inventory tab along the bottom of a level, pushed with every level and
// kept under the level's overlays (pausing and resuming change nothing). Its object also carries
// the inventory (ItemInventoryTab) whose slots are its descendants.
#pragma once

#include <string>

#include "game/core/CanvasGroupPanel.h"

class ItemInventoryTab_Panel : public CanvasGroupPanel {
public:
    // Level scripts switch the tab's input blocking by name: on exactly for "true".
    void EnablePanelRaycasts(const std::string& b);

    static void Reflect(engine::TypeBuilder<ItemInventoryTab_Panel>& type);

protected:
    void Start() override;
};
