/*
 * The setters and the enable and disable hooks only mark the graphic's vertices dirty; no vertex
 * moves there. The mirroring happens when the graphic rebuilds its mesh and calls ModifyMesh,
 * which copies the triangles into stream_, reflects them through ModifyVertices and writes them
 * back.
 */
#include "game/presentation/ZVUIFlippable.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void ZVUIFlippable::Reflect(engine::TypeBuilder<ZVUIFlippable>& type) {
    type.Base<engine::Behaviour>()
        .Field("m_Horizontal", &ZVUIFlippable::m_Horizontal)
        .Field("m_Veritical", &ZVUIFlippable::m_Veritical);
}

void ZVUIFlippable::set_horizontal(bool value) {
    m_Horizontal = value;
    MarkDirty();
}

void ZVUIFlippable::set_vertical(bool value) {
    m_Veritical = value;
    MarkDirty();
}

void ZVUIFlippable::MarkDirty() {
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
}

void ZVUIFlippable::ModifyMesh(engine::VertexHelper& vertices) {
    vertices.GetUIVertexStream(stream_);
    ModifyVertices(stream_);
    // The stream is appended, so without this the unmirrored triangles would stay beside the
    // mirrored ones.
    vertices.Clear();
    vertices.AddUIVertexTriangleStream(stream_);
}

void ZVUIFlippable::ModifyVertices(std::vector<engine::UIVertex>& verts) const {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    const engine::Rect r = rect->rect();
    const engine::Vec2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    for (engine::UIVertex& v : verts) {
        // Reflection about the centre: with x 0 and width 100 the centre is 50, and a vertex at 10
        // moves to 90.
        if (m_Horizontal) v.position.x = 2 * c.x - v.position.x;
        if (m_Veritical) v.position.y = 2 * c.y - v.position.y;
    }
}
