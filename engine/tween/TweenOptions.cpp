// The chained setters of the tween option table.
#include "engine/tween/TweenOptions.h"

namespace engine {
namespace {

// hasTarget is noted now, while it is still known whether a target was given. `call` is left
// alone, so a callback may hold both a method and a function; TweenSystem::Fire then runs the
// method first.
void SetNamed(TweenCallback& callback, std::string method, Object* target, Arg param) {
    callback.method = std::move(method);
    callback.target = target;
    callback.hasTarget = target != nullptr;
    callback.param = std::move(param);
}

}  // namespace

TweenOptions& TweenOptions::Time(float seconds) {
    time = seconds;
    // A speed that is set overrides the time, so it has to go for the time to count:
    // Speed(5).Time(2) lasts 2 seconds, while Time(2).Speed(5) goes by speed.
    speed.reset();
    return *this;
}

TweenOptions& TweenOptions::Speed(float perSecond) {
    speed = perSecond;
    return *this;
}

TweenOptions& TweenOptions::Delay(float seconds) {
    delay = seconds;
    return *this;
}

TweenOptions& TweenOptions::Ease(EaseType type) {
    ease = type;
    return *this;
}

TweenOptions& TweenOptions::Loop(LoopType type) {
    loop = type;
    return *this;
}

TweenOptions& TweenOptions::Local(bool local) {
    isLocal = local;
    return *this;
}

TweenOptions& TweenOptions::Name(std::string tweenName) {
    name = std::move(tweenName);
    return *this;
}

TweenOptions& TweenOptions::Path(std::string pathNameToFollow, bool reversed) {
    pathName = std::move(pathNameToFollow);
    // The two Path setters clear each other's field, so the last one called decides which path
    // MoveAlongPath follows.
    pathNodes.clear();
    pathReversed = reversed;
    return *this;
}

TweenOptions& TweenOptions::Path(std::vector<Vec3> nodes) {
    pathNodes = std::move(nodes);
    pathName.clear();
    return *this;
}

TweenOptions& TweenOptions::IncludeChildren(bool include) {
    includeChildren = include;
    return *this;
}

TweenOptions& TweenOptions::OnStart(std::string method, Object* target, Arg param) {
    SetNamed(onStart, std::move(method), target, std::move(param));
    return *this;
}

TweenOptions& TweenOptions::OnStart(std::function<void()> call) {
    // Replaces an earlier function but keeps a method set by name.
    onStart.call = std::move(call);
    return *this;
}

TweenOptions& TweenOptions::OnComplete(std::string method, Object* target, Arg param) {
    SetNamed(onComplete, std::move(method), target, std::move(param));
    return *this;
}

TweenOptions& TweenOptions::OnComplete(std::function<void()> call) {
    onComplete.call = std::move(call);
    return *this;
}

// Takes no parameter, unlike the other two callbacks: the method's argument is the current value.
TweenOptions& TweenOptions::OnUpdate(std::string method, Object* target) {
    onUpdate.method = std::move(method);
    onUpdate.target = target;
    onUpdate.hasTarget = target != nullptr;
    return *this;
}

TweenOptions& TweenOptions::OnUpdate(std::function<void(float)> call) {
    onUpdate.call = std::move(call);
    return *this;
}

}  // namespace engine
