/*
 * Builds an open-bottomed cylinder and moves its surface as the level changes. The setters only
 * raise dirty flags, and Update then does at most one of two jobs: a full rebuild, or a cheaper
 * pass that rewrites vertex heights. The cheap pass works on the vertex copy kept by the last full
 * build, so it does nothing until one has taken place.
 */
#include "game/levels/drinks/LiquidSourceMesh.h"

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <cmath>

void LiquidSourceMesh::SetProgress(float value) {
    _progress = engine::Mathf::Clamp01(value);
    _heightDirty = true;
}

void LiquidSourceMesh::SetMinLevel(float value) {
    _minLevel = value;
    _heightDirty = true;
}

void LiquidSourceMesh::SetMaxLevel(float value) {
    _maxLevel = value;
    _heightDirty = true;
}

float LiquidSourceMesh::Level() const {
    // With the default levels 1 and 2, a progress of 0.25 gives a height of 1.25.
    return engine::Mathf::Lerp(_minLevel, _maxLevel, _progress);
}

void LiquidSourceMesh::Update() {
    if (_geometryDirty) {
        UpdateGeometry();
    }
    if (_heightDirty) {
        UpdateGeometryHeight();
    }
}

void LiquidSourceMesh::UpdateGeometry() {
    _geometryDirty = false;
    // The rebuild already uses the current level, so Update need not run the height pass as well.
    _heightDirty = false;
    if (!_liquidMeshFilter) {
        return;
    }
    const float level = Level();
    // Three rings of 20: 0-19 at the base, 20-39 at the top of the wall, 40-59 for the cap. The
    // cap repeats the wall's top positions so that recalculated normals are not shared across the
    // rim.
    std::vector<engine::Vector3> vertices(3 * VertsCount);
    std::vector<engine::Vector2> uv(3 * VertsCount);
    for (int i = 0; i < VertsCount; ++i) {
        const float a =
            static_cast<float>(i) / static_cast<float>(VertsCount) * 2.0f * engine::Mathf::PI;
        const float c = std::cos(a);
        const float s = std::sin(a);
        // Depends on the sine alone, so the texture mirrors between the two halves and has no
        // seam: sine -1 gives 1, sine 1 gives 0.
        const float u = 1.0f - (s + 1.0f) * 0.5f;
        const auto at = static_cast<std::size_t>(i);
        vertices[at] = {c * _radius, 0.0f, s * _radius};
        uv[at] = {u, 0.0f};
        vertices[at + VertsCount] = {c * _radius, level, s * _radius};
        uv[at + VertsCount] = {u, level};
        vertices[at + 2 * VertsCount] = {c * _radius, level, s * _radius};
        uv[at + 2 * VertsCount] = {0.0f, 0.0f};
    }
    std::vector<int> triangles;
    for (int i = 0; i < VertsCount; ++i) {
        // The last segment wraps to the start of each ring: for i = 19, j is 20 and k is 0.
        const int j = i == VertsCount - 1 ? VertsCount : i + VertsCount + 1;
        const int k = i == VertsCount - 1 ? 0 : i + 1;
        triangles.insert(triangles.end(), {i, i + VertsCount, j, i, j, k});
    }
    // A fan around vertex 40: m runs from 41 to 58, giving the 18 triangles that fill a 20-sided
    // cap.
    for (int m = 2 * VertsCount + 1; m <= 3 * VertsCount - 2; ++m) {
        triangles.insert(triangles.end(), {2 * VertsCount, m + 1, m});
    }
    engine::Mesh& mesh = _liquidMeshFilter->mesh();
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetUV(std::move(uv));
    mesh.SetColors(
        std::vector<engine::Color>(vertices.size(), engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    // Moved only after the mesh has received the vertices; the height pass edits this copy.
    _vertices = std::move(vertices);
}

void LiquidSourceMesh::UpdateGeometryHeight() {
    _heightDirty = false;
    if (!_liquidMeshFilter || _vertices.size() != static_cast<std::size_t>(3 * VertsCount)) {
        return;
    }
    const float level = Level();
    // Starts past the base ring, which stays at height 0; the wall top and the cap rise together.
    for (std::size_t i = VertsCount; i < _vertices.size(); ++i) {
        _vertices[i].y = level;
    }
    _liquidMeshFilter->mesh().SetVertices(_vertices);
}
