// The level-script commands that reshape a 2D hit area to that of another collider, so a flowchart
// can make an object answer over a different region after a change (a door ajar, a lid lifted):
//   SetColliderArea         a box collider takes another box's offset and size
//   SetPolygonColliderArea  a polygon collider takes another polygon's path count and first path
// Without either collider the command logs where it is and holds its block. A source polygon
// without any path has no shape to give, so the target is left as it was.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace engine {
class BoxCollider2D;
class PolygonCollider2D;
}  // namespace engine

class SetColliderArea : public engine::Command {
public:
    engine::Ref<engine::BoxCollider2D> Target;
    engine::Ref<engine::BoxCollider2D> boxArea;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override;
    static void Reflect(engine::TypeBuilder<SetColliderArea>& type);
};

class SetPolygonColliderArea : public engine::Command {
public:
    engine::Ref<engine::PolygonCollider2D> Target;
    engine::Ref<engine::PolygonCollider2D> polygonArea;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override;
    static void Reflect(engine::TypeBuilder<SetPolygonColliderArea>& type);
};
