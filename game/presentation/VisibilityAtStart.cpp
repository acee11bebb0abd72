/*
 * Each component does its work in Start, the first two passing the object's Image to
 * VantorTool::FadeImgIncludeChilds with opposite flags, the third writing to the graphics
 * directly.
 */
#include "game/presentation/VisibilityAtStart.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/core/VantorTool.h"

void HideObjectScript::Reflect(engine::TypeBuilder<HideObjectScript>& type) {
    type.Base<engine::Behaviour>();
}

void HideObjectScript::Start() {
    if (auto* image = GetComponent<engine::Image>()) VantorTool::FadeImgIncludeChilds(image, false, false);
    // Comes after the fade and does not depend on it, so an object without an Image is deactivated
    // too.
    gameObject()->SetActive(false);
}

void ShowObjectScript::Reflect(engine::TypeBuilder<ShowObjectScript>& type) {
    type.Base<engine::Behaviour>();
}

void ShowObjectScript::Start() {
    gameObject()->SetActive(true);
    if (auto* image = GetComponent<engine::Image>()) VantorTool::FadeImgIncludeChilds(image, true, true);
}

void HideRaycastScript::Reflect(engine::TypeBuilder<HideRaycastScript>& type) {
    type.Base<engine::Behaviour>();
}

void HideRaycastScript::Start() {
    // Goes through a list because one object can carry several graphics.
    for (engine::Graphic* graphic : gameObject()->GetComponents<engine::Graphic>())
        graphic->raycastTarget = false;
}
