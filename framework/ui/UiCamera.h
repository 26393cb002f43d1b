#pragma once

#include "framework/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace PlexaTools {

/// The camera every screen canvas renders through, sized so that one world unit is one pixel.
class UiCamera : public Singleton<UiCamera> {
public:
    // The camera on this object, taken when the component wakes unless set before.
    engine::Camera* Camera() const { return _camera.get(); }
    void SetCamera(engine::Camera* value) { _camera = value; }

    // Orthographic size = half the screen height in pixels.
    void Awake() override;

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace PlexaTools
