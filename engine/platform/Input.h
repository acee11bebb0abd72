// engine::Input: the pointer (the mouse, or the first touch) and the back key as the game sees
// them in a frame. Front ends and tests queue raw events between frames; the input step at the
// start of the next frame applies them in order, so a press and release within one frame still
// count, and the event system then sees each of them (see FrameEvents).
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Engine;

struct PointerEvent {
    enum class Kind { Move, Down, Up };
    Kind kind = Kind::Move;
    Vec2 position;   // screen pixels, origin bottom-left
    int button = 0;  // 0 primary, 1 secondary, 2 middle
};

class Input {
public:
    // Queue events (front ends, tests, the playthrough runner).
    static void QueuePointer(PointerEvent event);
    static void QueueBack();

    // State during a frame.
    static Vec3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static int touchCount();    // 1 while the primary pointer is held, else 0
    static bool backPressed();  // the back key (Escape) was pressed this frame
    // Whether more than one finger is followed. The engine follows one pointer (the mouse or the
    // first touch) either way; the switch is kept so a phone back end can honour it.
    static bool multiTouchEnabled();
    static void set_multiTouchEnabled(bool enabled);
    // The pointer events applied at the start of this frame, in order.
    static const std::vector<PointerEvent>& FrameEvents();

    // Installs the input step of an engine (registered as an engine module).
    static void Install(Engine& engine);
};

}  // namespace engine
