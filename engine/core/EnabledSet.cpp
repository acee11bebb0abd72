// Scene order of two objects, from their chains of sibling indices.
#include "engine/core/EnabledSet.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<int> HierarchyPath(const GameObject* object) {
    std::vector<int> path;
    for (const GameObject* o = object; o; o = o->parent()) path.push_back(o->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace engine
