/*
 * Gives out the blending camera, or null if none is set.
 */
#include "game/levels/juice/JuiceTable.h"

#include "engine/render/Camera.h"

engine::Camera* JuiceTable::BlenderCamera() const {
    return _blenderCamera.get();
}
