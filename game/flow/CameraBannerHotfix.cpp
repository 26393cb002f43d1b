#include "game/flow/CameraBannerHotfix.h"

#include "game/flow/GameSettings.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"

void CameraBannerHotfix::Awake() {
    FixCamera();
}

void CameraBannerHotfix::FixCamera() {
    const GameSettings* settings = GameSettings::Instance();
    VENDEL_FAIL_COND(settings == nullptr,
                     "CameraBannerHotfix: no GameSettings to read the banner from");
    const bool bannerEnabled = settings->IsBannerEnabled();
    if (bannerEnabled == _isFixed) {
        return;
    }
    _isFixed = bannerEnabled;
    VENDEL_FAIL_COND(!_camera, "CameraBannerHotfix: no camera to move");
    engine::Transform& camera = _camera->transform();
    // The camera's own axes at this moment, so switching off undoes exactly what switching on did
    // as long as the camera has not turned in between.
    const engine::Vector3 shift = camera.forward() * _shiftForward + camera.up() * _shiftUp;
    camera.SetPosition(bannerEnabled ? camera.position() + shift : camera.position() - shift);
}
