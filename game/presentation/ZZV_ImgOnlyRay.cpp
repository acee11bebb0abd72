/*
 * Registers the image's base type for reflection and adds no fields.
 */
#include "game/presentation/ZZV_ImgOnlyRay.h"

#include "engine/reflect/TypeBuilder.h"

void ZZV_ImgOnlyRay::Reflect(engine::TypeBuilder<ZZV_ImgOnlyRay>& type) {
    type.Base<engine::Image>();
}
