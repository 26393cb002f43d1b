/*
 * Picks the variant a state plays by writing an integer parameter when the state is entered.
 * CustomerController puts the variation counts, the weak flag and the reaction type into the
 * animator; the selectors read them there, choose an index and remember it so that the next draw
 * tends to differ. The behaviours at the end write a fixed boolean or fire a trigger on entry, on
 * exit or on both.
 */
#include "game/customers/CustomerStateSelectors.h"

#include "game/customers/CustomerController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

#include <utility>

namespace {

// Redraws this many times at most, so a variant may repeat when the draws insist.
constexpr int VariantRedraws = 3;

// Draws from min to max, both included; the + 1 is there because Range leaves out its upper bound.
// The cap on redraws also ends the loop when min equals max and each draw must repeat. With 2
// equally likely variants a repeat needs four equal draws in a row, a chance of 1 in 16.
int DrawVariant(int min, int max, int last) {
    int value = engine::Random::Range(min, max + 1);
    for (int redraw = 0; redraw < VariantRedraws && value == last; ++redraw) {
        value = engine::Random::Range(min, max + 1);
    }
    return value;
}

// The counts, Weak and ReactionType are inputs that CustomerController writes. Idle, Order,
// Reaction and NegativeReaction are outputs written by the selectors below.
struct SelectorHashes {
    int idle = engine::Animator::StringToHash("Idle");
    int idleVariations = engine::Animator::StringToHash("IdleVariations");
    int order = engine::Animator::StringToHash("Order");
    int orderVariations = engine::Animator::StringToHash("OrderVariations");
    int weak = engine::Animator::StringToHash("Weak");
    int reactionType = engine::Animator::StringToHash("ReactionType");
    int reaction = engine::Animator::StringToHash("Reaction");
    int reactionVariations = engine::Animator::StringToHash("ReactionVariations");
    int negativeReaction = engine::Animator::StringToHash("NegativeReaction");
    int negativeReactionVariations = engine::Animator::StringToHash("NegativeReactionVariations");
};

const SelectorHashes& Hashes() {
    static const SelectorHashes hashes;
    return hashes;
}

// The weak index while "Weak" is set, else a fresh variant; remembered as the last value.
int PickPose(engine::Animator& animator, int variationsHash, int weakIndex, int minValue,
             int& lastValue) {
    // The old value is read for the draw before the new one replaces it. With a minimum of 1, a
    // count of 3 and a last value of 2, a draw of 2 is retried while 1 or 3 stands. The weak index
    // is remembered as well, so the first draw after weakness is compared with it.
    lastValue = animator.GetBool(Hashes().weak)
                    ? weakIndex
                    : DrawVariant(minValue, animator.GetInteger(variationsHash), lastValue);
    return lastValue;
}

}  // namespace

// The hashes are taken from the members, because the arguments have been moved from by then.
// Members are initialized in the order the class declares them, so both names must stay declared
// ahead of their hashes.
RandomAnimationStateSelector::RandomAnimationStateSelector(std::string valueParameterName,
                                                           std::string maxValueParameterName,
                                                           int minValue)
    : ValueParameterName(std::move(valueParameterName)),
      MaxValueParameterName(std::move(maxValueParameterName)),
      MinValue(minValue),
      valueHash_(engine::Animator::StringToHash(ValueParameterName)),
      maxValueHash_(engine::Animator::StringToHash(MaxValueParameterName)) {}

void RandomAnimationStateSelector::OnStateEnter(engine::Animator& animator,
                                                const engine::StateInfo& /*state*/) {
    // The maximum is read on each entry, so a count changed in the animator applies from the next
    // visit.
    _lastValue = DrawVariant(MinValue, animator.GetInteger(maxValueHash_), _lastValue);
    animator.SetInteger(valueHash_, _lastValue);
}

void CustomerIdleStateSelector::OnStateEnter(engine::Animator& animator,
                                             const engine::StateInfo& /*state*/) {
    const int value =
        PickPose(animator, Hashes().idleVariations, WeakIdleIndex, MinValue, _lastValue);
    animator.SetInteger(Hashes().idle, value);
}

void CustomerOrderStateSelector::OnStateEnter(engine::Animator& animator,
                                              const engine::StateInfo& /*state*/) {
    const int value =
        PickPose(animator, Hashes().orderVariations, WeakIdleIndex, MinValue, _lastValue);
    animator.SetInteger(Hashes().order, value);
}

// Serves happy and negative reactions alike; the two virtual hash getters choose which count is
// read and which parameter is written. Only Common draws a variant, while the elixir types go to a
// fixed index whatever the count is. That index is remembered too, so the next common draw is
// compared with it.
void CustomerReactionStateBaseSelector::OnStateEnter(engine::Animator& animator,
                                                     const engine::StateInfo& /*state*/) {
    switch (static_cast<CustomerReactionType>(animator.GetInteger(Hashes().reactionType))) {
        case CustomerReactionType::Common:
            _lastValue =
                DrawVariant(MinValue, animator.GetInteger(ReactionVariationsHash()), _lastValue);
            break;
        case CustomerReactionType::Beauty:
            _lastValue = BeautyIndex;
            break;
        case CustomerReactionType::Love:
            _lastValue = LoveIndex;
            break;
        case CustomerReactionType::Strong:
            _lastValue = StrongIndex;
            break;
        default:
            break;  // an unknown type repeats the last variant
    }
    animator.SetInteger(ReactionHash(), _lastValue);
}

int CustomerReactionStateSelector::ReactionHash() const {
    return Hashes().reaction;
}

int CustomerReactionStateSelector::ReactionVariationsHash() const {
    return Hashes().reactionVariations;
}

// The negative selector swaps only the parameter pair; the mapping by ReactionType stays that of
// the base.
int CustomerNegativeReactionStateSelector::ReactionHash() const {
    return Hashes().negativeReaction;
}

int CustomerNegativeReactionStateSelector::ReactionVariationsHash() const {
    return Hashes().negativeReactionVariations;
}

// As in the selector above, the hash reads the stored name, so the name must stay declared before
// it.
SetAnimationBooleanParameter::SetAnimationBooleanParameter(std::string parameterName, bool value,
                                                           bool onStateEnter, bool onStateExit)
    : _parameterName(std::move(parameterName)),
      _value(value),
      _onStateEnter(onStateEnter),
      _onStateExit(onStateExit),
      hash_(engine::Animator::StringToHash(_parameterName)) {}

// With both flags set, entry and exit write the same value; the exit does not bring back the
// earlier one.
void SetAnimationBooleanParameter::OnStateEnter(engine::Animator& animator,
                                                const engine::StateInfo& /*state*/) {
    if (_onStateEnter) {
        animator.SetBool(hash_, _value);
    }
}

void SetAnimationBooleanParameter::OnStateExit(engine::Animator& animator,
                                               const engine::StateInfo& /*state*/) {
    if (_onStateExit) {
        animator.SetBool(hash_, _value);
    }
}

SetAnimationTrigger::SetAnimationTrigger(std::string triggerName, bool onStateEnter,
                                         bool onStateExit)
    : _triggerName(std::move(triggerName)),
      _onStateEnter(onStateEnter),
      _onStateExit(onStateExit),
      hash_(engine::Animator::StringToHash(_triggerName)) {}

// With both flags set, the trigger is fired twice per visit, once on entry and once on exit.
void SetAnimationTrigger::OnStateEnter(engine::Animator& animator,
                                       const engine::StateInfo& /*state*/) {
    if (_onStateEnter) {
        animator.SetTrigger(hash_);
    }
}

void SetAnimationTrigger::OnStateExit(engine::Animator& animator,
                                      const engine::StateInfo& /*state*/) {
    if (_onStateExit) {
        animator.SetTrigger(hash_);
    }
}
