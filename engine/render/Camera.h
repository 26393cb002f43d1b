#pragma once

#include <optional>
#include <vector>

#include "engine/render/RenderTexture.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// A view into the scene along the transform's +Z, with OpenGL-style clip space (depth -1..1)
/// and screen pixels counted from the bottom-left of its target.
class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& other) = default;

    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    // Enabled cameras, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // Projection
    // Vertical, in degrees; values outside (0, 180) are refused with an error.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    // Half the view height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float value) { orthographicSize_ = value; }
    // Width over height: the pixel rect's unless set; non-positive values are refused.
    float aspect() const;
    void SetAspect(float value);
    void ResetAspect() { aspect_.reset(); }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float value) { near_ = value; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float value) { far_ = value; }
    // Computed from the settings above unless set; a set matrix stays until reset, whatever the
    // settings do meanwhile.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { projectionOverride_ = matrix; }
    void ResetProjectionMatrix() { projectionOverride_.reset(); }
    bool hasProjectionOverride() const { return projectionOverride_.has_value(); }
    // World to right-handed view space (looking down -Z): the inverse pose with Z flipped.
    // Scale is ignored.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    // Output
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // nullptr draws to the screen.
    RenderTexture* targetTexture() const { return targetTexture_.get(); }
    void SetTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }
    // Cameras draw in increasing depth.
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color value) { backgroundColor_ = value; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags value) { clearFlags_ = value; }
    // The viewport as a fraction of the target (0, 0, 1, 1 is all of it).
    Rect rect() const { return rect_; }
    void SetRect(const Rect& value) { rect_ = value; }
    // The viewport in target pixels.
    Rect pixelRect() const;
    void SetPixelRect(const Rect& value);
    int pixelWidth() const;
    int pixelHeight() const;

    // Conversions, all through the current projection matrix (set or computed), so they hold
    // for any blend of perspective and orthographic. Screen z and viewport z are the distance
    // along the camera's forward.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;

    // Degrees in and out.
    static float VerticalToHorizontalFieldOfView(float verticalDegrees, float aspect);
    static float HorizontalToVerticalFieldOfView(float horizontalDegrees, float aspect);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Target size in pixels: the texture's, else the screen's.
    Vector2 TargetSize() const;
    // The view-space points at clip depth -1 and 1 that project to a viewport point.
    struct ViewSegment {
        Vector3 nearPoint;
        Vector3 farPoint;
    };
    ViewSegment Unproject(Vector2 viewport) const;

    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    std::optional<float> aspect_;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    std::optional<Matrix4x4> projectionOverride_;
    int cullingMask_ = -1;  // every layer
    Ref<RenderTexture> targetTexture_;
    float depth_ = 0.0f;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
