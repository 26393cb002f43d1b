#pragma once

#include <optional>
#include <string>

#include "engine/anim/StateMachineBehaviour.h"

namespace Tovik::StateMachine {

/// Puts one animator parameter back to its zero value whenever its state is entered.
class AnimatorParameterResetter : public engine::StateMachineBehaviour {
public:
    enum class ParameterType { Bool = 0, Int = 1, Float = 2 };

    AnimatorParameterResetter() = default;
    AnimatorParameterResetter(ParameterType type, std::string parameter);

    ParameterType Type() const { return _type; }
    const std::string& Parameter() const { return _parameter; }
    // Hashed on first need and kept for the life of this instance.
    int ParameterHash() const;

    // A type value outside the enumeration (from authored data) logs one error and sets nothing.
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    // Authored
    ParameterType _type = ParameterType::Bool;
    std::string _parameter;

    // A cache: the hash of a name that never changes after authoring.
    mutable std::optional<int> _parameterHash;
};

}  // namespace Tovik::StateMachine
