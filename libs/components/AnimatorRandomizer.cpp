/*
 * On state entry, walks the conditions in order and lets the first one that applies write a random
 * index to the animator. Order therefore matters: an unguarded condition hides those listed after
 * it.
 */
#include "libs/components/AnimatorRandomizer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

#include <utility>

namespace Tovik::StateMachine {

AnimatorRandomizer::SwitchCondition::SwitchCondition(std::string conditionParameter,
                                                     std::string selectorParameter,
                                                     int totalVariants)
    : _conditionParameter(std::move(conditionParameter)),
      _selectorParameter(std::move(selectorParameter)),
      _totalVariants(totalVariants) {}

std::optional<int> AnimatorRandomizer::SwitchCondition::ConditionParameter() const {
    // No value means no guard, which OnStateEnter treats as a condition that applies.
    if (_conditionParameter.empty()) {
        return std::nullopt;
    }
    if (!_conditionParameterHash) {
        _conditionParameterHash = engine::Animator::StringToHash(_conditionParameter);
    }
    return _conditionParameterHash;
}

int AnimatorRandomizer::SwitchCondition::SelectorParameter() const {
    if (!_selectorParameterHash) {
        _selectorParameterHash = engine::Animator::StringToHash(_selectorParameter);
    }
    return *_selectorParameterHash;
}

AnimatorRandomizer::AnimatorRandomizer(std::vector<SwitchCondition> conditions)
    : _conditions(std::move(conditions)) {}

void AnimatorRandomizer::OnStateEnter(engine::Animator& animator,
                                      const engine::StateInfo& /*state*/) {
    for (const SwitchCondition& condition : _conditions) {
        const std::optional<int> guard = condition.ConditionParameter();
        // The guard is tested for a value first, so an unguarded condition never reads a
        // parameter.
        if (guard && !animator.GetBool(*guard)) {
            continue;
        }
        // The upper bound is exclusive: 3 variants give 0, 1 or 2.
        animator.SetInteger(condition.SelectorParameter(),
                            engine::Random::Range(0, condition.TotalVariants()));
        // Stops here so that later conditions neither draw nor write.
        return;
    }
}

}  // namespace Tovik::StateMachine
