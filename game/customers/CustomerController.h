#pragma once

#include "game/customers/HandedContainersAnchors.h"

#include "game/shared/CustomerType.h"
#include "game/shared/TargetSetting.h"

#include "framework/ui/Vfx.h"

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Which elixir reaction the reaction states play; Common is the plain happy one.
enum class CustomerReactionType : int {
    Common = 0,
    Beauty = 1,
    Love = 2,
    Strong = 3,
};

/// An animated customer: its random look, walking, order pose, reactions and the hand-over of the
/// finished order. The animator is driven only through named parameters; state behaviours on its
/// states call back in when an animation reaches its point. Every kept callback runs once.
class CustomerController : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    using Renderers = std::vector<engine::Ref<engine::Renderer>>;
    using Textures = std::vector<engine::Ref<engine::Texture>>;

    // Raised by Stay, after a pending order pose has been fired.
    engine::Event<> OnWalkEnded;

    ::CustomerType CustomerType() const { return _customerType; }
    // The animator's transform; null without an animator.
    engine::Transform* Model() const;
    engine::Animator* Animator() const { return _animator.get(); }

    // Look
    void RandomizeLook();
    bool IsRenderingEnabled() const { return _isRenderingEnabled; }
    void SetIsRenderingEnabled(bool value);

    // Movement
    void Walk();
    void Stay();
    void ResetToIdle();

    // Order and reactions; each replaces a pending callback of its kind.
    void MakeOrder();
    void HappyReaction(Callback callback);
    void NegativeReaction(Callback callback);
    void ElixirReaction(CustomerReactionType type, Callback callback);
    // Record the setting first: GrabContainer picks the hand anchor by it.
    void TakeOrderAndGo(TargetSetting setting, Callback callback);
    void GrabContainer(engine::Transform& container);
    bool IsWeak() const { return _isWeak; }
    void SetIsWeak(bool value);
    TargetSetting CurrentTargetSetting() const { return _targetSetting; }

    // Animation points, called by the state behaviours
    void OnReactionCallback();
    void OnCarryFinish();
    void OnElixirCallback();
    void OnContainerAnimationComplete();

    // Transformation effect
    void PlayTransformationFx();
    void PlayTransformationFx(engine::Vector3 offset);
    // An unparented copy at the effect's world position, or null; the caller destroys it.
    PlexaTools::Vfx* CloneTransformationFx() const;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    // Clip events named after the four animation points, for an animator on this same object.
    void OnAnimationEvent(const std::string& name) override;

    // Authored
    void SetCustomerType(::CustomerType value) { _customerType = value; }
    void SetAnimator(engine::Animator* value) { _animator = value; }
    void SetGrabContainerFx(PlexaTools::Vfx* value) { _grabContainerFx = value; }
    void SetTransformationFx(PlexaTools::Vfx* value) { _transformationFx = value; }
    void SetVariations(int idle, int order, int reaction, int negativeReaction);
    void SetLeftHandBone(engine::Transform* value) { _leftHandBone = value; }
    void SetContainerAnchors(HandedContainersAnchors* value) { _containerAnchors = value; }
    void SetEyeBrows(std::vector<engine::Ref<engine::GameObject>> value);
    void SetNoses(std::vector<engine::Ref<engine::GameObject>> value);
    void SetHairs(std::vector<engine::Ref<engine::GameObject>> value);
    void SetBeards(std::vector<engine::Ref<engine::GameObject>> value);
    void SetEyeGlasses(engine::GameObject* value);
    // A look group: its renderers share one random texture of the group.
    void SetSkins(Renderers parts, Textures textures);
    void SetTopClothes(Renderers parts, Textures textures);
    void SetBottomClothes(Renderers parts, Textures textures);

private:
    void WriteVariationCounts();
    bool IsWalking() const;
    // Takes the callback out before running it, so a callback that asks again is kept.
    static void RunOnce(Callback& pending);
    static void ShowOneOf(const std::vector<engine::Ref<engine::GameObject>>& parts);
    static void Retexture(const Renderers& parts, const Textures& textures);
    void ForEachBodyRenderer(const std::function<void(engine::Renderer&)>& action) const;

    // Authored fields
    ::CustomerType _customerType = ::CustomerType::Boy;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<PlexaTools::Vfx> _grabContainerFx;
    engine::Ref<PlexaTools::Vfx> _transformationFx;
    int _idleVariations = 1;
    int _orderVariations = 1;
    int _reactionVariations = 1;
    int _negativeReactionVariations = 1;
    engine::Ref<engine::Transform> _leftHandBone;
    engine::Ref<HandedContainersAnchors> _containerAnchors;
    std::vector<engine::Ref<engine::GameObject>> _eyeBrows;
    std::vector<engine::Ref<engine::GameObject>> _noses;
    std::vector<engine::Ref<engine::GameObject>> _hairs;
    std::vector<engine::Ref<engine::GameObject>> _beards;
    engine::Ref<engine::GameObject> _eyeGlasses;
    Renderers _skinParts;
    Textures _skins;
    Renderers _topClothesParts;
    Textures _topClothes;
    Renderers _bottomClothesParts;
    Textures _bottomClothes;

    // Run-time state
    TargetSetting _targetSetting = TargetSetting::BaseBoxes;
    Callback _reactionCallback;
    Callback _elixirCallback;
    Callback _completeOrderCallback;
    bool _isWeak = false;
    bool _isRenderingEnabled = true;
    bool orderPending_ = false;      // MakeOrder while walking: fired by the next Stay
    bool variationsPending_ = true;  // the animator resets its parameters when it is enabled
};
