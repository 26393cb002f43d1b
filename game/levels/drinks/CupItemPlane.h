/*
 * Declares the liquid surface that cups steer through a progress value, with 0 for the lowest
 * level and 1 for the highest. Progress can also be read back, which lets a cup resume an
 * interrupted pour at the level it shows.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

/// The liquid disc of a cup: rises and widens with the fill progress.
class CupItemPlane : public engine::Behaviour {
public:
    static constexpr int VertsCount = 20;

    void SetParts(engine::Ref<engine::MeshFilter> filter,
                  engine::Ref<engine::MeshRenderer> renderer) {
        _meshFilter = filter;
        _meshRenderer = renderer;
    }
    void SetShape(float minLevel, float maxLevel, float minRadius, float maxRadius);

    float Progress() const { return _progress; }
    void SetProgress(float value);
    engine::Material* Material() const;
    void SetMaterial(engine::Material* material);

    void Update() override;

private:
    void Rebuild();

    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    float _minLevel = 1.0f;
    float _maxLevel = 2.0f;
    float _minRadius = 0.5f;
    float _maxRadius = 1.0f;

    // Run-time state
    float _progress = 0.0f;
    // Starts dirty, so the first Update builds the disc even if no setter has been called.
    bool _geometryDirty = true;
};
