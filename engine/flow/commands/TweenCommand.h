// engine::TweenCommand: the base of commands that tween a target object with the tween library.
// On enter:
//   1. with TargetObjectByName set, _targetObject ← the active object of that name (or none);
//   2. no target: the block goes on at once, nothing moves;
//   3. stopPreviousTweens: the target's running tweens are forced to their end first;
//   4. DoTween() starts the tween (the subclass's part), with Options() as its table;
//   5. without waitUntilFinished the block goes on at once.
// Options() names the tween _tweenName, uses easeType and loopType, takes _duration as seconds or
// (durationEnum SPEED) as a speed, and asks for the completion callback "OnComplete" on this
// command's object with this command as its parameter; the command that started the tween then
// continues its block (when waiting). A looping tween never completes, so a waiting block stays.
// A callback arriving after the command was destroyed reaches nobody.
#pragma once

#include <string>

#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class TweenCommand : public Command {
public:
    enum class DurationEnum { TIME = 0, SPEED = 1 };

    GameObjectData _targetObject;
    StringData TargetObjectByName;
    StringData _tweenName;
    DurationEnum durationEnum = DurationEnum::TIME;
    FloatData _duration = 1.0f;
    EaseType easeType = EaseType::linear;
    LoopType loopType = LoopType::none;
    bool stopPreviousTweens = false;
    bool waitUntilFinished = true;

    void OnEnter() override;
    // Starts the tween of _targetObject (which is set when this runs).
    virtual void DoTween() = 0;
    // The tween library's completion callback; `param` is the command that started the tween.
    virtual void OnComplete(Object* param);

    std::string GetSummary() const override;
    Color GetButtonColor() const override { return Rgba8(233, 163, 180, 255); }
    static void Reflect(TypeBuilder<TweenCommand>& type);

protected:
    // The option table described above.
    TweenOptions Options() const;
};

// Moves the target to _toTransform's position when that is set, else to _toPosition.
class MoveTo : public TweenCommand {
public:
    TransformData _toTransform;
    Vector3Data _toPosition;
    bool isLocal = false;

    void DoTween() override;
    static void Reflect(TypeBuilder<MoveTo>& type);
};

// Scales the target to _toScale (local scale).
class ScaleTo : public TweenCommand {
public:
    Vector3Data _toScale = Vec3{1, 1, 1};

    void DoTween() override;
    static void Reflect(TypeBuilder<ScaleTo>& type);
};

}  // namespace engine
