// MoveToBySpeed: a tween command that moves its target at a speed (_spped, world units per second):
// to _toTransform's position when that is set, else to _toPosition, or, when PathName is set, along
// the scene's named path (an engine::TweenPath component, whose points are world positions),
// backwards when GetPathReversed. With isLocal the move runs in the parent's space: a point given by
// _toTransform or a path is first turned into the parent's coordinates, so the target still arrives
// where the marker or the path is, while _toPosition is read as a local position. A path that the
// scene does not hold (or that has no points) counts as no target: nothing moves and the block goes
// on. _duration and durationEnum are not used.
//
//     {"name": "Paths", "components": [{"type": "TweenPath", "pathName": "Fly",
//                                       "nodes": [[0, 2, 0], [3, 2, 0]]}]}
//     {"type": "MoveToBySpeed", "TargetObjectByName": "Bird", "PathName": "Fly", "_spped": 4}
#pragma once

#include <string>

#include "engine/flow/commands/TweenCommand.h"

namespace engine {
class TweenPath;
}

class MoveToBySpeed : public engine::TweenCommand {
public:
    engine::FloatData _spped = 1.0f;
    engine::TransformData _toTransform;
    engine::Vector3Data _toPosition;
    std::string PathName;
    engine::BooleanData GetPathReversed;
    bool isLocal = true;

    // An unknown path is checked before the base looks at the target or stops its tweens, so such
    // a command leaves the target entirely alone.
    void OnEnter() override;
    void DoTween() override;
    static void Reflect(engine::TypeBuilder<MoveToBySpeed>& type);

private:
    // The path named PathName, when the scene has one with points; otherwise null, logged.
    engine::TweenPath* FindPath() const;
};
