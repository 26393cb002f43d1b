/*
 * Declares a target box that holds the two renderers and the offsets from which its shader
 * positions are computed. Renderers are optional, and a missing one is skipped.
 */
#pragma once

#include "game/items/TargetBox.h"

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class MeshRenderer;
}

/// The juice glass the customer takes: its juice and straw follow the glass and show the blend.
class Glass : public TargetBox {
public:
    static int BottomPosition();
    static int MainColor();

    void SetJuiceRenderer(engine::Ref<engine::MeshRenderer> renderer) { _juiceRenderer = renderer; }
    void SetStrawRenderer(engine::Ref<engine::MeshRenderer> renderer) { _strawRenderer = renderer; }
    void SetOffsets(engine::Vector3 juiceBottom, engine::Vector3 strawBottom) {
        _juiceBottomOffset = juiceBottom;
        _strawBottomOffset = strawBottom;
    }

    void SetJuiceColor(engine::Color color);
    void Update() override;

private:
    void UpdateBottoms();

    engine::Ref<engine::MeshRenderer> _juiceRenderer;
    engine::Ref<engine::MeshRenderer> _strawRenderer;
    // Both offsets are added to the juice renderer's position: at height 1 the juice bottom is 1.7
    // and the straw bottom 1.68.
    engine::Vector3 _juiceBottomOffset{0.0f, 0.7f, 0.0f};
    engine::Vector3 _strawBottomOffset{0.0f, 0.68f, 0.0f};
};
