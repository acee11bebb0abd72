// Triangle bookkeeping for UI meshes.
#include "engine/ui/VertexHelper.h"

#include "engine/core/Debug.h"

namespace engine {

// Builds the mesh as index triples into vertices_ and converts it to and from a flat triangle
// list. Vertices must be added before a triangle names them; a triple with any index out of range
// is logged and dropped whole.
void VertexHelper::AddTriangle(int a, int b, int c) {
    int count = currentVertCount();
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
        Debug::LogError(
            Str("mesh: triangle (", a, ", ", b, ", ", c, ") names a vertex beyond the ", count, " added"));
        return;
    }
    indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddQuad(const UIVertex corners[4]) {
    int start = currentVertCount();
    for (int i = 0; i < 4; ++i) AddVert(corners[i]);
    AddTriangle(start, start + 1, start + 2);
    // With start = 4 the triples are 4,5,6 and 6,7,4, sharing the diagonal between corners 4 and
    // 6.
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int index : indices_) stream.push_back(vertices_[static_cast<size_t>(index)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // Appends without clearing. One or two leftover vertices are ignored: 7 give two triangles.
    for (size_t i = 0; i + 2 < stream.size(); i += 3) {
        int start = currentVertCount();
        AddVert(stream[i]);
        AddVert(stream[i + 1]);
        AddVert(stream[i + 2]);
        indices_.insert(indices_.end(), {start, start + 1, start + 2});
    }
}

}  // namespace engine
