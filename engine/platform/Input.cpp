// Input state: a queue filled between frames and per-frame state derived from it.
#include "engine/platform/Input.h"

#include <mutex>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Turns pointer and back-key events, which may be queued from other threads, into per-frame state.
// The queueing calls append under the mutex, the hook added by Install runs BeginFrame to take the
// batch and replay it, and the getters then read the result without locking. The queued fields are
// therefore the ones threads may share, while the getters belong on the thread that runs the
// frame.
struct InputState {
    std::mutex mutex;  // front ends may queue from their own event thread
    std::vector<PointerEvent> queued;
    int queuedBack = 0;

    std::vector<PointerEvent> frame;
    Vec2 position;
    bool held[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
    bool back = false;
    bool multiTouch = true;

    void BeginFrame() {
        {
            std::lock_guard lock(mutex);
            // The swap keeps the lock short: last frame's events land in queued, where they are
            // cleared, and both vectors keep their capacity for reuse.
            frame.swap(queued);
            queued.clear();
            // Several back presses between two frames count as one, because the counter is reduced
            // to a flag and reset.
            back = queuedBack > 0;
            queuedBack = 0;
        }
        // Down and up last one frame, while held carries over. A Down and an Up of button 0 in one
        // batch leave down[0] and up[0] true and held[0] false.
        for (int b = 0; b < 3; ++b) down[b] = up[b] = false;
        for (const PointerEvent& e : frame) {
            position = e.position;
            // The position is already taken, so an event with a button outside 0 to 2 still moves
            // the pointer but cannot index past the arrays.
            if (e.button < 0 || e.button > 2) continue;
            if (e.kind == PointerEvent::Kind::Down) {
                held[e.button] = true;
                down[e.button] = true;
            } else if (e.kind == PointerEvent::Kind::Up) {
                held[e.button] = false;
                up[e.button] = true;
            }
        }
    }
};

InputState& State() {
    return Engine::Current().Service<InputState>();
}
bool ValidButton(int button) {
    return button >= 0 && button <= 2;
}

}  // namespace

void Input::QueuePointer(PointerEvent event) {
    InputState& state = State();
    std::lock_guard lock(state.mutex);
    state.queued.push_back(event);
}

void Input::QueueBack() {
    InputState& state = State();
    std::lock_guard lock(state.mutex);
    ++state.queuedBack;
}

Vec3 Input::mousePosition() {
    return State().position;
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().held[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().down[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().up[button];
}
bool Input::multiTouchEnabled() {
    return State().multiTouch;
}
void Input::set_multiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

int Input::touchCount() {
    return State().held[0] ? 1 : 0;
}
bool Input::backPressed() {
    return State().back;
}
const std::vector<PointerEvent>& Input::FrameEvents() {
    return State().frame;
}

void Input::Install(Engine& engine) {
    engine.AddPhaseHook(FramePhase::Input, "input", [&engine] {
        InputState& state = State();
        state.BeginFrame();
        // A held pointer is a long press or a drag in the making, timed frame by frame even
        // when the pointer keeps still.
        if (state.held[0] || state.held[1] || state.held[2]) engine.WakeNextFrame();
    });
}

}  // namespace engine
