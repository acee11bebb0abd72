// ZVUIFlippable: mirrors the graphic on its object left-right and/or top-bottom about the centre
// of the element's rectangle, by rewriting the mesh each time the graphic builds it. Mirroring
// both ways turns the graphic half a turn; texture coordinates and colours stay with their vertices.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
template <typename T>
class TypeBuilder;
}  // namespace engine

class ZVUIFlippable : public engine::Behaviour, public engine::MeshModifier {
public:
    bool horizontal() const { return m_Horizontal; }
    void set_horizontal(bool value);
    bool vertical() const { return m_Veritical; }
    void set_vertical(bool value);

    void ModifyMesh(engine::VertexHelper& vertices) override;
    void ModifyVertices(std::vector<engine::UIVertex>& verts) const;

    static void Reflect(engine::TypeBuilder<ZVUIFlippable>& type);

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void MarkDirty();

    bool m_Horizontal = false;
    bool m_Veritical = false;
    std::vector<engine::UIVertex> stream_;  // kept between builds
};
