/*
 * Builds a mesh as a flat vertex list and an index list with three entries per triangle. Vertices
 * must be added before the triangles that use them, since each index is checked against the
 * current vertex count.
 */
#include "engine/ui/VertexHelper.h"

#include <string>

#include "engine/core/UsageError.h"

namespace engine {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    UIVertex vertex;
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = uv0;
    vertices_.push_back(vertex);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    // All three are checked before anything is stored, so a bad index leaves the list unchanged.
    CheckIndex(a, "AddTriangle");
    CheckIndex(b, "AddTriangle");
    CheckIndex(c, "AddTriangle");
    indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // With 8 vertices present, the triangles become 8, 9, 10 and 10, 11, 8.
    const int start = currentVertCount();
    for (const UIVertex& vertex : quad) {
        vertices_.push_back(vertex);
    }
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

UIVertex VertexHelper::GetUIVertex(int index) const {
    CheckIndex(index, "GetUIVertex");
    // Returns a copy; an edit takes effect only through SetUIVertex.
    return vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    CheckIndex(index, "SetUIVertex");
    vertices_[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::CheckIndex(int index, const char* operation) const {
    if (index < 0 || index >= currentVertCount()) {
        throw UsageError(std::string("VertexHelper::") + operation + ": vertex " +
                         std::to_string(index) + " out of range for " +
                         std::to_string(currentVertCount()) + " vertices");
    }
}

}  // namespace engine
