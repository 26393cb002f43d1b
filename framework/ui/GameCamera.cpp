/*
 * Adapts a camera to the screen's shape once on waking and again whenever the Apply methods are
 * called. The field of view is derived from a stored horizontal angle and the orthographic size
 * from a stored base size, both judged against the reference width over height. The setters only
 * store values; nothing reaches the camera until the next Apply call.
 */
#include "framework/ui/GameCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace PlexaTools {
namespace {

constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;

float ScreenAspect() {
    // Cast before dividing, since integer division would turn 1080 / 1920 into 0.
    return static_cast<float>(engine::Screen::width()) /
           static_cast<float>(engine::Screen::height());
}

}  // namespace

void GameCamera::Awake() {
    // Must come first: both Apply methods dereference the camera unchecked.
    if (_camera.get() == nullptr) {
        _camera = &gameObject().GetOrAddComponent<engine::Camera>();
    }
    ApplyFov();
    ApplySize();
}

void GameCamera::ApplyFov() {
    // Wider screens leave here, so they raise no FovChanged either.
    if (ScreenAspect() > ReferenceScreenSize()) {
        return;
    }
    engine::Camera& camera = *_camera;
    camera.SetFieldOfView(CalculateVerticalFov(_horizontalFov, camera.aspect()));
    FovChanged.Raise(camera.fieldOfView());
}

void GameCamera::ApplySize() {
    const float size = CalculateOrthographicSize(_orthographicSize);
    _camera->SetOrthographicSize(size);
    OrthographicSizeChanged.Raise(size);
}

float GameCamera::CalculateOrthographicSize(float baseSize) const {
    const float height = static_cast<float>(engine::Screen::height());
    const float width = static_cast<float>(engine::Screen::width());
    // For a base of 4 and a 1080 by 1920 reference, a 1536 by 2048 screen gives 0.5625 * 4 * 2048
    // / 1536 = 3, while 1080 by 2400 gives 5 and is capped at 4.
    return std::min(baseSize, ReferenceScreenSize() * baseSize * height / width);
}

void GameCamera::RecalculateHorizontalFov() {
    const engine::Camera& camera = *_camera;
    SetHorizontalFov(CalculateHorizontalFov(camera.fieldOfView(), camera.aspect()));
}

float GameCamera::CalculateVerticalFov(float hFov, float aspect) {
    // The tangent of the half angle scales with the aspect: 120 degrees across at 0.5625 gives
    // about 144 degrees vertically. CalculateHorizontalFov is the inverse.
    return 2.0f * std::atan(std::tan(hFov * DegToRad * 0.5f) / aspect) * RadToDeg;
}

float GameCamera::CalculateHorizontalFov(float vFov, float aspect) {
    return 2.0f * std::atan(std::tan(vFov * DegToRad * 0.5f) * aspect) * RadToDeg;
}

void GameCamera::SetReferenceWidth(float value) {
    if (!(value > 0.0f)) {
        engine::Log::Warning(gameObject().name() + ": GameCamera reference width " +
                             std::to_string(value) + " refused; keeping " +
                             std::to_string(_referenceWidth));
        return;
    }
    _referenceWidth = value;
}

void GameCamera::SetReferenceHeight(float value) {
    // The negated test refuses NaN along with zero and negatives; a zero height would break the
    // division in ReferenceScreenSize.
    if (!(value > 0.0f)) {
        engine::Log::Warning(gameObject().name() + ": GameCamera reference height " +
                             std::to_string(value) + " refused; keeping " +
                             std::to_string(_referenceHeight));
        return;
    }
    _referenceHeight = value;
}

void GameCamera::SetHorizontalFov(float value) {
    // The upper limit keeps the half angle below 90 degrees, where the tangent has no finite
    // value.
    _horizontalFov = std::clamp(value, MinHorizontalFov, MaxHorizontalFov);
}

}  // namespace PlexaTools
