#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

namespace Tovik::StateMachine {

/// Picks a random state variant on entering its state: the first condition that applies writes a
/// random index into its selector parameter, and the transitions pick the variant from it.
class AnimatorRandomizer : public engine::StateMachineBehaviour {
public:
    /// One guarded selector: applies always when the condition name is empty, else while that bool
    /// parameter is true.
    class SwitchCondition {
    public:
        SwitchCondition() = default;
        SwitchCondition(std::string conditionParameter, std::string selectorParameter,
                        int totalVariants);

        int TotalVariants() const { return _totalVariants; }
        // Empty when the condition name is empty; hashes are worked out on first need.
        std::optional<int> ConditionParameter() const;
        int SelectorParameter() const;

    private:
        // Authored
        std::string _conditionParameter;
        std::string _selectorParameter;
        int _totalVariants = 0;

        // Caches of hashes of names that never change after authoring.
        mutable std::optional<int> _conditionParameterHash;
        mutable std::optional<int> _selectorParameterHash;
    };

    AnimatorRandomizer() = default;
    explicit AnimatorRandomizer(std::vector<SwitchCondition> conditions);

    const std::vector<SwitchCondition>& Conditions() const { return _conditions; }

    // One draw from [0, TotalVariants) for the first condition that applies, none otherwise.
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    std::vector<SwitchCondition> _conditions;
};

}  // namespace Tovik::StateMachine
