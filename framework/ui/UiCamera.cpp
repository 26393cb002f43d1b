/*
 * Sizes the UI camera once, on waking: at a screen height of 1080 the orthographic size becomes
 * 540, and a later height change is not followed.
 */
#include "framework/ui/UiCamera.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace PlexaTools {

void UiCamera::Awake() {
    if (_camera.get() == nullptr) {
        _camera = gameObject().GetComponent<engine::Camera>();
    }
    engine::Camera* const camera = _camera.get();
    VENDEL_FAIL_COND(camera == nullptr, gameObject().name() + ": UiCamera has no camera");
    camera->SetOrthographicSize(static_cast<float>(engine::Screen::height()) * 0.5f);
}

}  // namespace PlexaTools
