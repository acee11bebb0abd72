// engine::TweenOptions: the option table every tween call takes: duration or speed, delay, easing,
// loop kind, world or local space, a name, a path, whether colours reach the children, and the
// start, update and completion callbacks. Fields are public; the chained setters read like a table:
//
//     Tween::MoveTo(grid, TweenAxis::X, x, TweenOptions().Time(0.3f).Ease(EaseType::easeOutQuad)
//                                             .Local().OnComplete("OnPageBtnComplite", panel));
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Arg.h"
#include "engine/tween/Ease.h"

namespace engine {

// A callback by method name on a target (content and flowchart commands) and/or a C++ function
// (engine and game code). Without a target the method goes to the tweened object. A game object
// target gets a message to all its components; a component target a direct call. Nothing happens
// when the target is gone by then.
struct TweenCallback {
    std::string method;
    Ref<Object> target;
    bool hasTarget = false;  // a target that was given and is now gone must not fall back
    Arg param;
    std::function<void()> call;

    bool empty() const { return method.empty() && !call; }
};

// The per-step callback of ValueTo: the current value, to a function or as the float argument of
// a method called by name.
struct TweenUpdateCallback {
    std::string method;
    Ref<Object> target;
    bool hasTarget = false;
    std::function<void(float)> call;

    bool empty() const { return method.empty() && !call; }
};

struct TweenOptions {
    float time = 1;              // seconds
    std::optional<float> speed;  // when set, the duration is distance ÷ speed (units or degrees per second)
    float delay = 0;             // seconds before the tween starts and reads its start values
    EaseType ease = EaseType::easeOutExpo;
    LoopType loop = LoopType::none;
    bool isLocal = false;         // moves and rotations in the parent's space instead of the world's
    std::string name;             // for Stop(object, name) and StopByName
    std::string pathName;         // the TweenPath that MoveAlongPath follows
    std::vector<Vec3> pathNodes;  // or the points themselves
    bool pathReversed = false;
    bool includeChildren = false;  // colour and alpha tweens also tint every descendant
    TweenCallback onStart;
    TweenCallback onComplete;
    TweenUpdateCallback onUpdate;

    TweenOptions& Time(float seconds);
    TweenOptions& Speed(float perSecond);
    TweenOptions& Delay(float seconds);
    TweenOptions& Ease(EaseType type);
    TweenOptions& Loop(LoopType type);
    TweenOptions& Local(bool local = true);
    TweenOptions& Name(std::string tweenName);
    TweenOptions& Path(std::string name, bool reversed = false);
    TweenOptions& Path(std::vector<Vec3> nodes);
    TweenOptions& IncludeChildren(bool include = true);
    // Without a target the method is sent to the tweened object.
    TweenOptions& OnStart(std::string method, Object* target = nullptr, Arg param = {});
    TweenOptions& OnStart(std::function<void()> call);
    TweenOptions& OnComplete(std::string method, Object* target = nullptr, Arg param = {});
    TweenOptions& OnComplete(std::function<void()> call);
    TweenOptions& OnUpdate(std::string method, Object* target = nullptr);
    TweenOptions& OnUpdate(std::function<void(float)> call);
};

}  // namespace engine
