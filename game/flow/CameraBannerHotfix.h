#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

/// Moves a camera while the banner advert is on, so the bottom of the scene is not hidden
/// behind it.
class CameraBannerHotfix : public engine::Behaviour {
public:
    void Awake() override;

    // Applies or takes back the shift when the settings' banner switch differs from the state.
    void FixCamera();

    bool IsFixed() const { return _isFixed; }

    // Authored
    engine::Ref<engine::Camera> _camera;
    float _shiftForward = -1.2f;
    float _shiftUp = -0.3f;

private:
    bool _isFixed = false;
};
