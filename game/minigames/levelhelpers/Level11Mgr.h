// Level11Mgr: a level's bridge from scene events (button bindings, animation events) to its
// flowchart: BlockStartExecution starts the named block. A missing flowchart or block is logged
// with this object's path and the name.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Flowchart;
template <typename T>
class TypeBuilder;
}  // namespace engine

class Level11Mgr : public engine::Behaviour {
public:
    engine::Ref<engine::Flowchart> Flowchart;

    void BlockStartExecution(const std::string& blockName);

    static void Reflect(engine::TypeBuilder<Level11Mgr>& type);
};
