/*
 * Draws the liquid surface as a flat disc whose height and radius follow the fill progress. The
 * setters for shape and progress only mark the geometry dirty, and Update rebuilds the mesh, so
 * several changes within a frame cost one rebuild. The material is separate and takes effect
 * without a rebuild.
 */
#include "game/levels/drinks/CupItemPlane.h"

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <vector>

void CupItemPlane::SetShape(float minLevel, float maxLevel, float minRadius, float maxRadius) {
    _minLevel = minLevel;
    _maxLevel = maxLevel;
    _minRadius = minRadius;
    _maxRadius = maxRadius;
    _geometryDirty = true;
}

void CupItemPlane::SetProgress(float value) {
    _progress = value;
    _geometryDirty = true;
}

engine::Material* CupItemPlane::Material() const {
    return _meshRenderer ? _meshRenderer->sharedMaterial() : nullptr;
}

void CupItemPlane::SetMaterial(engine::Material* material) {
    if (_meshRenderer) {
        _meshRenderer->SetSharedMaterial(material);
    }
}

void CupItemPlane::Update() {
    if (_geometryDirty) {
        Rebuild();
    }
}

void CupItemPlane::Rebuild() {
    _geometryDirty = false;
    if (!_meshFilter) {
        return;
    }
    // Height and radius share one progress: with the default shape, 0.5 gives height 1.5 and
    // radius 0.75.
    const float h = engine::Mathf::Lerp(_minLevel, _maxLevel, _progress);
    const float r = engine::Mathf::Lerp(_minRadius, _maxRadius, _progress);
    std::vector<engine::Vector3> vertices;
    vertices.reserve(VertsCount);
    for (int i = 0; i < VertsCount; ++i) {
        // Twenty points lie 18 degrees apart; i = 5 is at 90 degrees. The last point stops short
        // of the first, so no vertex is doubled.
        const float a =
            static_cast<float>(i) / static_cast<float>(VertsCount) * 2.0f * engine::Mathf::PI;
        vertices.push_back({r * std::cos(a), h, r * std::sin(a)});
    }
    std::vector<int> triangles;
    // A fan around vertex 0 needs 18 triangles for 20 points, the first being 0, 2, 1. Putting i +
    // 1 before i makes the face normal point to +y; the other order would turn the disc over.
    for (int i = 1; i <= VertsCount - 2; ++i) {
        triangles.insert(triangles.end(), {0, i + 1, i});
    }
    engine::Mesh& mesh = _meshFilter->mesh();
    // The same mesh is refilled each time. Vertices go in before the triangles that index them,
    // and normals and bounds are derived last.
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetUV(std::vector<engine::Vector2>(VertsCount, engine::Vector2::zero()));
    mesh.SetColors(std::vector<engine::Color>(VertsCount, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}
