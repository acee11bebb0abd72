// Tween commands: the shared enter step and two built-in tweens.
#include "engine/flow/commands/TweenCommand.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "engine/tween/Tween.h"

namespace engine {

// Starts a tween on a target object and decides when the block goes on. OnEnter settles the target
// and calls the subclass's DoTween, which hands Options() to the tween library; the library's
// completion callback comes back to OnComplete. For a started tween waitUntilFinished chooses who
// calls Continue(): OnEnter when not waiting, OnComplete when waiting. MoveTo and ScaleTo add only
// their own fields and the tween call.
void TweenCommand::OnEnter() {
    std::string byName = TargetObjectByName.Get();
    // The found object is stored in _targetObject because DoTween reads its target from there. A
    // name that finds nothing stores null over the earlier choice, and the command then takes the
    // no-target path.
    if (!byName.empty()) _targetObject.Set(Ref<GameObject>(GameObject::Find(byName)));
    GameObject* target = _targetObject.Get().get();
    if (!target) {
        Continue();
        return;
    }
    // This has to come before DoTween, or the new tween would be forced to its end as well.
    if (stopPreviousTweens) Tween::Complete(target);
    // DoTween is virtual and may end up destroying this command. The Ref then tests false, and the
    // line after the call reads no member of a dead object.
    Ref<TweenCommand> self(this);
    DoTween();
    if (self && !waitUntilFinished) Continue();
}

TweenOptions TweenCommand::Options() const {
    TweenOptions options;
    options.Name(_tweenName.Get()).Ease(easeType).Loop(loopType);
    // The same number serves both modes: a _duration of 2 is two seconds under TIME, and a speed
    // of 2 under SPEED.
    if (durationEnum == DurationEnum::SPEED) {
        options.Speed(_duration.Get());
    } else {
        options.Time(_duration.Get());
    }
    // The callback goes to the game object, where several commands may have an OnComplete, so the
    // command itself travels along as the parameter to tell them apart. The const_cast is needed
    // because Options() is const while the Ref is to a non-const Object.
    options.OnComplete("OnComplete", gameObject(), Arg(Ref<Object>(const_cast<TweenCommand*>(this))));
    return options;
}

void TweenCommand::OnComplete(Object* param) {
    // Completions of tweens that other commands started are ignored. Without the second test a
    // command that does not wait would continue its block twice, once in OnEnter and once here.
    if (param == this && waitUntilFinished) Continue();
}

std::string TweenCommand::GetSummary() const {
    std::string byName = TargetObjectByName.Get();
    GameObject* target = _targetObject.Get().get();
    // Past this check target is non-null whenever byName is empty, which the target->name() below
    // relies on.
    if (!target && byName.empty()) return "Error: No target object selected";
    std::string text = !byName.empty() ? byName : target->name();
    return text + " over " + FormatShortest(_duration.Get()) +
           " seconds IsWait: " + (waitUntilFinished ? "True" : "False");
}

void TweenCommand::Reflect(TypeBuilder<TweenCommand>& t) {
    // OnComplete is registered under the same string that Options() passes for the callback, so
    // the two must be changed together.
    t.Base<Command>()
        .Field("_targetObject", &TweenCommand::_targetObject)
        .Field("TargetObjectByName", &TweenCommand::TargetObjectByName)
        .Field("_tweenName", &TweenCommand::_tweenName)
        .Field("durationEnum", &TweenCommand::durationEnum)
        .Field("_duration", &TweenCommand::_duration)
        .Field("easeType", &TweenCommand::easeType)
        .Field("loopType", &TweenCommand::loopType)
        .Field("stopPreviousTweens", &TweenCommand::stopPreviousTweens)
        .Field("waitUntilFinished", &TweenCommand::waitUntilFinished)
        .Method("OnComplete", &TweenCommand::OnComplete);
    FieldTip(t, "_targetObject", "Target game object to apply the Tween to");
    FieldTip(t, "TargetObjectByName", "When set, the active object of this name is the target");
    FieldTip(t, "_tweenName", "An individual name for this tween, so other commands can stop it");
    FieldTip(t, "durationEnum", "TIME: _duration is seconds; SPEED: it is a speed");
    FieldTip(t, "_duration", "The time in seconds (or the speed) of the tween");
    FieldTip(t, "easeType", "The shape of the easing curve applied to the animation");
    FieldTip(t, "loopType", "The type of loop to apply once the animation has completed");
    FieldTip(t, "stopPreviousTweens",
             "Stop any previously added tweens on this object before adding this one");
    FieldTip(t, "waitUntilFinished", "Wait until the tween has finished before executing the next command");
}

void MoveTo::DoTween() {
    GameObject* target = _targetObject.Get().get();
    Vec3 destination = _toPosition.Get();
    // The transform's position is read once, so the tween does not follow it if it moves later. It
    // is read in the space the tween uses: for a transform at local (1, 0, 0) under an unrotated,
    // unscaled parent at (10, 0, 0), isLocal gives (1, 0, 0), otherwise (11, 0, 0).
    if (Transform* to = _toTransform.Get().get())
        destination = isLocal ? to->localPosition() : to->position();
    Tween::MoveTo(target, destination, Options().Local(isLocal));
}

void MoveTo::Reflect(TypeBuilder<MoveTo>& t) {
    t.Base<TweenCommand>()
        .Field("_toTransform", &MoveTo::_toTransform)
        .Field("_toPosition", &MoveTo::_toPosition)
        .Field("isLocal", &MoveTo::isLocal);
    CommandInfo(
        t, "Tween", "Move To",
        "Moves a game object to a specified position over time. The position can be defined by a transform "
        "in another object (using To Transform) or by setting an absolute position (using To Position, if "
        "To Transform is set to None).");
    FieldTip(t, "_toTransform", "Target transform that the GameObject will move to");
    FieldTip(t, "_toPosition",
             "Target world position that the GameObject will move to, if no From Transform is set");
    FieldTip(t, "isLocal", "Whether to animate in world space or relative to the parent");
}

void ScaleTo::DoTween() {
    // The target needs no null check here, since OnEnter returns before DoTween when there is
    // none.
    Tween::ScaleTo(_targetObject.Get().get(), _toScale.Get(), Options());
}

void ScaleTo::Reflect(TypeBuilder<ScaleTo>& t) {
    t.Base<TweenCommand>().Field("_toScale", &ScaleTo::_toScale);
    CommandInfo(t, "Tween", "Scale To", "Changes a game object's scale to a specified value over time.");
    FieldTip(t, "_toScale", "Target scale that the GameObject will scale to");
}

}  // namespace engine
