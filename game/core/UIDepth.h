// UIDepth: pins a part of the interface, or a world object, to a fixed drawing depth. On the
// interface it gives the object a canvas of its own (added when missing) that overrides the
// sorting with `order`; on a world object it sets `order` on every sprite renderer of the object
// and its active descendants. Applied once, when the component starts.
#pragma once

#include "engine/core/Core.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

class UIDepth : public engine::Behaviour {
public:
    int order = 0;
    bool isUI = true;

    static void Reflect(engine::TypeBuilder<UIDepth>& type);

protected:
    void Start() override;
};
