/*
 * Drives the customer's animator through hashed parameters and holds callbacks until an animation
 * point takes them out and runs them. Reactions, elixir reactions and the hand-over each have
 * their own slot, and the points arrive as direct calls or by name through OnAnimationEvent. For a
 * hand-over, TakeOrderAndGo must come before GrabContainer, because it stores the setting that
 * picks the anchor; a later point moves the anchors under the left hand. Without an animator the
 * requests still store their callbacks, but no trigger is set.
 */
#include "game/customers/CustomerController.h"

#include "framework/tween/TweenPresets.h"
#include "framework/ui/Vfx.h"

#include "libs/extensions/Random.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <utility>

namespace {

/// The animator parameters the authored controllers carry, hashed once.
struct Parameters {
    // These strings must match the parameter names in the animator controllers. The variation
    // counts, Weak and ReactionType are also hashed in CustomerStateSelectors.cpp, so a rename has
    // to reach both places.
    int idleVariations = engine::Animator::StringToHash("IdleVariations");
    int reactionVariations = engine::Animator::StringToHash("ReactionVariations");
    int negativeReactionVariations = engine::Animator::StringToHash("NegativeReactionVariations");
    int orderVariations = engine::Animator::StringToHash("OrderVariations");
    int reactionType = engine::Animator::StringToHash("ReactionType");
    int weak = engine::Animator::StringToHash("Weak");
    int walk = engine::Animator::StringToHash("Walk");
    int orderTrigger = engine::Animator::StringToHash("OrderTrigger");
    int idleTrigger = engine::Animator::StringToHash("IdleTrigger");
    int completeTrigger = engine::Animator::StringToHash("CompleteTrigger");
    int reactionTrigger = engine::Animator::StringToHash("ReactionTrigger");
    int negativeReactionTrigger = engine::Animator::StringToHash("NegativeReactionTrigger");
};

// The table is built on the first call, so it does not depend on the order in which other source
// files initialize their globals.
const Parameters& Hashes() {
    static const Parameters hashes;
    return hashes;
}

// Grab bounce: from 0.001 up to 1.1 of the rest scale in the first half of 0.6 s, then back.
constexpr float GrabBounceMinScale = 0.001f;
constexpr float GrabBounceMaxScale = 1.1f;
constexpr float GrabBounceDuration = 0.6f;
// The rise takes 0.5 * 0.6 = 0.3 s, which leaves 0.3 s for the way back.
constexpr float GrabBounceRisingPart = 0.5f;
const engine::Vector3 GrabFxLift{0.0f, 0.5f, 0.0f};

}  // namespace

engine::Transform* CustomerController::Model() const {
    engine::Animator* live = _animator.get();
    return live != nullptr ? &live->transform() : nullptr;
}

// Look

void CustomerController::RandomizeLook() {
    ShowOneOf(_eyeBrows);
    ShowOneOf(_noses);
    ShowOneOf(_hairs);
    ShowOneOf(_beards);
    // The lists above aim to show one entry, whereas glasses may end up hidden.
    if (engine::GameObject* glasses = _eyeGlasses.get()) {
        glasses->SetActive(Tovik::Random::FlipCoin());
    }
    Retexture(_skinParts, _skins);
    Retexture(_topClothesParts, _topClothes);
    Retexture(_bottomClothesParts, _bottomClothes);
}

// Switches the drawn entry on and the others off, so nothing stays visible from an earlier look.
// With 3 entries Range(0, 3) yields 0 to 2; if it yields 1, entries 0 and 2 are deactivated. The
// draw counts dead references too, and drawing one leaves the live parts hidden.
void CustomerController::ShowOneOf(const std::vector<engine::Ref<engine::GameObject>>& parts) {
    if (parts.empty()) {
        return;
    }
    const int shown = engine::Random::Range(0, static_cast<int>(parts.size()));
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
        if (engine::GameObject* part = parts[i].get()) {
            part->SetActive(i == shown);
        }
    }
}

// Gives the group one look by texturing the first renderer's material and handing that same
// material to the rest. The first renderer therefore decides: if it or its material is missing,
// the group keeps its look even when later renderers are alive.
void CustomerController::Retexture(const Renderers& parts, const Textures& textures) {
    if (parts.empty() || textures.empty()) {
        return;
    }
    engine::Renderer* first = parts.front().get();
    if (first == nullptr) {
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(textures.size()));
    engine::Material* material = first->material();
    if (material == nullptr) {
        return;
    }
    material->SetMainTexture(textures[pick].get());
    // Entry 0 already holds the material, so sharing starts at 1.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (engine::Renderer* other = parts[i].get()) {
            other->SetSharedMaterial(material);
        }
    }
}

// The flag holds the last value asked for, and asking for it again touches no renderer. Only the
// skin and the two clothes groups are switched; eyebrows, noses, hair, beards and glasses are not
// part of the walk.
void CustomerController::SetIsRenderingEnabled(bool value) {
    if (value == _isRenderingEnabled) {
        return;
    }
    _isRenderingEnabled = value;
    ForEachBodyRenderer([value](engine::Renderer& renderer) { renderer.SetEnabled(value); });
}

void CustomerController::ForEachBodyRenderer(
    const std::function<void(engine::Renderer&)>& action) const {
    for (const Renderers* group : {&_skinParts, &_topClothesParts, &_bottomClothesParts}) {
        for (const engine::Ref<engine::Renderer>& renderer : *group) {
            if (engine::Renderer* live = renderer.get()) {
                action(*live);
            }
        }
    }
}

// Movement

void CustomerController::Walk() {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetBool(Hashes().walk, true);
    }
}

// Clears the walk flag, fires an order pose that MakeOrder held back, then tells the listeners.
// The event is raised even without an animator or when the customer was not walking, so code that
// waits for it still goes on.
void CustomerController::Stay() {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetBool(Hashes().walk, false);
        if (orderPending_) {
            // Cleared along with the trigger, so a second Stay does not fire the pose again.
            orderPending_ = false;
            animator->SetTrigger(Hashes().orderTrigger);
        }
    }
    OnWalkEnded.Raise();
}

// Stops the walk without raising OnWalkEnded. A pending order pose is left alone and still waits
// for Stay.
void CustomerController::ResetToIdle() {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetBool(Hashes().walk, false);
        animator->SetTrigger(Hashes().idleTrigger);
    }
}

// The animator's Walk parameter is the only record of walking, so a customer without an animator
// counts as standing.
bool CustomerController::IsWalking() const {
    engine::Animator* animator = _animator.get();
    return animator != nullptr && animator->GetBool(Hashes().walk);
}

// Order and reactions

void CustomerController::MakeOrder() {
    engine::Animator* animator = _animator.get();
    if (animator == nullptr) {
        return;
    }
    // During a walk the request is only noted and Stay fires it. The note is a flag, not a
    // counter: two calls in one walk give one pose.
    if (IsWalking()) {
        orderPending_ = true;
        return;
    }
    animator->SetTrigger(Hashes().orderTrigger);
}

// Shares its callback slot with NegativeReaction, so whichever is called last replaces the other's
// waiting callback. ReactionType is not written here; the reaction plays with the type the
// animator holds, which OnElixirCallback sets back to Common.
void CustomerController::HappyReaction(Callback callback) {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetTrigger(Hashes().reactionTrigger);
    }
    _reactionCallback = std::move(callback);
}

void CustomerController::NegativeReaction(Callback callback) {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetTrigger(Hashes().negativeReactionTrigger);
    }
    _reactionCallback = std::move(callback);
}

// Uses the same trigger as HappyReaction and differs only by ReactionType, which is written first
// so that the state selector finds it on entry. Love, for example, writes 2, and the selector
// answers with its LoveIndex. The callback has its own slot, so a waiting happy or negative one is
// kept.
void CustomerController::ElixirReaction(CustomerReactionType type, Callback callback) {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetInteger(Hashes().reactionType, static_cast<int>(type));
        animator->SetTrigger(Hashes().reactionTrigger);
    }
    _elixirCallback = std::move(callback);
}

void CustomerController::TakeOrderAndGo(TargetSetting setting, Callback callback) {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetTrigger(Hashes().completeTrigger);
    }
    _completeOrderCallback = std::move(callback);
    // Stays set after the hand-over, so GrabContainer and CurrentTargetSetting see the last
    // setting given.
    _targetSetting = setting;
}

void CustomerController::GrabContainer(engine::Transform& container) {
    engine::Transform* anchor = nullptr;
    if (HandedContainersAnchors* anchors = _containerAnchors.get()) {
        anchor = &anchors->GetAnchor(_targetSetting);
    } else {
        engine::Log::Warning("CustomerController '" + gameObject().name() +
                             "' has no container anchors; the order is held by the customer");
        anchor = &transform();
    }
    // Local rotation and scale are the container's own; only the position snaps to the hand.
    container.SetParent(anchor, false);
    container.SetLocalPosition(engine::Vector3::zero());
    PlexaTools::Extensions::TweenPresets::TweenBounce(container, GrabBounceMinScale,
                                                      GrabBounceMaxScale, GrabBounceDuration,
                                                      GrabBounceRisingPart);
    // The position is read after the snap, so the effect appears over the anchor and not where the
    // container came from: an anchor at height 1.2 puts it at 1.7.
    if (PlexaTools::Vfx* fx = _grabContainerFx.get()) {
        fx->transform().SetPosition(container.position() + GrabFxLift);
        fx->Play();
    }
}

// IsWeak answers from the field, while the state selectors read the animator's parameter, so both
// have to be written together.
void CustomerController::SetIsWeak(bool value) {
    _isWeak = value;
    if (engine::Animator* animator = _animator.get()) {
        animator->SetBool(Hashes().weak, value);
    }
}

// Animation points

void CustomerController::RunOnce(Callback& pending) {
    // The local variable keeps the function alive while it runs, even if the callback assigns the
    // slot again. A point that arrives twice, or with nothing stored, finds an empty function and
    // runs nothing.
    Callback callback = std::exchange(pending, nullptr);
    if (callback) {
        callback();
    }
}

// Ends happy and negative reactions alike, as both wait in this slot.
void CustomerController::OnReactionCallback() {
    RunOnce(_reactionCallback);
}

void CustomerController::OnCarryFinish() {
    RunOnce(_completeOrderCallback);
}

// The type goes back to Common before the callback runs. In the other order, a callback that
// starts a Love reaction would have its 2 overwritten with 0 and the selector would draw a common
// variant.
void CustomerController::OnElixirCallback() {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetInteger(Hashes().reactionType, static_cast<int>(CustomerReactionType::Common));
    }
    RunOnce(_elixirCallback);
}

// Moves the whole anchor set, so a container that GrabContainer hung on one of the anchors comes
// along as its child. If either the anchors or the hand is missing, the container stays on its
// present parent.
void CustomerController::OnContainerAnimationComplete() {
    HandedContainersAnchors* anchors = _containerAnchors.get();
    engine::Transform* hand = _leftHandBone.get();
    if (anchors == nullptr || hand == nullptr) {
        return;
    }
    // From here the order travels with the left hand.
    anchors->transform().SetParent(hand, true);
}

// Transformation effect

void CustomerController::PlayTransformationFx() {
    if (PlexaTools::Vfx* fx = _transformationFx.get()) {
        fx->Play();
    }
}

// The offset is added to the effect's current world position and is not taken back: starting at
// height 1, two calls with a lift of 1 leave it at 3 if nothing else moves it.
void CustomerController::PlayTransformationFx(engine::Vector3 offset) {
    if (PlexaTools::Vfx* fx = _transformationFx.get()) {
        fx->transform().SetPosition(fx->transform().position() + offset);
        fx->Play();
    }
}

// The copy takes the effect's present position, including offsets added by PlayTransformationFx.
// It is not played here.
PlexaTools::Vfx* CustomerController::CloneTransformationFx() const {
    const PlexaTools::Vfx* fx = _transformationFx.get();
    if (fx == nullptr) {
        return nullptr;
    }
    return engine::Instantiate(*fx, fx->transform().position(), fx->transform().rotation());
}

// Lifecycle

void CustomerController::OnEnable() {
    // Only marks the counts as due. Written right here, they could be lost if the animator is
    // enabled, and so reset, after this behaviour.
    variationsPending_ = true;
}

void CustomerController::Start() {
    WriteVariationCounts();
}

void CustomerController::Update() {
    if (variationsPending_) {
        WriteVariationCounts();
    }
}

// Names must match exactly, and other names are ignored. A renamed clip event would therefore
// leave its callback waiting without an error.
void CustomerController::OnAnimationEvent(const std::string& name) {
    if (name == "OnReactionCallback") {
        OnReactionCallback();
    } else if (name == "OnCarryFinish") {
        OnCarryFinish();
    } else if (name == "OnContainerAnimationComplete") {
        OnContainerAnimationComplete();
    } else if (name == "OnElixirCallback") {
        OnElixirCallback();
    }
}

void CustomerController::WriteVariationCounts() {
    engine::Animator* animator = _animator.get();
    if (animator == nullptr) {
        return;
    }
    // Cleared only once an animator is found, so Update tries again each frame until there is one.
    variationsPending_ = false;
    const Parameters& hashes = Hashes();
    // The selectors use each count as the highest index they may draw: a count of 3 with a minimum
    // of 1 gives variants 1 to 3.
    animator->SetInteger(hashes.idleVariations, _idleVariations);
    animator->SetInteger(hashes.orderVariations, _orderVariations);
    animator->SetInteger(hashes.reactionVariations, _reactionVariations);
    animator->SetInteger(hashes.negativeReactionVariations, _negativeReactionVariations);
}

// Authoring

void CustomerController::SetVariations(int idle, int order, int reaction, int negativeReaction) {
    // Only stores the counts. After Start has written them, new values reach the animator when the
    // behaviour is next enabled.
    _idleVariations = idle;
    _orderVariations = order;
    _reactionVariations = reaction;
    _negativeReactionVariations = negativeReaction;
}

void CustomerController::SetEyeBrows(std::vector<engine::Ref<engine::GameObject>> value) {
    _eyeBrows = std::move(value);
}

void CustomerController::SetNoses(std::vector<engine::Ref<engine::GameObject>> value) {
    _noses = std::move(value);
}

void CustomerController::SetHairs(std::vector<engine::Ref<engine::GameObject>> value) {
    _hairs = std::move(value);
}

void CustomerController::SetBeards(std::vector<engine::Ref<engine::GameObject>> value) {
    _beards = std::move(value);
}

void CustomerController::SetEyeGlasses(engine::GameObject* value) {
    _eyeGlasses = value;
}

// The two lists need not be equally long, since one texture is drawn for all the parts. Put a live
// renderer first, because Retexture takes the material from it. The look changes only when
// RandomizeLook runs; this holds for both clothes groups too.
void CustomerController::SetSkins(Renderers parts, Textures textures) {
    _skinParts = std::move(parts);
    _skins = std::move(textures);
}

void CustomerController::SetTopClothes(Renderers parts, Textures textures) {
    _topClothesParts = std::move(parts);
    _topClothes = std::move(textures);
}

void CustomerController::SetBottomClothes(Renderers parts, Textures textures) {
    _bottomClothesParts = std::move(parts);
    _bottomClothes = std::move(textures);
}
