// Reshaping 2D hit areas from a block.
#include "game/commands/ColliderAreaCommands.h"

#include "engine/core/Core.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/commands/MotionCommandTypes.h"

namespace {
// Copies the shape of one 2D collider onto another of the same kind when a block enters the
// command. Both commands first check their two references, and a missing one ends OnEnter before
// Continue, which holds the block. AreaSummary is shared by the two GetSummary methods; it tests
// the target before the area, and the caller supplies the text for a missing area.
template <typename Collider>
std::string AreaSummary(const Collider* target, const Collider* area, const char* noArea) {
    if (!target) return "Error: No BoxCollider2D target ";
    if (!area) return noArea;
    return "target: " + target->gameObject()->name() + "  Area: " + area->gameObject()->name();
}
}  // namespace

void SetColliderArea::OnEnter() {
    // When both references are missing, the message names the target, since Target alone picks the
    // text.
    if (!Target || !boxArea) {
        engine::Debug::LogError(
            Where() + (Target ? ": no box area (boxArea) is set" : ": no target box collider is set") +
            "; the block waits here");
        return;
    }
    // Offset and size are copied as they stand, with no conversion between the two objects'
    // transforms, so the resulting area can differ in the world if those transforms differ.
    Target->set_offset(boxArea->offset());
    Target->set_size(boxArea->size());
    Continue();
}

std::string SetColliderArea::GetSummary() const {
    return AreaSummary(Target.get(), boxArea.get(), "Error: No BoxArea ");
}

engine::Color SetColliderArea::GetButtonColor() const {
    return game::kCommandColor;
}

void SetColliderArea::Reflect(engine::TypeBuilder<SetColliderArea>& t) {
    t.Base<engine::Command>()
        .Field("Target", &SetColliderArea::Target)
        .Field("boxArea", &SetColliderArea::boxArea);
    engine::CommandInfo(t, "Sprite", "SetColliderArea", "改变目标BoxCollider2D组件响应区域");
}

void SetPolygonColliderArea::OnEnter() {
    if (!Target || !polygonArea) {
        engine::Debug::LogError(
            Where() +
            (Target ? ": no polygon area (polygonArea) is set" : ": no target polygon collider is set") +
            "; the block waits here");
        return;
    }
    // An empty source is only a warning: unlike a missing reference, it still reaches Continue
    // below.
    if (polygonArea->pathCount() == 0) {
        engine::Debug::LogWarning(Where() + ": the polygon area \"" + polygonArea->gameObject()->name() +
                                  "\" has no path; the target keeps its shape");
    } else {
        // The count is set before the points, and it is at least 1 here because zero was handled
        // above.
        Target->set_pathCount(polygonArea->pathCount());
        Target->set_points(polygonArea->points());
    }
    Continue();
}

std::string SetPolygonColliderArea::GetSummary() const {
    return AreaSummary(Target.get(), polygonArea.get(), "Error: No polygonArea ");
}

engine::Color SetPolygonColliderArea::GetButtonColor() const {
    return game::kCommandColor;
}

void SetPolygonColliderArea::Reflect(engine::TypeBuilder<SetPolygonColliderArea>& t) {
    t.Base<engine::Command>()
        .Field("Target", &SetPolygonColliderArea::Target)
        .Field("polygonArea", &SetPolygonColliderArea::polygonArea);
    engine::CommandInfo(t, "Sprite", "SetPolygonColliderArea", "改变目标PolygonCollider2D组件响应区域");
}
