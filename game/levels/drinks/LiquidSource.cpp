/*
 * Switches a tap's stream object and its continuous haptic on and off together, and records the
 * open state. Open and Close only forward to the virtual pair, so a subclass can delay or extend
 * the switch. The stream renderer and the haptic service are both optional.
 */
#include "game/levels/drinks/LiquidSource.h"

#include "framework/app/PlexaTaptic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

engine::Material* LiquidSource::LiquidMaterial() const {
    return _liquidMaterial.get();
}

void LiquidSource::Awake() {
    if (engine::MeshRenderer* flow = _liquidFlow.get()) {
        if (_liquidMaterial) {
            flow->SetSharedMaterial(_liquidMaterial.get());
        }
        // The stream starts hidden; InternalOpen is what shows it.
        flow->gameObject().SetActive(false);
    }
}

void LiquidSource::Open() {
    InternalOpen();
}

void LiquidSource::Close() {
    InternalClose();
}

void LiquidSource::InternalOpen() {
    // Set here and not in Open, so IsOpen stays false while a subclass is holding back the base
    // call.
    isOpen_ = true;
    if (engine::MeshRenderer* flow = _liquidFlow.get()) {
        flow->gameObject().SetActive(true);
    }
    if (PlexaTools::PlexaTaptic* taptic = PlexaTools::PlexaTaptic::Instance()) {
        taptic->StartContinuous(TapticIntensity, TapticSharpness, TapticDuration);
    }
}

void LiquidSource::InternalClose() {
    isOpen_ = false;
    if (engine::MeshRenderer* flow = _liquidFlow.get()) {
        flow->gameObject().SetActive(false);
    }
    if (PlexaTools::PlexaTaptic* taptic = PlexaTools::PlexaTaptic::Instance()) {
        taptic->StopContinuous();
    }
}
