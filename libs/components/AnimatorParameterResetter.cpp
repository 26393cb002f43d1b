/*
 * Writes a zero value to one animator parameter on state entry, with the setter chosen by the
 * authored type. The parameter is addressed by the hash of its name.
 */
#include "libs/components/AnimatorParameterResetter.h"

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <utility>

namespace Tovik::StateMachine {

AnimatorParameterResetter::AnimatorParameterResetter(ParameterType type, std::string parameter)
    : _type(type), _parameter(std::move(parameter)) {}

int AnimatorParameterResetter::ParameterHash() const {
    // The optional itself marks a missing hash, so a hash of 0 still counts as cached.
    if (!_parameterHash) {
        _parameterHash = engine::Animator::StringToHash(_parameter);
    }
    return *_parameterHash;
}

void AnimatorParameterResetter::OnStateEnter(engine::Animator& animator,
                                             const engine::StateInfo& /*state*/) {
    switch (_type) {
        case ParameterType::Bool:
            animator.SetBool(ParameterHash(), false);
            return;
        case ParameterType::Int:
            animator.SetInteger(ParameterHash(), 0);
            return;
        case ParameterType::Float:
            animator.SetFloat(ParameterHash(), 0.0f);
            return;
    }
    // Each case returns, so only an unmatched type gets here, and the name is logged without being
    // hashed.
    engine::Log::Error(
        engine::Format("AnimatorParameterResetter: unknown parameter type {0} for '{1}'",
                       static_cast<int>(_type), _parameter));
}

}  // namespace Tovik::StateMachine
