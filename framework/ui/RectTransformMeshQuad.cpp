/*
 * Builds a flat, white, four-vertex mesh the size of a UI rectangle and hands it to a mesh filter.
 * Reset fills in the two component references, Start builds once when auto-init is on, and
 * UpdateMesh can be called again whenever the rectangle has changed. The mesh is created by the
 * first build, refilled by later ones and destroyed with the component.
 */
#include "framework/ui/RectTransformMeshQuad.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <vector>

namespace PlexaTools {

void RectTransformMeshQuad::UpdateMesh() {
    engine::RectTransform* rectTransform = _rectTransform.get();
    if (rectTransform == nullptr) {
        engine::Log::Warning("RectTransformMeshQuad (" + gameObject().name() +
                             "): no rectangle to build the quad for");
        return;
    }
    _rect = rectTransform->rect();
    const float halfWidth = _rect.width / 2.0f;
    const float halfHeight = _rect.height / 2.0f;
    if (!_mesh) {
        // A run-time asset: never part of a saved scene, freed with this component.
        _mesh = &engine::Assets::Create<engine::Mesh>(gameObject().name() + " quad");
    }
    engine::Mesh& mesh = *_mesh.get();
    mesh.Clear();
    // Corners run left-bottom, left-top, right-top, right-bottom, and Uvs, Colors and Indices rely
    // on that order. A 200 by 100 rectangle gives x from -100 to 100 and y from -50 to 50.
    mesh.SetVertices({{-halfWidth, -halfHeight, 0.0f},
                      {-halfWidth, halfHeight, 0.0f},
                      {halfWidth, halfHeight, 0.0f},
                      {halfWidth, -halfHeight, 0.0f}});
    mesh.SetTriangles(std::vector<int>(Indices.begin(), Indices.end()));
    mesh.SetColors32(std::vector<engine::Color32>(Colors.begin(), Colors.end()));
    mesh.SetUV(std::vector<engine::Vector2>(Uvs.begin(), Uvs.end()));
    // Normals and bounds are worked out from the vertices and triangles, so both calls come after
    // those are set.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    if (engine::MeshFilter* filter = _meshFilter.get()) {
        filter->SetSharedMesh(&mesh);
    }
}

void RectTransformMeshQuad::Reset() {
    _meshFilter = &gameObject().GetOrAddComponent<engine::MeshFilter>();
    _rectTransform = &gameObject().GetOrAddComponent<engine::RectTransform>();
}

void RectTransformMeshQuad::Start() {
    engine::Behaviour::Start();
    if (_autoInit) {
        UpdateMesh();
    }
}

void RectTransformMeshQuad::OnDestroy() {
    // Assets are freed outright; this hook already runs in the end-of-frame teardown.
    if (engine::Mesh* mesh = _mesh.get()) {
        engine::DestroyImmediate(mesh);
    }
    engine::Behaviour::OnDestroy();
}

}  // namespace PlexaTools
