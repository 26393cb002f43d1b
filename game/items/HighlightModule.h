#pragma once

#include "game/items/ItemModule.h"

#include "engine/core/AuthoredFields.h"
#include "engine/tween/TweenRef.h"

#include <vector>

namespace engine {
class Material;
}

/// A pulsing colour highlight of the item, driven through a shader keyword and float property
/// of its materials.
class HighlightModule : public ItemModule {
public:
    static constexpr float MaxHighlightValue = 0.4f;
    static constexpr float HighlightCycleTime = 0.7f;  // seconds per half pulse
    static const int LerpValue;

    HighlightModule() = default;
    HighlightModule(const HighlightModule& other);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Ignored while the item's visuals are locked, either way.
    void Highlight(bool value);
    bool IsHighlighted() const { return _highlightSequence.IsActive(); }
    float HighlightValue() const { return _highlightValue; }

private:
    void ApplyValue();

    // Nothing authored of its own.
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() { return engine::Authored<HighlightModule>(); }
    // Run-time state
    std::vector<engine::Ref<engine::Material>> _materials;
    float _highlightValue = 0.0f;
    engine::TweenRef _highlightSequence;
};
