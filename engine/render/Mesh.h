#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

/// Vertex data and triangle lists per sub-mesh: data only, drawn by the window backend.
class Mesh : public Object {
public:
    Mesh();
    explicit Mesh(std::string name);
    Mesh(const Mesh& other) = default;

    // A new asset in the store holding the same data.
    static Mesh& Clone(const Mesh& source);

    // Vertex data. Arrays other than vertices are either empty or one entry per vertex.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    // w is the bitangent sign: bitangent = cross(normal, tangent) * w.
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void SetTangents(std::vector<Vector4> tangents) { tangents_ = std::move(tangents); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    // The same colours as bytes.
    std::vector<Color32> colors32() const;
    void SetColors32(const std::vector<Color32>& colors);

    // Triangles. A new count keeps the lists that fit and adds empty ones.
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    // Refused with an error, the mesh unchanged, when the sub-mesh does not exist, the count is
    // not a multiple of 3 or an index is outside the vertices.
    void SetTriangles(std::vector<int> indices, int subMesh = 0, bool calculateBounds = true);
    // Empty, with an error, for a sub-mesh that does not exist.
    std::vector<int> GetTriangles(int subMesh = 0) const;
    std::vector<int> GetIndices(int subMesh = 0) const;
    // Every sub-mesh's triangles, one after the other.
    std::vector<int> triangles() const;

    // Upkeep
    // Area-weighted average of the face normals around each vertex.
    void RecalculateNormals();
    // From uv and normals; vertices without usable uv get a tangent perpendicular to the normal.
    void RecalculateTangents();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    // Drops every vertex array and triangle list; one empty sub-mesh remains.
    void Clear();
    void MarkDynamic() { isDynamic_ = true; }
    bool isDynamic() const { return isDynamic_; }
    // Kept out of saved scenes; purely informative here.
    bool dontSave() const { return dontSave_; }
    void SetDontSave(bool value) { dontSave_ = value; }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_{1};
    Bounds bounds_;
    bool isDynamic_ = false;
    bool dontSave_ = false;
};

}  // namespace engine
