// Registration and lookup of named paths.
#include "engine/tween/TweenPath.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Searches the scene anew on each call and compares names exactly, case included. Null means that
// no engine is current or that no path has this name.
TweenPath* TweenPath::Find(std::string_view name) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    for (TweenPath* path : engine->scene().FindObjectsOfType<TweenPath>(true)) {
        if (path->pathName == name) return path;
    }
    return nullptr;
}

void TweenPath::Reflect(TypeBuilder<TweenPath>& type) {
    type.Base<Component>().Field("pathName", &TweenPath::pathName).Field("nodes", &TweenPath::nodes);
}

}  // namespace engine
