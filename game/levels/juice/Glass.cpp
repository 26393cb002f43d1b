/*
 * Writes the world position of the liquid's bottom into the juice and straw materials, on each
 * update and whenever the colour is set. Both positions derive from the juice renderer.
 */
#include "game/levels/juice/Glass.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace {

engine::Vector4 Point(engine::Vector3 at) {
    return {at.x, at.y, at.z, 0.0f};
}

}  // namespace

int Glass::BottomPosition() {
    // The name is looked up on the first call and the id kept for later ones.
    static const int id = engine::Shader::PropertyToID("_BottomPos");
    return id;
}

int Glass::MainColor() {
    static const int id = engine::Shader::PropertyToID("_MainColor");
    return id;
}

void Glass::SetJuiceColor(engine::Color color) {
    UpdateBottoms();
    if (_juiceRenderer) {
        if (engine::Material* juice = _juiceRenderer->material()) {
            juice->SetColor(MainColor(), color);
        }
    }
}

void Glass::Update() {
    UpdateBottoms();
}

void Glass::UpdateBottoms() {
    // Without the juice renderer there is no reference point, so the straw is left alone too.
    if (!_juiceRenderer) {
        return;
    }
    const engine::Vector3 at = _juiceRenderer->transform().position();
    if (engine::Material* juice = _juiceRenderer->material()) {
        juice->SetVector(BottomPosition(), Point(at + _juiceBottomOffset));
    }
    if (_strawRenderer) {
        if (engine::Material* straw = _strawRenderer->material()) {
            straw->SetVector(BottomPosition(), Point(at + _strawBottomOffset));
        }
    }
}
