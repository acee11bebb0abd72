// ZZV_Clickable2D: the runtime's clickable world object with the game's defaults: clicks enabled
// and taken through the user-interface event system (a press and release over the object), which
// is how objects placed in the game's scenes answer. It otherwise behaves as the runtime's.
#pragma once

#include "engine/flow/Clickable2D.h"

class ZZV_Clickable2D : public engine::Clickable2D {
public:
    ZZV_Clickable2D() { Reset(); }

    // The defaults an object gets when the component is added to it.
    void Reset() {
        clickEnabled = true;
        useEventSystem = true;
    }

    static void Reflect(engine::TypeBuilder<ZZV_Clickable2D>& type);
};
