// engine::VertexHelper: the vertex stream a UI graphic builds its mesh into (positions in the
// element's local space, colours, texture coordinates, triangles). Mesh modifiers placed next to a
// graphic rewrite the stream after the graphic built it.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UIVertex {
    Vec3 position;
    Color color;
    Vec2 uv0;
};

class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddVert(Vec3 position, Color color, Vec2 uv0) { vertices_.push_back({position, color, uv0}); }
    void AddTriangle(int a, int b, int c);
    // Four corners in order lower-left, upper-left, upper-right, lower-right; two triangles.
    void AddQuad(const UIVertex corners[4]);

    void PopulateUIVertex(UIVertex& out, int index) const { out = vertices_.at(static_cast<size_t>(index)); }
    void SetUIVertex(const UIVertex& v, int index) { vertices_.at(static_cast<size_t>(index)) = v; }

    // The mesh as a plain triangle list (three vertices per triangle), and back.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

// A component next to a graphic that rewrites its vertex stream whenever the mesh is built.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vertices) = 0;
};

}  // namespace engine
