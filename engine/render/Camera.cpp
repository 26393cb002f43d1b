/*
 * Tracks the enabled cameras and converts points between world, viewport and screen space. Cameras
 * join and leave one shared list through OnEnable and OnDisable, and the static lookups read it.
 * World points pass through the view matrix, then the projection, into viewport coordinates, where
 * 0 to 1 spans the camera's rectangle; pixelRect scales those to the screen. The way back
 * unprojects a viewport position to a near-to-far segment and picks a point or ray on it. Matrices
 * and pixel sizes are recomputed on each call, so they follow the current pose and target.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"

#include "engine/core/Engine.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// OnEnable hands over the address of this constant; the value itself is not read here.
const int CamerasKey = 0;

// Enabled cameras in enable order; a destroyed one reads null before its OnDisable runs.
std::vector<Ref<Camera>> enabledCameras;

// Z flip between the camera's +Z-forward frame and GL's -Z-forward view space.
Matrix4x4 FlipZ() {
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

}  // namespace

// With several tagged cameras the one enabled earliest wins; null when no active camera has the
// tag.
Camera* Camera::main() {
    for (Camera* camera : allCameras()) {
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> result;
    for (const Ref<Camera>& ref : enabledCameras) {
        if (Camera* camera = ref.get(); camera != nullptr && camera->isActiveAndEnabled()) {
            result.push_back(camera);
        }
    }
    return result;
}

void Camera::OnEnable() {
    detail::EnsureSystem(
        &CamerasKey, detail::Phase::Draw, [] {}, [] { enabledCameras.clear(); });
    // Enabling twice must not list a camera twice; an existing entry keeps its place in the order.
    if (std::find(enabledCameras.begin(), enabledCameras.end(), Ref<Camera>(this)) ==
        enabledCameras.end()) {
        enabledCameras.emplace_back(this);
    }
}

// A camera enabled again later rejoins at the end, which can change the one main() picks.
void Camera::OnDisable() {
    std::erase(enabledCameras, Ref<Camera>(this));
}

void Camera::SetFieldOfView(float degrees) {
    // The negated test also refuses NaN. At 180 degrees the half angle reaches 90, where the
    // tangent has no finite value.
    VENDEL_FAIL_COND(!(degrees > 0.0f && degrees < 180.0f),
                     "camera '" + name() + "': field of view " + std::to_string(degrees));
    fieldOfView_ = degrees;
}

// An explicit aspect wins; otherwise it follows the pixel rectangle, with 1 standing in for a zero
// height.
float Camera::aspect() const {
    if (aspect_) {
        return *aspect_;
    }
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float value) {
    VENDEL_FAIL_COND(!(value > 0.0f), "camera '" + name() + "': aspect " + std::to_string(value));
    aspect_ = value;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (projectionOverride_) {
        return *projectionOverride_;
    }
    const float ratio = aspect();
    if (orthographic_) {
        // The orthographic size is half the view height: size 5 at ratio 2 spans -10 to 10 across
        // and -5 to 5 up.
        const float halfWidth = orthographicSize_ * ratio;
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, near_,
                                far_);
    }
    return Matrix4x4::Perspective(fieldOfView_, ratio, near_, far_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& pose = transform();
    // Unit scale keeps the object's own scaling out of the view. The flip applies last, so a point
    // 5 ahead ends at z = -5.
    return FlipZ() * Matrix4x4::TRS(pose.position(), pose.rotation(), Vector3::one()).inverse();
}

Vector2 Camera::TargetSize() const {
    if (const RenderTexture* texture = targetTexture_.get()) {
        return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
    const Vector2 size = TargetSize();
    return {rect_.x * size.x, rect_.y * size.y, rect_.width * size.x, rect_.height * size.y};
}

// Stored as fractions of the current target, so the pixel size scales when the target is resized.
void Camera::SetPixelRect(const Rect& value) {
    const Vector2 size = TargetSize();
    rect_ = {value.x / size.x, value.y / size.y, value.width / size.x, value.height / size.y};
}

int Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}

int Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}

// Maps 0..1 to clip -1..1 (0.75 becomes 0.5) and returns view-space points at the clip depths -1,
// near, and 1, far.
Camera::ViewSegment Camera::Unproject(Vector2 viewport) const {
    const Matrix4x4 clipToView = projectionMatrix().inverse();
    const float x = viewport.x * 2.0f - 1.0f;
    const float y = viewport.y * 2.0f - 1.0f;
    return {clipToView.MultiplyPoint({x, y, -1.0f}), clipToView.MultiplyPoint({x, y, 1.0f})};
}

// The returned z is the distance ahead, not a clip depth; it is negative for points behind the
// camera, which still get x and y.
Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(worldPoint);
    const Vector3 clip = projectionMatrix().MultiplyPoint(view);
    // View space looks down -Z, so the distance in front is -z.
    return {(clip.x + 1.0f) * 0.5f, (clip.y + 1.0f) * 0.5f, -view.z};
}

// Takes z as distance ahead. With segment ends at z = -1 and -101, distance 11 gives t = (-11 + 1)
// / -100 = 0.1.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const ViewSegment segment = Unproject({viewportPoint.x, viewportPoint.y});
    const Vector3 along = segment.farPoint - segment.nearPoint;
    // The unprojected line crosses the plane z = -distance; for any projective matrix (a blend
    // included) the points of equal clip x, y lie on one line.
    const float t =
        std::fabs(along.z) > 0.0f ? (-viewportPoint.z - segment.nearPoint.z) / along.z : 0.0f;
    return cameraToWorldMatrix().MultiplyPoint3x4(segment.nearPoint + along * t);
}

// The ray starts on the near plane, not at the camera's position, and the input z is ignored.
Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
    const ViewSegment segment = Unproject({viewportPoint.x, viewportPoint.y});
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    const Vector3 origin = toWorld.MultiplyPoint3x4(segment.nearPoint);
    return Ray(origin, toWorld.MultiplyPoint3x4(segment.farPoint) - origin);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screenPoint) const {
    const Rect pixels = pixelRect();
    return {(screenPoint.x - pixels.x) / pixels.width, (screenPoint.y - pixels.y) / pixels.height,
            screenPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewportPoint) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewportPoint.x * pixels.width, pixels.y + viewportPoint.y * pixels.height,
            viewportPoint.z};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

// Aspect scales the tangent of the half angle, not the angle: 90 degrees at aspect 2 gives 2 *
// atan(2), about 126.9.
float Camera::VerticalToHorizontalFieldOfView(float verticalDegrees, float aspect) {
    const float halfVertical = verticalDegrees * 0.5f * Mathf::Deg2Rad;
    return 2.0f * std::atan(std::tan(halfVertical) * aspect) * Mathf::Rad2Deg;
}

float Camera::HorizontalToVerticalFieldOfView(float horizontalDegrees, float aspect) {
    const float halfHorizontal = horizontalDegrees * 0.5f * Mathf::Deg2Rad;
    return 2.0f * std::atan(std::tan(halfHorizontal) / aspect) * Mathf::Rad2Deg;
}

}  // namespace engine
