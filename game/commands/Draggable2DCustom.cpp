// Drags kept inside a rectangle.
#include "game/commands/Draggable2DCustom.h"

#include "engine/reflect/TypeBuilder.h"

void Draggable2DCustom::DoDrag() {
    engine::Draggable2D::DoDrag();
    // A disabled draggable worked out no new position; clamping the stale one would move it.
    if (!NeedLimit || !dragEnabled) return;
    auto clamp = [](float& v, float lo, float hi) {
        if (v <= lo) v = lo;
        if (v >= hi) v = hi;
    };
    if (!LockX) {
        clamp(newPosition.x, X_Min, X_Max);
        if (LockY) {
            updatePosition = true;
            return;
        }
    }
    clamp(newPosition.y, Y_Min, Y_Max);
    updatePosition = true;
}

void Draggable2DCustom::Reflect(engine::TypeBuilder<Draggable2DCustom>& t) {
    t.Base<engine::Draggable2D>()
        .Field("NeedLimit", &Draggable2DCustom::NeedLimit)
        .Field("X_Min", &Draggable2DCustom::X_Min)
        .Field("X_Max", &Draggable2DCustom::X_Max)
        .Field("Y_Min", &Draggable2DCustom::Y_Min)
        .Field("Y_Max", &Draggable2DCustom::Y_Max);
}
