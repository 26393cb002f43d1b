#pragma once

#include "game/items/Item.h"
#include "game/items/TargetBox.h"

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/physics/Collider.h"

#include <span>

namespace PlexaTools {
class Vfx;
}

namespace engine {
class AudioSource;
class Collider;
class MeshRenderer;
class Transform;
}  // namespace engine

/// The blender of the juice level: catches the ordered fruit, then, while its button is held,
/// spins up, shakes its bowl, shrinks the fruit and fills with juice. A stop at 70 % or more
/// completes it; a full blender runs on for a moment and switches itself off.
class BlenderBox : public TargetBox {
public:
    static constexpr float OverloadTime = 0.5f;
    static constexpr float DelayBeforeFail = 1.2f;
    static constexpr float MinItemsScaleFactor = 0.5f;
    static constexpr float WinZone = 0.7f;
    static constexpr float FailZone = 0.95f;
    // From, to: the continuous haptic follows the speed between them.
    static constexpr engine::Vector2 TapticIntensity{0.2f, 0.7f};
    static constexpr engine::Vector2 TapticSharpness{0.4f, 0.7f};
    static constexpr float TapticDuration = 10.0f;
    static constexpr float FruitMass = 4.0f;

    static int MainTexture();
    static int FillAmount();
    static int MainColor();
    static int BottomPosition();

    engine::Event<> Failed;

    // Authored set-up
    ::Item* Button() const { return _button.get(); }
    void SetButton(engine::Ref<::Item> button) { _button = button; }
    void SetJuiceRenderer(engine::Ref<engine::MeshRenderer> renderer) { _juiceRenderer = renderer; }
    void SetBlenderFanRenderer(engine::Ref<engine::MeshRenderer> renderer) {
        _blenderFanRenderer = renderer;
    }
    engine::Collider* Trigger() const { return _trigger.get(); }
    void SetTrigger(engine::Ref<engine::Collider> trigger) { _trigger = trigger; }
    engine::Transform* Bowl() const { return _bowlTransform.get(); }
    void SetBowl(engine::Ref<engine::Transform> bowl) { _bowlTransform = bowl; }
    void SetShakeRotations(float normal, float big) {
        _normalShakeRotation = normal;
        _bigShakeRotation = big;
    }
    void SetShakeFrequency(float value) { _shakeFrequency = value; }
    void SetNormalizedAcceleration(float value) { _normalizedAcceleration = value; }
    float JuiceMakingSpeed() const { return _juiceMakingSpeed; }
    void SetJuiceMakingSpeed(float value) { _juiceMakingSpeed = value; }
    void SetJuiceAngularSpeed(float value) { _juiceAngularSpeed = value; }
    void SetMaxBottomColliderHeight(float value) { _maxBottomColliderHeight = value; }
    engine::Transform* BottomCollider() const { return _bottomCollider.get(); }
    void SetBottomCollider(engine::Ref<engine::Transform> bottom) { _bottomCollider = bottom; }
    void SetRotateItemsForce(float value) { _rotateItemsForce = value; }
    void SetEffects(engine::Ref<PlexaTools::Vfx> blend, engine::Ref<PlexaTools::Vfx> fail) {
        _blendVfx = blend;
        _failVfx = fail;
    }
    void SetAudio(engine::Ref<engine::AudioSource> audio) { _audio = audio; }

    UiOptions TargetsUiOptions() const override {
        return UiOptions::JointedAnimations | UiOptions::ShowAllItems;
    }
    using TargetBox::InitWith;
    void InitWith(std::span<const engine::Ref<::Item>> items) override;

    // Blending
    // The fruit is in: the trigger closes, the button wakes and the blend colour is mixed.
    void PrepareForBlending();
    void TurnOn();
    void TurnOff();
    // Swirls the collected fruit around the bowl's axis.
    void RotateCollectedItems(float force);
    // Motor sound and continuous haptic off.
    void StopEffects();
    // Nothing in the game calls it; the box reports a failure 1.2 s later.
    void Fail();

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color);
    float JuiceMakingProgress() const { return _juiceMakingProgress; }
    void SetJuiceMakingProgress(float value);

    // Run-time answers
    bool IsItemsCollected() const { return _isItemsCollected; }
    bool IsCompleted() const { return _isCompleted; }
    float NormalizedSpeed() const { return _normalizedSpeed; }
    float CurrentAcceleration() const { return _currentNormalizedAcceleration; }
    // The shake amplitude the bowl uses at the current progress, in degrees.
    float ShakeRotation() const;

    void Update() override;

protected:
    void OnDestroy() override;

private:
    void UpdateOverload(float deltaTime);
    void Blend(float deltaTime);
    void UpdateFeedback() const;
    engine::Vector4 JuiceBottom() const;

    engine::Ref<::Item> _button;
    engine::Ref<engine::MeshRenderer> _juiceRenderer;
    engine::Ref<engine::MeshRenderer> _blenderFanRenderer;
    engine::Ref<engine::Collider> _trigger;
    engine::Ref<engine::Transform> _bowlTransform;
    float _normalShakeRotation = 1.0f;
    float _bigShakeRotation = 2.5f;
    float _shakeFrequency = 1.0f;
    float _normalizedAcceleration = 5.0f;
    float _juiceMakingSpeed = 0.005f;
    float _juiceAngularSpeed = 1.0f;
    float _maxBottomColliderHeight = 0.71f;
    engine::Ref<engine::Transform> _bottomCollider;
    float _rotateItemsForce = 300.0f;
    engine::Ref<PlexaTools::Vfx> _blendVfx;
    engine::Ref<PlexaTools::Vfx> _failVfx;
    engine::Ref<engine::AudioSource> _audio;

    // Run-time state
    bool _isItemsCollected = false;
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    float _juiceMakingProgress = 0.0f;
    engine::Vector2 _juiceTextureOffset{};
    float _initItemsScale = 1.0f;
    float _minItemsScale = MinItemsScaleFactor;
    float _normalizedSpeed = 0.0f;
    float _currentNormalizedAcceleration = 0.0f;
    float _shakeTime = 0.0f;
    float _overloadTime = OverloadTime;
    bool _isCompleted = false;
};
