#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace PlexaTools {

/// Gives a UI rectangle a matching quad mesh, centred on the object's origin whatever the
/// rectangle's pivot.
class RectTransformMeshQuad : public engine::Behaviour {
public:
    static constexpr std::array<int, 6> Indices{0, 1, 2, 2, 3, 0};
    static constexpr std::array<engine::Vector2, 4> Uvs{
        engine::Vector2{0.0f, 0.0f}, engine::Vector2{0.0f, 1.0f}, engine::Vector2{1.0f, 1.0f},
        engine::Vector2{1.0f, 0.0f}};
    static constexpr engine::Color32 White{255, 255, 255, 255};
    static constexpr std::array<engine::Color32, 4> Colors{White, White, White, White};

    // Rebuilds the quad for the rectangle as it is now, reusing the one mesh.
    void UpdateMesh();

    // What the editor does when the component is added: the mesh filter and rectangle, added
    // when missing.
    void Reset();

    void Start() override;
    void OnDestroy() override;

    engine::Mesh* Mesh() const { return _mesh.get(); }
    const engine::Rect& Rect() const { return _rect; }

    // Authored
    void SetMeshFilter(engine::MeshFilter* value) { _meshFilter = value; }
    void SetRectTransform(engine::RectTransform* value) { _rectTransform = value; }
    void SetAutoInit(bool value) { _autoInit = value; }

private:
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::RectTransform> _rectTransform;
    bool _autoInit = true;

    // Run-time state
    engine::Ref<engine::Mesh> _mesh;
    engine::Rect _rect;
};

}  // namespace PlexaTools
