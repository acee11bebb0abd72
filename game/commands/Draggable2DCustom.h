// Draggable2DCustom: the runtime's draggable world object, kept inside a rectangle (world units)
// when NeedLimit is set. Each drag step first works out the new position as the runtime does
// (pointer, axis locks), then clamps x into [X_Min, X_Max] unless x is locked, and y into
// [Y_Min, Y_Max] unless y alone is locked, so the object stops at the edge while the finger goes on.
// A disabled draggable is not moved by the limit either.
#pragma once

#include "engine/flow/Draggable2D.h"

class Draggable2DCustom : public engine::Draggable2D {
public:
    bool NeedLimit = false;
    float X_Min = 0;
    float X_Max = 0;
    float Y_Min = 0;
    float Y_Max = 0;

    void DoDrag() override;

    static void Reflect(engine::TypeBuilder<Draggable2DCustom>& type);
};
