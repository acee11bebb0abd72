// Moving at a speed to a point or along a named path.
#include "game/commands/MoveToBySpeed.h"

#include <vector>

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "game/commands/MotionCommandTypes.h"
#include "game/commands/TweenTiming.h"

// Logs one of two messages, chosen by whether path is null: no path of that name, or a path
// without points. Callers get null for both and need not tell them apart.
engine::TweenPath* MoveToBySpeed::FindPath() const {
    engine::TweenPath* path = engine::TweenPath::Find(PathName);
    if (path && !path->nodes.empty()) return path;
    engine::Debug::LogError(engine::Str(Where(), path ? ": the path '" : ": no path named '", PathName,
                                        path ? "' has no points" : "' in the scene", "; nothing moves"));
    return nullptr;
}

// The path is looked up here only to decide whether to start; DoTween looks it up again for its
// points. An empty PathName means a move to a point and skips the check.
void MoveToBySpeed::OnEnter() {
    if (!PathName.empty() && !FindPath()) {
        Continue();
        return;
    }
    TweenCommand::OnEnter();
}

void MoveToBySpeed::DoTween() {
    engine::GameObject* target = _targetObject.Get().get();
    engine::Transform* parent = target->transform()->parent();
    // Turns a world point into the space the tween runs in. Under an unrotated, unscaled parent at
    // (10, 0, 0), world (12, 1, 0) becomes (2, 1, 0). Without a parent, local and world
    // coordinates are the same, so the point passes unchanged.
    auto inMoveSpace = [&](engine::Vec3 world) {
        return isLocal && parent ? parent->InverseTransformPoint(world) : world;
    };
    engine::TweenOptions options = Options();
    options.Local(isLocal);
    game::TimeBySpeed(options, _spped.Get(), *this);

    if (PathName.empty()) {
        engine::Vec3 destination = _toPosition.Get();
        // Only the transform's position is converted, because it is read in world space.
        // _toPosition is already meant in the move's own space, and converting it would shift the
        // destination by the parent's offset.
        if (engine::Transform* to = _toTransform.Get().get()) destination = inMoveSpace(to->position());
        engine::Tween::MoveTo(target, destination, options);
        return;
    }
    engine::TweenPath* path = FindPath();
    // No tween is started on this way out, so the block has to be continued by hand or it would
    // wait here.
    if (!path) {
        Continue();
        return;
    }
    std::vector<engine::Vec3> nodes;
    nodes.reserve(path->nodes.size());
    // The points are converted once, into a new list, so the scene's path keeps its world
    // positions and can serve other movers. A parent that moves during the tween does not cause a
    // new conversion.
    for (engine::Vec3 node : path->nodes) nodes.push_back(inMoveSpace(node));
    options.Path(std::move(nodes));
    options.pathReversed = GetPathReversed.Get();
    engine::Tween::MoveAlongPath(target, options);
}

void MoveToBySpeed::Reflect(engine::TypeBuilder<MoveToBySpeed>& t) {
    t.Base<engine::TweenCommand>()
        .Field("_spped", &MoveToBySpeed::_spped)
        .Field("_toTransform", &MoveToBySpeed::_toTransform)
        .Field("_toPosition", &MoveToBySpeed::_toPosition)
        .Field("PathName", &MoveToBySpeed::PathName)
        .Field("GetPathReversed", &MoveToBySpeed::GetPathReversed)
        .Field("isLocal", &MoveToBySpeed::isLocal);
    engine::CommandInfo(t, "Tween", "Move To BySpeed", game::kMoveHelp);
    engine::FieldTip(t, "_spped", "Speed in world units per second");
    engine::FieldTip(t, "_toTransform", "Target transform that the GameObject will move to");
    engine::FieldTip(t, "_toPosition",
                     "Target position that the GameObject will move to, if no To Transform is set");
    engine::FieldTip(t, "PathName", "When set, the GameObject follows the scene's path of this name");
    engine::FieldTip(t, "GetPathReversed", "Follow the path from its last point to its first");
    engine::FieldTip(t, "isLocal", "Whether to animate in world space or relative to the parent");
}
