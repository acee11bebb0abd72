// Level_Panel: the level select screen, a paged grid of day buttons. For now it only shows and
// hides itself and holds what the level system binds the buttons with (the grid and the grey
// material of locked days); paging and the album button come with the screen's own work.
#pragma once

#include <memory>

#include "game/core/CanvasGroupPanel.h"

namespace engine {
class Material;
}

class Level_Panel : public CanvasGroupPanel {
public:
    engine::Ref<engine::GameObject> ChangLevel_Grid;
    std::shared_ptr<engine::Material> GreyTexture;

    static void Reflect(engine::TypeBuilder<Level_Panel>& type);
};
