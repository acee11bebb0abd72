// engine::Tween: the tween library's calls. Each starts one tween of a game object, shaped by a
// TweenOptions table (duration or speed, delay, easing, loop, space, name, path, callbacks); the
// engine advances it in the frame's Tweens phase (see TweenSystem.h for the timing rules). Starting
// a tween never stops another one, even of the same kind on the same object: both run and the
// later one's write wins. Callers that want a clean slate Stop or Complete first.
//
//     Tween::MoveTo(symbol, TweenAxis::Y, -1, TweenOptions().Speed(10).Local().Loop(LoopType::loop));
//     Tween::FadeTo(highlight, 0.5f, TweenOptions().Time(0.3f).Ease(EaseType::linear)
//                                       .Loop(LoopType::pingPong));
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

class GameObject;

enum class TweenAxis { X, Y, Z };

class Tween {
public:
    // Moves, in world space or (isLocal) the parent's.
    static void MoveTo(GameObject* object, Vec3 position, const TweenOptions& options = {});
    // Along the options' path (a TweenPath by name, or points), from where the object is; the speed
    // or the duration covers the whole way. With isLocal the points are read as the parent's
    // coordinates.
    static void MoveAlongPath(GameObject* object, const TweenOptions& options);
    // One coordinate only: the tween never writes the others back, so other code may keep changing
    // them while it runs.
    static void MoveTo(GameObject* object, TweenAxis axis, float value, const TweenOptions& options = {});
    // By an offset along the object's own axes (its rotation, not its scale).
    static void MoveBy(GameObject* object, Vec3 offset, const TweenOptions& options = {});
    // By an offset added to the position as it is.
    static void MoveAdd(GameObject* object, Vec3 offset, const TweenOptions& options = {});
    // Jumps to `position` when it starts and comes back to where it was.
    static void MoveFrom(GameObject* object, Vec3 position, const TweenOptions& options = {});

    // Euler angles in degrees, world or (isLocal) local. RotateTo turns the short way round on each
    // axis; RotateBy adds the angles as given, whole turns included. Speeds are degrees per second.
    static void RotateTo(GameObject* object, Vec3 degrees, const TweenOptions& options = {});
    static void RotateBy(GameObject* object, Vec3 degrees, const TweenOptions& options = {});

    // Local scale: to a value, or multiplied per axis by a factor.
    static void ScaleTo(GameObject* object, Vec3 scale, const TweenOptions& options = {});
    static void ScaleBy(GameObject* object, Vec3 factor, const TweenOptions& options = {});

    // The colour, or only the alpha, of every tintable component of the object (see ColorChannel.h),
    // and of its descendants with includeChildren. Each component goes from its own colour.
    static void ColorTo(GameObject* object, Color color, const TweenOptions& options = {});
    static void FadeTo(GameObject* object, float alpha, const TweenOptions& options = {});

    // A number from → to, handed to the options' onUpdate each step; `owner` carries the tween for
    // Stop, Pause and the rest, and ends it when destroyed.
    static void ValueTo(GameObject* owner, float from, float to, const TweenOptions& options);

    // Ends tweens without their completion callbacks: all of the object's, or only those of one
    // name or one kind; with includeChildren those of its descendants too.
    static int Stop(GameObject* object, bool includeChildren = false);
    static int Stop(GameObject* object, std::string_view name, bool includeChildren = false);
    static int Stop(GameObject* object, const char* name, bool includeChildren = false);
    static int Stop(GameObject* object, TweenKind kind, bool includeChildren = false);
    // Every tween of this name, whatever its object.
    static int StopByName(std::string_view name);

    // Paused tweens keep their place (and what is left of their delay) until resumed.
    static int Pause(GameObject* object, bool includeChildren = false);
    static int Resume(GameObject* object, bool includeChildren = false);

    // Forces the object's running (not paused) tweens to their end at once, as if their remaining
    // time had run out in one step: plain tweens write their end value and fire onComplete; looping
    // ones restart and ping-pongs turn back, since those never complete.
    static int Complete(GameObject* object, bool includeChildren = false);

    // Running and paused tweens of the object (and its descendants when asked).
    static int Count(GameObject* object, bool includeChildren = false);
};

// Registers the easing enums and TweenPath, and the "tween" engine module that advances tweens.
void RegisterTweenModule();

}  // namespace engine
