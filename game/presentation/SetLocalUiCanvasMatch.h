// game::SetLocalUiCanvasMatch: makes a secondary canvas (one inside a level template) scale like
// the main UI canvas. When it starts it gives its own canvas the main camera and its own canvas
// scaler the width/height match ScreenMgr chose.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

namespace game {

class SetLocalUiCanvasMatch : public engine::Behaviour {
public:
    std::string TypeName() const override { return "SetLocalUiCanvasMatch"; }
    static void Reflect(engine::TypeBuilder<SetLocalUiCanvasMatch>& type);

protected:
    void Start() override;
};

}  // namespace game
