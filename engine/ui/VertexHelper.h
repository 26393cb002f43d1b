#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

/// One vertex of a UI mesh, in the graphic's local space.
struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
};

/// The vertex and triangle lists a graphic fills when it rebuilds, and mesh effects rework.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    // Indices of vertices already added; anything else is a usage error.
    void AddTriangle(int a, int b, int c);
    // Four corners in order round the quad: two triangles, 0-1-2 and 2-3-0.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    // Index 0..currentVertCount()-1; anything else is a usage error.
    UIVertex GetUIVertex(int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    void CheckIndex(int index, const char* operation) const;

    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
