// engine::Screen: the size of the screen the game draws to, in pixels, and its safe area (origin
// bottom-left, like screen positions of the pointer). Headless runs use the size the game was laid
// out for, 750 x 1334, unless --window or a test says otherwise.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();

    // Overrides for the front end and tests (the current engine's services).
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void ResetSafeArea();  // back to the whole screen
};

}  // namespace engine
