#pragma once

#include "game/flow/IFluidsCameraModule.h"

#include "framework/core/Singleton.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/Event.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <tuple>

namespace engine {
class Camera;
class Collider;
}  // namespace engine

/// The play scene's main camera. It glides between the scene's fixed cameras (customer, each
/// table, each stage, result, till), moving position, rotation and projection together, fits
/// its field of view and orthographic size to narrow screens when it wakes, and places the
/// full-screen drag trigger in front of itself.
class GameCamera : public PlexaTools::Singleton<GameCamera> {
public:
    // Width over height of the 9 : 16 portrait screen the scenes are authored for.
    static constexpr float ReferenceScreenSize = 0.5625f;
    static constexpr engine::Ease DefaultEase = engine::Ease::InOutQuart;

    // Makes the fluids module for the camera when a game camera wakes; the level types
    // register it at start-up. Without one the module is absent and its calls do nothing.
    using FluidsModuleMaker =
        std::function<std::unique_ptr<IFluidsCameraModule>(engine::Camera& camera)>;
    static void SetFluidsModuleMaker(FluidsModuleMaker maker);
    static void ClearFluidsModuleMaker();

    GameCamera() = default;
    GameCamera(float horizontalFov, float orthographicSize);
    // A copy makes its own fluids module when it wakes and binds no camera yet.
    GameCamera(const GameCamera& other);
    ~GameCamera() override;

    // The camera on this object; null before the component wakes.
    engine::Camera* Camera() const;

    // Moves: each stops the move in progress where it is, whose callback then never runs.
    void TranslateTo(engine::Camera& target, float duration, float delay,
                     std::function<void()> callback = {});
    void TranslateTo(engine::Camera& target, float duration, engine::Ease ease, float delay,
                     std::function<void()> callback = {});
    void JumpTo(engine::Camera& target);
    // JumpTo the last bound camera while it exists.
    void TryFixBind();
    // `direction` is in the camera's own axes.
    void JumpAlong(engine::Vector3 direction, float distance);
    // A position tween of the same displacement; it does not stop a move in progress.
    void MoveAlong(engine::Vector3 direction, float distance, float duration, engine::Ease ease,
                   float delay, std::function<void()> callback = {});
    // The target of the last move or jump, while it exists.
    engine::Camera* LastBindCamera() const;

    // 10 units in front of the camera, with its rotation.
    void SetUpColliderAsFullscreenDrag(engine::Collider& trigger) const;

    // Screen fitting
    void ApplyFov();
    void ApplySize();
    void RecalculateHorizontalFov();
    // Degrees in and out; aspect is width over height.
    static float CalculateVerticalFov(float hFov, float aspect);
    static float CalculateHorizontalFov(float vFov, float aspect);
    // Screens as narrow as 9 : 16 or narrower keep `baseSize`; wider ones get the size that
    // keeps the reference screen's visible width.
    static float CalculateOrthographicSize(float baseSize);
    static engine::Matrix4x4 CalculateOrthographicMatrix(const engine::Camera& target);

    // Authored
    float HorizontalFov() const { return _horizontalFov; }
    void SetHorizontalFov(float value) { _horizontalFov = value; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float value) { _orthographicSize = value; }

    // The module made at wake, or a stand-in that does nothing.
    IFluidsCameraModule& FluidRenderer();
    bool HasFluidRenderer() const { return fluidRenderer_ != nullptr; }
    void SetFluidRenderer(std::unique_ptr<IFluidsCameraModule> module);

    engine::Event<float> FovChanged;
    engine::Event<float> OrthographicSizeChanged;

    // ApplyFov, ApplySize, then the fluids module.
    void Awake() override;
    void OnDestroy() override;

private:
    // Authored
    float _horizontalFov = 120.0f;
    float _orthographicSize = 4.0f;
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<GameCamera>(&GameCamera::_horizontalFov,
                                            &GameCamera::_orthographicSize);
    }
    // Run-time state
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Camera> _lastBindCamera;
    std::unique_ptr<IFluidsCameraModule> fluidRenderer_;
};
