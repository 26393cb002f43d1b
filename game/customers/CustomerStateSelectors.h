#pragma once

#include "engine/anim/StateMachineBehaviour.h"

#include <string>

/// State behaviours on the customer's animator states that pick which variant of an idle, order
/// or reaction animation plays, and small parameter writers.

/// Sets an int parameter to a variant between MinValue and another int parameter, avoiding the
/// last variant it gave.
class RandomAnimationStateSelector : public engine::StateMachineBehaviour {
public:
    RandomAnimationStateSelector(std::string valueParameterName, std::string maxValueParameterName,
                                 int minValue = 1);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;

    std::string ValueParameterName;
    std::string MaxValueParameterName;
    int MinValue = 1;

private:
    int _lastValue = -1;
    int valueHash_ = 0;
    int maxValueHash_ = 0;
};

/// Picks the idle variant: the weak idle while "Weak" is set.
class CustomerIdleStateSelector : public engine::StateMachineBehaviour {
public:
    explicit CustomerIdleStateSelector(int weakIdleIndex = 0, int minValue = 1)
        : MinValue(minValue), WeakIdleIndex(weakIdleIndex) {}

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;

    int MinValue = 1;
    int WeakIdleIndex = 0;

private:
    int _lastValue = -1;
};

/// Picks the order-pose variant: the weak pose while "Weak" is set.
class CustomerOrderStateSelector : public engine::StateMachineBehaviour {
public:
    explicit CustomerOrderStateSelector(int weakIdleIndex = 0, int minValue = 1)
        : MinValue(minValue), WeakIdleIndex(weakIdleIndex) {}

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;

    int MinValue = 1;
    int WeakIdleIndex = 0;

private:
    int _lastValue = -1;
};

/// Picks a reaction variant by "ReactionType": a random common one or the elixir's own.
class CustomerReactionStateBaseSelector : public engine::StateMachineBehaviour {
public:
    CustomerReactionStateBaseSelector(int beautyIndex, int loveIndex, int strongIndex,
                                      int minValue = 1)
        : MinValue(minValue),
          BeautyIndex(beautyIndex),
          LoveIndex(loveIndex),
          StrongIndex(strongIndex) {}

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;

    int MinValue = 1;
    int BeautyIndex = 0;
    int LoveIndex = 0;
    int StrongIndex = 0;

protected:
    virtual int ReactionHash() const = 0;
    virtual int ReactionVariationsHash() const = 0;

private:
    int _lastValue = -1;
};

/// The happy reaction's selector ("Reaction", "ReactionVariations").
class CustomerReactionStateSelector : public CustomerReactionStateBaseSelector {
public:
    using CustomerReactionStateBaseSelector::CustomerReactionStateBaseSelector;

protected:
    int ReactionHash() const override;
    int ReactionVariationsHash() const override;
};

/// The negative reaction's selector ("NegativeReaction", "NegativeReactionVariations").
class CustomerNegativeReactionStateSelector : public CustomerReactionStateBaseSelector {
public:
    using CustomerReactionStateBaseSelector::CustomerReactionStateBaseSelector;

protected:
    int ReactionHash() const override;
    int ReactionVariationsHash() const override;
};

/// Writes a bool parameter on the state's enter and/or exit.
class SetAnimationBooleanParameter : public engine::StateMachineBehaviour {
public:
    SetAnimationBooleanParameter(std::string parameterName, bool value, bool onStateEnter,
                                 bool onStateExit);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    std::string _parameterName;
    bool _value = false;
    bool _onStateEnter = false;
    bool _onStateExit = false;
    int hash_ = 0;
};

/// Fires a trigger on the state's enter and/or exit.
class SetAnimationTrigger : public engine::StateMachineBehaviour {
public:
    SetAnimationTrigger(std::string triggerName, bool onStateEnter, bool onStateExit);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    std::string _triggerName;
    bool _onStateEnter = false;
    bool _onStateExit = false;
    int hash_ = 0;
};
