#include "game/levels/Level_Panel.h"

#include "engine/assets/Material.h"
#include "engine/reflect/TypeBuilder.h"

void Level_Panel::Reflect(engine::TypeBuilder<Level_Panel>& type) {
    type.Base<CanvasGroupPanel>()
        .Field("ChangLevel_Grid", &Level_Panel::ChangLevel_Grid)
        .Field("GreyTexture", &Level_Panel::GreyTexture);
}
