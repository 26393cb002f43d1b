/*
 * Runs the blender from collected fruit to finished juice. InitWith resets a round and
 * PrepareForBlending opens the blending phase; after that the button's TurnOn and TurnOff merely
 * set the sign of an acceleration. Update turns the acceleration into a speed from 0 to 1, and
 * Blend turns the speed into juice progress, bowl shake, swirl, sound and haptics. Progress in
 * turn drives the fill level, the bottom collider and the size of the fruit. Success is decided
 * when the motor has run down to a standstill, not when the button is released.
 */
#include "game/levels/juice/BlenderBox.h"

#include "game/levels/juice/BlenderInteractionModule.h"

#include "game/flow/HudFeedback.h"
#include "game/items/ColorDataModule.h"
#include "game/items/Item.h"

#include "framework/app/PlexaTaptic.h"
#include "framework/ui/Vfx.h"
#include "libs/math/EasingFunction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Delayed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace {

// Speed 0 gives range.x and speed 1 gives range.y: half speed on TapticIntensity is 0.45.
float MapSpeed(float speed, engine::Vector2 range) {
    return engine::Mathf::Lerp(range.x, range.y, speed);
}

engine::Material* MaterialOf(const engine::Ref<engine::MeshRenderer>& renderer) {
    return renderer ? renderer->material() : nullptr;
}

}  // namespace

// The static local looks the name up on the first call and keeps the id; the three getters below
// work the same way.
int BlenderBox::MainTexture() {
    static const int id = engine::Shader::PropertyToID("_MainTex");
    return id;
}

int BlenderBox::FillAmount() {
    static const int id = engine::Shader::PropertyToID("_FillAmount");
    return id;
}

int BlenderBox::MainColor() {
    static const int id = engine::Shader::PropertyToID("_MainColor");
    return id;
}

int BlenderBox::BottomPosition() {
    static const int id = engine::Shader::PropertyToID("_BottomPos");
    return id;
}

void BlenderBox::InitWith(std::span<const engine::Ref<::Item>> items) {
    TargetBox::InitWith(items);
    SetJuiceMakingProgress(0.0f);
    _isCompleted = false;
    // Holds Update back from blending until PrepareForBlending sets it again.
    _isItemsCollected = false;
    if (_bowlTransform) {
        _bowlTransform->SetLocalRotation(engine::Quaternion::identity());
    }
    if (_juiceRenderer) {
        _juiceRenderer->gameObject().SetActive(false);
    }
    if (_trigger) {
        _trigger->SetEnabled(true);
    }
}

void BlenderBox::PrepareForBlending() {
    _isItemsCollected = true;
    if (_trigger) {
        _trigger->SetEnabled(false);
    }
    if (::Item* button = _button.get()) {
        // A module left from an earlier round is reused, so the button does not collect several
        // that would each drive the blender.
        BlenderInteractionModule* module = button->TryGetModule<BlenderInteractionModule>();
        if (module == nullptr) {
            module = &button->gameObject().AddComponent<BlenderInteractionModule>();
        }
        module->SetBlender(engine::Ref<BlenderBox>(this));
        module->SetEnabled(true);
    }
    if (_juiceRenderer) {
        _juiceRenderer->gameObject().SetActive(true);
    }
    // The x scale of the first fruit stands for all of them. It must be read before
    // SetJuiceMakingProgress below, which writes the resulting scale back to every collected item.
    const ItemList& collected = CollectedItems();
    const ::Item* first = collected.empty() ? nullptr : collected.front().get();
    _initItemsScale = first != nullptr ? first->transform().localScale().x : 1.0f;
    _minItemsScale = _initItemsScale * MinItemsScaleFactor;
    SetJuiceMakingProgress(0.0f);
    // The mean of the fruit's colours, opaque.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    int coloured = 0;
    for (const engine::Ref<::Item>& entry : collected) {
        ::Item* item = entry.get();
        if (item == nullptr) {
            continue;
        }
        // Fruit without colour data is left out of the mean but still gets the mass. Red (1, 0, 0)
        // and yellow (1, 1, 0) mix to (1, 0.5, 0).
        if (const ColorDataModule* colour = item->TryGetModule<ColorDataModule>()) {
            r += colour->Data().r;
            g += colour->Data().g;
            b += colour->Data().b;
            ++coloured;
        }
        item->SetMass(FruitMass);
    }
    // Dividing by 1 when nothing was coloured avoids 0/0 and yields black.
    const float n = coloured > 0 ? static_cast<float>(coloured) : 1.0f;
    SetColor({r / n, g / n, b / n, 1.0f});
    // The fan's material gets the juice's position too, not its own, so both share one reference
    // point.
    const engine::Vector4 bottom = JuiceBottom();
    for (engine::Material* material :
         {MaterialOf(_juiceRenderer), MaterialOf(_blenderFanRenderer)}) {
        if (material != nullptr) {
            material->SetVector(BottomPosition(), bottom);
        }
    }
}

engine::Vector4 BlenderBox::JuiceBottom() const {
    const engine::Vector3 at =
        _juiceRenderer ? _juiceRenderer->transform().position() : transform().position();
    return {at.x, at.y, at.z, 0.0f};
}

void BlenderBox::TurnOn() {
    if (_isCompleted) {
        return;
    }
    // The speed itself is untouched and builds up in Update: at the default 5 per second it goes
    // from rest to full in 0.2 s.
    _currentNormalizedAcceleration = _normalizedAcceleration;
    if (_blendVfx) {
        _blendVfx->Play();
    }
    if (_audio) {
        _audio->SetMute(false);
        _audio->Play();
    }
    if (PlexaTools::PlexaTaptic* taptic = PlexaTools::PlexaTaptic::Instance()) {
        // Starts at the low end of both ranges; UpdateFeedback raises them with the speed.
        taptic->StartContinuous(TapticIntensity.x, TapticSharpness.x, TapticDuration);
    }
}

void BlenderBox::TurnOff() {
    // The motor runs down rather than stopping dead. Sound and haptics go on until Update sees
    // zero speed and calls StopEffects, while the blend effect is stopped at once.
    _currentNormalizedAcceleration = -_normalizedAcceleration;
    if (_blendVfx) {
        _blendVfx->Stop({});
    }
}

void BlenderBox::RotateCollectedItems(float force) {
    const engine::Vector3 centre = transform().position();
    for (const engine::Ref<::Item>& entry : CollectedItems()) {
        ::Item* item = entry.get();
        if (item == nullptr || item->Rigidbody() == nullptr) {
            continue;
        }
        engine::Vector3 away = item->transform().position() - centre;
        away.y = 0.0f;
        // An item exactly on the axis has no outward direction, hence no tangent to push along.
        if (away.sqrMagnitude() <= 0.0f) {
            continue;
        }
        // The cross product with up is horizontal and at right angles to the outward direction, so
        // the push goes round the bowl: an item at +x is driven towards -z.
        item->Rigidbody()->AddForce(
            engine::Vector3::Cross(engine::Vector3::up(), away.normalized()) * force);
    }
}

void BlenderBox::StopEffects() {
    if (_audio) {
        _audio->Stop();
    }
    if (PlexaTools::PlexaTaptic* taptic = PlexaTools::PlexaTaptic::Instance()) {
        taptic->StopContinuous();
    }
}

void BlenderBox::Fail() {
    if (_failVfx) {
        _failVfx->Play();
    }
    // Zero acceleration makes Update return before blending, until TurnOn or TurnOff sets a new
    // value.
    _currentNormalizedAcceleration = 0.0f;
    HudFeedback::ShowBad();
    Failed.Raise();
    engine::Delayed(
        *this, [this] { InvokeTargetFailedEvent(); }, DelayBeforeFail);
    engine::Delayed(
        *this,
        [] {
            if (PlexaTools::PlexaTaptic* taptic = PlexaTools::PlexaTaptic::Instance()) {
                taptic->DoFailure();
            }
        },
        0.1);
}

void BlenderBox::SetColor(engine::Color color) {
    _color = color;
    if (engine::Material* juice = MaterialOf(_juiceRenderer)) {
        juice->SetColor(MainColor(), color);
    }
    for (const engine::Ref<PlexaTools::Vfx>& vfx : {_blendVfx, _failVfx}) {
        if (vfx) {
            vfx->SetStartedColorRecurcively(color);
        }
    }
}

void BlenderBox::SetJuiceMakingProgress(float value) {
    // The clamp lets progress land on exactly 1, the value UpdateOverload tests for.
    _juiceMakingProgress = engine::Mathf::Clamp01(value);
    for (engine::Material* material :
         {MaterialOf(_juiceRenderer), MaterialOf(_blenderFanRenderer)}) {
        if (material != nullptr) {
            material->SetFloat(FillAmount(), _juiceMakingProgress);
        }
    }
    if (_bottomCollider) {
        // The floor under the fruit rises in proportion to the juice: with the default height,
        // progress 0.5 puts it at 0.355.
        _bottomCollider->SetLocalPosition(
            {0.0f, _juiceMakingProgress * _maxBottomColliderHeight, 0.0f});
    }
    // The fruit shrinks to half over the first half of the juice, then vanishes.
    const float scale = Tovik::EasingFunction::EaseInQuad(
        _initItemsScale, _minItemsScale, engine::Mathf::Clamp(value * 2.0f, 0.0f, 1.0f));
    for (const engine::Ref<::Item>& entry : CollectedItems()) {
        ::Item* item = entry.get();
        if (item == nullptr) {
            continue;
        }
        // The quadratic ease shrinks slowly at first: from scale 1, progress 0.25 gives 1 - 0.5 *
        // 0.25 = 0.875, and progress 0.5 gives the minimum of 0.5.
        item->transform().SetLocalScale({scale, scale, scale});
        // Only the renderer goes off; the item remains collected and RotateCollectedItems still
        // pushes it.
        if (scale <= _minItemsScale) {
            if (engine::MeshRenderer* renderer = item->MeshRenderer()) {
                renderer->SetEnabled(false);
            }
        }
    }
}

float BlenderBox::ShakeRotation() const {
    // FailZone does no more here than choose the stronger shake for an almost full blender.
    return _juiceMakingProgress < FailZone ? _normalShakeRotation : _bigShakeRotation;
}

void BlenderBox::Update() {
    const float deltaTime = engine::Time::deltaTime();
    // Runs before the early return and the speed update, so a switch-off for overload already
    // slows the motor in this frame.
    UpdateOverload(deltaTime);
    if (!_isItemsCollected || _isCompleted ||
        engine::Mathf::Approximately(_currentNormalizedAcceleration, 0.0f)) {
        return;
    }
    // With acceleration 5 and a 0.02 s frame the speed changes by 0.1, up or down.
    _normalizedSpeed =
        engine::Mathf::Clamp01(_normalizedSpeed + _currentNormalizedAcceleration * deltaTime);
    if (_normalizedSpeed <= 0.0f) {
        // Makes the following frames return early, so the stop is handled once per run-down.
        _currentNormalizedAcceleration = 0.0f;
        // Juice made while the motor slowed counts too. Below WinZone the box stays open, and the
        // next press carries on from the same progress.
        if (_juiceMakingProgress >= WinZone) {
            _isCompleted = true;
            CompleteCollection();
        }
        StopEffects();
        return;
    }
    Blend(deltaTime);
}

void BlenderBox::UpdateOverload(float deltaTime) {
    if (_juiceMakingProgress < 1.0f) {
        // Refilled while there is room, so the countdown starts afresh when the blender becomes
        // full.
        _overloadTime = OverloadTime;
        return;
    }
    _overloadTime -= deltaTime;
    // Once time is up this repeats each frame while the blender is full, so pressing the button
    // again cannot speed the motor up.
    if (_overloadTime < 0.0f) {
        _currentNormalizedAcceleration = 0.0f;
        TurnOff();
    }
}

void BlenderBox::Blend(float deltaTime) {
    // At full speed and the default 0.005 per second, reaching 0.7 takes about 140 seconds.
    SetJuiceMakingProgress(_juiceMakingProgress + _normalizedSpeed * _juiceMakingSpeed * deltaTime);
    // Wrapping keeps the offset from growing without limit: 0.95 plus 0.1 becomes 0.05.
    _juiceTextureOffset.x = engine::Mathf::Repeat(
        _juiceTextureOffset.x + _juiceAngularSpeed * _normalizedSpeed * deltaTime, 1.0f);
    _juiceTextureOffset.y = 0.0f;
    if (engine::Material* juice = MaterialOf(_juiceRenderer)) {
        juice->SetTextureOffset(MainTexture(), _juiceTextureOffset);
    }
    // The shake's phase advances at a constant rate; the speed scales just the amplitude, so the
    // bowl settles towards level as the motor runs down.
    _shakeTime += _shakeFrequency * deltaTime;
    if (_bowlTransform) {
        _bowlTransform->SetLocalRotation(engine::Quaternion::Euler(
            std::sin(_shakeTime) * ShakeRotation() * _normalizedSpeed, 0.0f, 0.0f));
    }
    RotateCollectedItems(_rotateItemsForce * _normalizedSpeed);
    UpdateFeedback();
}

void BlenderBox::UpdateFeedback() const {
    if (_audio) {
        _audio->SetPitch(engine::Mathf::Lerp(0.8f, 1.0f, _normalizedSpeed));
        // Volume is already full at speed 0.3, and 0.15 gives half, so the sound fades at the very
        // end of a run-down while the pitch falls over the whole range.
        _audio->SetVolume(engine::Mathf::InverseLerp(0.0f, 0.3f, _normalizedSpeed));
    }
    if (PlexaTools::PlexaTaptic* taptic = PlexaTools::PlexaTaptic::Instance()) {
        taptic->UpdateContinuous(MapSpeed(_normalizedSpeed, TapticIntensity),
                                 MapSpeed(_normalizedSpeed, TapticSharpness));
    }
}

void BlenderBox::OnDestroy() {
    engine::Tweens::Kill(engine::Ref<engine::Object>(this));
    TargetBox::OnDestroy();
}
