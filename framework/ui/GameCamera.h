#pragma once

#include "framework/core/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace PlexaTools {

/// Fits a camera to screens narrower than a portrait reference: the field of view keeps the
/// reference's horizontal angle, and the orthographic size keeps the reference's visible width
/// on wider screens. Not the game's own camera mover, which has the same short name.
class GameCamera : public Singleton<GameCamera> {
public:
    static constexpr float MinHorizontalFov = 0.00001f;
    static constexpr float MaxHorizontalFov = 179.0f;

    // The camera on this object; one is added when the object has none.
    engine::Camera* Camera() const { return _camera.get(); }

    // Width over height of the reference portrait screen.
    float ReferenceScreenSize() const { return _referenceWidth / _referenceHeight; }

    // On screens no wider than the reference, the vertical angle that shows `_horizontalFov`
    // across; raises `FovChanged`. Wider screens keep the authored angle.
    void ApplyFov();
    // Sets `CalculateOrthographicSize(_orthographicSize)` and raises `OrthographicSizeChanged`.
    void ApplySize();
    // Screens as narrow as the reference or narrower keep `baseSize`; wider ones get the size
    // that keeps the reference's visible width.
    float CalculateOrthographicSize(float baseSize) const;
    // The editor's action: takes the horizontal angle from the camera's current one.
    void RecalculateHorizontalFov();

    // Degrees in and out; `aspect` is width over height.
    static float CalculateVerticalFov(float hFov, float aspect);
    static float CalculateHorizontalFov(float vFov, float aspect);

    // Authored
    float ReferenceWidth() const { return _referenceWidth; }
    void SetReferenceWidth(float value);
    float ReferenceHeight() const { return _referenceHeight; }
    void SetReferenceHeight(float value);
    // Degrees, kept within MinHorizontalFov..MaxHorizontalFov.
    float HorizontalFov() const { return _horizontalFov; }
    void SetHorizontalFov(float value);
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float value) { _orthographicSize = value; }

    // The camera's new vertical angle, in degrees.
    engine::Event<float> FovChanged;
    engine::Event<float> OrthographicSizeChanged;

    // ApplyFov, then ApplySize.
    void Awake() override;

private:
    engine::Ref<engine::Camera> _camera;
    float _referenceWidth = 1080.0f;
    float _referenceHeight = 1920.0f;
    float _horizontalFov = 120.0f;
    float _orthographicSize = 4.0f;
};

}  // namespace PlexaTools
