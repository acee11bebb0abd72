// plugins::layout: the few rectangle helpers the desktop plugins' overlays (dialogs, ad views) build
// their screens with, so each overlay file holds only its own look.
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

namespace plugins::layout {

inline engine::RectTransform* Rect(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->transform());
}

// A new UI object under `parent`.
inline engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent->transform());
}

// Fills the parent, inset by the offsets.
inline void Stretch(engine::GameObject* object, engine::Vec2 offsetMin = {}, engine::Vec2 offsetMax = {}) {
    engine::RectTransform* rect = Rect(object);
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_offsetMin(offsetMin);
    rect->set_offsetMax(offsetMax);
}

}  // namespace plugins::layout
