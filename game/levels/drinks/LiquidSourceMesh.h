/*
 * Holds the shape settings of a liquid cylinder and defers mesh work to Update. A new radius needs
 * a full rebuild, while progress and level limits need only the height pass, hence the two
 * separate flags.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class MeshFilter;
}

/// The liquid body of a tank: a cylinder with a top cap whose height follows the progress.
class LiquidSourceMesh : public engine::Behaviour {
public:
    static constexpr int VertsCount = 20;

    // Raises no dirty flag, so the filter should be in place before the first Update.
    void SetLiquidMeshFilter(engine::Ref<engine::MeshFilter> filter) { _liquidMeshFilter = filter; }
    void SetRadius(float radius) {
        _radius = radius;
        _geometryDirty = true;
    }

    float Progress() const { return _progress; }
    // Clamped to 0..1.
    void SetProgress(float value);
    float MinLevel() const { return _minLevel; }
    void SetMinLevel(float value);
    float MaxLevel() const { return _maxLevel; }
    void SetMaxLevel(float value);
    float Level() const;

    void UpdateGeometry();
    void UpdateGeometryHeight();
    void Update() override;

private:
    engine::Ref<engine::MeshFilter> _liquidMeshFilter;
    float _radius = 0.5f;
    float _minLevel = 1.0f;
    float _maxLevel = 2.0f;
    float _progress = 1.0f;

    // Run-time state
    std::vector<engine::Vector3> _vertices;
    // Both start true, so the first Update builds the mesh even if no setter was called.
    bool _geometryDirty = true;
    bool _heightDirty = true;
};
