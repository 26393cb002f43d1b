#pragma once

#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;

/// Script attached to a state or a state machine; each animator makes its own instances from the
/// controller's factories, so fields are per animator and survive its reactivation. One on a
/// machine also gets the state hooks of every state inside it, after the state's own.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
    // Every frame after the enter frame while the state plays, transitions included.
    virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) {}
    // Only on entering through the machine's node and leaving through its exit node.
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
};

}  // namespace engine
