#pragma once

#include "game/items/SingleGeneratorTable.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

/// The juice level's table: one generator of fruit and the camera pose of the blending stage.
class JuiceTable : public SingleGeneratorTable {
public:
    engine::Camera* BlenderCamera() const;
    void SetBlenderCamera(engine::Ref<engine::Camera> camera) { _blenderCamera = camera; }

private:
    engine::Ref<engine::Camera> _blenderCamera;
};
