/*
 * Moves the main camera between poses and projections and fits its view to the screen's shape.
 * Moves run as tweens under one id made from this object, which lets a later move, a jump or the
 * destruction stop them together. TranslateTo and JumpTo also remember their target, so TryFixBind
 * can return to it. Awake has to come first, because the fitting, TranslateTo and JumpTo use the
 * camera it finds.
 */
#include "game/flow/GameCamera.h"

#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float FullscreenDragDistance = 10.0f;

// A function-local static is built on first use, so a maker can be registered during static
// initialization whatever the order of the source files.
GameCamera::FluidsModuleMaker& FluidsMaker() {
    static GameCamera::FluidsModuleMaker maker;
    return maker;
}

/// Stands in for the fluids module when no level type registered one.
class AbsentFluidsModule final : public IFluidsCameraModule {
public:
    void SetActive(bool /*isActive*/) override {}
    void Clear() override {}
};

float ScreenWidth() {
    return static_cast<float>(engine::Screen::width());
}

float ScreenHeight() {
    return static_cast<float>(engine::Screen::height());
}

// Blends entry by entry, which also works between a perspective and an orthographic matrix. An
// entry going from 2 to 6 is 3 at t = 0.25.
engine::Matrix4x4 LerpMatrix(const engine::Matrix4x4& from, const engine::Matrix4x4& to, float t) {
    engine::Matrix4x4 result;
    for (int i = 0; i < 16; ++i) {
        result.m[i] = from.m[i] + (to.m[i] - from.m[i]) * t;
    }
    return result;
}

}  // namespace

void GameCamera::SetFluidsModuleMaker(FluidsModuleMaker maker) {
    FluidsMaker() = std::move(maker);
}

void GameCamera::ClearFluidsModuleMaker() {
    FluidsMaker() = nullptr;
}

GameCamera::GameCamera(float horizontalFov, float orthographicSize)
    : _horizontalFov(horizontalFov), _orthographicSize(orthographicSize) {}

// Written by hand because the unique_ptr member rules out a default copy; only the authored fields
// are carried over.
GameCamera::GameCamera(const GameCamera& other) : PlexaTools::Singleton<GameCamera>(other) {
    engine::CopyAuthored(*this, other);
}

GameCamera::~GameCamera() = default;

engine::Camera* GameCamera::Camera() const {
    return _camera.get();
}

void GameCamera::Awake() {
    _camera = &Tovik::Extensions::EngineClassesExtensions::GetRequiredComponent<engine::Camera>(
        gameObject());
    // Both fits dereference _camera, so it is set before them. Their events are raised from here,
    // during wake-up.
    ApplyFov();
    ApplySize();
    if (const FluidsModuleMaker& maker = FluidsMaker()) {
        fluidRenderer_ = maker(*_camera);
    }
}

void GameCamera::OnDestroy() {
    engine::Tweens::Kill(engine::TweenId(engine::Ref<GameCamera>(this)));
}

void GameCamera::TranslateTo(engine::Camera& target, float duration, float delay,
                             std::function<void()> callback) {
    TranslateTo(target, duration, DefaultEase, delay, std::move(callback));
}

// Position, rotation and projection run as three tweens with the same duration, delay, ease and
// id, so they stay in step and stop together. The target's pose and projection are read now; if it
// moves later, this camera still goes to the old place.
void GameCamera::TranslateTo(engine::Camera& target, float duration, engine::Ease ease, float delay,
                             std::function<void()> callback) {
    const engine::TweenId id(engine::Ref<GameCamera>(this));
    engine::Tweens::Kill(id);
    engine::Transform& self = transform();
    engine::Tween::Move(self, target.transform().position(), duration)
        .SetDelay(delay)
        .SetEase(ease)
        .SetId(id);
    engine::Tween::Rotate(self, target.transform().eulerAngles(), duration)
        .SetDelay(delay)
        .SetEase(ease)
        .SetId(id);

    // Both ends are taken now: a matrix that changes during the delay does not move the start.
    struct Blend {
        engine::Matrix4x4 from;
        engine::Matrix4x4 to;
        float factor = 0.0f;
    };
    // The tween's getter and setter outlive this call, so they share ownership of the blend data.
    auto blend = std::make_shared<Blend>();
    blend->from = _camera->projectionMatrix();
    blend->to = target.projectionMatrix();
    const engine::Ref<engine::Camera> camera = _camera;
    // Only this tween carries the callback, so it runs once per move and not three times.
    engine::Tween::To<float>(
        [blend] { return blend->factor; },
        [blend, camera](float factor) {
            blend->factor = factor;
            if (engine::Camera* live = camera.get()) {
                live->SetProjectionMatrix(LerpMatrix(blend->from, blend->to, factor));
            }
        },
        1.0f, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .SetId(id)
        .SetTarget(engine::Ref<engine::Object>(this))
        .OnComplete(std::move(callback));
    // Bound at the start of the move, not on arrival: TryFixBind during the glide jumps straight
    // to its end.
    _lastBindCamera = &target;
}

void GameCamera::JumpTo(engine::Camera& target) {
    // A tween left running would overwrite the new pose on its next step.
    engine::Tweens::Kill(engine::TweenId(engine::Ref<GameCamera>(this)));
    transform().SetPosition(target.transform().position());
    transform().SetRotation(target.transform().rotation());
    _camera->SetProjectionMatrix(target.projectionMatrix());
    _lastBindCamera = &target;
}

void GameCamera::TryFixBind() {
    if (engine::Camera* last = _lastBindCamera.get()) {
        JumpTo(*last);
    }
}

// Shifts the position only. The bound camera stays the same, so a later TryFixBind takes the shift
// back.
void GameCamera::JumpAlong(engine::Vector3 direction, float distance) {
    engine::Tweens::Kill(engine::TweenId(engine::Ref<GameCamera>(this)));
    engine::Transform& self = transform();
    self.SetPosition(self.position() + self.TransformDirection(direction) * distance);
}

// The end point is fixed at the call, before the delay, from the position and rotation held then.
// The shared id lets a later TranslateTo or jump stop this tween.
void GameCamera::MoveAlong(engine::Vector3 direction, float distance, float duration,
                           engine::Ease ease, float delay, std::function<void()> callback) {
    engine::Transform& self = transform();
    const engine::Vector3 end = self.position() + self.TransformDirection(direction) * distance;
    engine::Tween::Move(self, end, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .SetId(engine::TweenId(engine::Ref<GameCamera>(this)))
        .OnComplete(std::move(callback));
}

engine::Camera* GameCamera::LastBindCamera() const {
    return _lastBindCamera.get();
}

// The pose is set once; nothing here makes the trigger follow later camera moves, so call it again
// after one.
void GameCamera::SetUpColliderAsFullscreenDrag(engine::Collider& trigger) const {
    const engine::Transform& self = transform();
    engine::Transform& placed = trigger.transform();
    placed.SetPosition(self.position() + self.forward() * FullscreenDragDistance);
    placed.SetRotation(self.rotation());
}

void GameCamera::ApplyFov() {
    // A screen wider than the reference keeps its current field of view, and FovChanged is not
    // raised. A ratio of exactly 0.5625 is still fitted.
    if (ScreenWidth() / ScreenHeight() > ReferenceScreenSize) {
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

// The inverse of ApplyFov: it stores the horizontal angle that matches the camera's present
// vertical one. The camera is not changed and no event is raised.
void GameCamera::RecalculateHorizontalFov() {
    const engine::Camera& camera = *_camera;
    _horizontalFov = CalculateHorizontalFov(camera.fieldOfView(), camera.aspect());
}

// Half angles are used because the tangent of half the angle scales with the view's width or
// height. 90 degrees across at aspect 0.5 gives tan 45 / 0.5 = 2, so about 126.9 degrees
// vertically.
float GameCamera::CalculateVerticalFov(float hFov, float aspect) {
    return 2.0f * std::atan(std::tan(hFov * DegToRad * 0.5f) / aspect) * RadToDeg;
}

float GameCamera::CalculateHorizontalFov(float vFov, float aspect) {
    return 2.0f * std::atan(std::tan(vFov * DegToRad * 0.5f) * aspect) * RadToDeg;
}

float GameCamera::CalculateOrthographicSize(float baseSize) {
    // Base size 4 on a 1080 x 1440 screen gives 4 * 0.5625 * 1440 / 1080 = 3. On a narrower screen
    // than the reference the product exceeds the base, and min keeps the base.
    return std::min(baseSize, baseSize * ReferenceScreenSize * ScreenHeight() / ScreenWidth());
}

engine::Matrix4x4 GameCamera::CalculateOrthographicMatrix(const engine::Camera& target) {
    const float size = target.orthographicSize();
    const float aspect = target.aspect();
    return engine::Matrix4x4::Ortho(-size * aspect, size * aspect, -size, size,
                                    target.nearClipPlane(), target.farClipPlane());
}

IFluidsCameraModule& GameCamera::FluidRenderer() {
    static AbsentFluidsModule absent;
    return fluidRenderer_ ? *fluidRenderer_ : absent;
}

void GameCamera::SetFluidRenderer(std::unique_ptr<IFluidsCameraModule> module) {
    fluidRenderer_ = std::move(module);
}
