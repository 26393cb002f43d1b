// The animator's per-frame update: entering and leaving states and machines, transitions and
// events. Every hook may disable or destroy the animator, so each step reports whether the
// update may go on.

#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/anim/detail/AnimatorGraph.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using Kind = detail::AnimatorTarget::Kind;
using Mode = AnimatorController::ConditionMode;

/// Counts the animator as inside its own update, where rebinding must wait.
class UpdateScope {
public:
    explicit UpdateScope(int& depth) : depth_(depth) { ++depth_; }
    ~UpdateScope() { --depth_; }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    int& depth_;
};

}  // namespace

// The epoch catches what running_ alone would miss: a hook that disables and re-enables the
// animator leaves running_ true, but the epoch has moved on and the old update must stop.
bool Animator::StillRunning() const {
    return epoch_ == stepEpoch_ && running_ && !IsDestroyed();
}

// For a state in "Base Layer.Sub" the order is the state's own list, then Sub's, then Base
// Layer's. The walk ends at the root, whose parent is negative.
template <class Call>
bool Animator::ForStateBehaviours(int state, const char* hook, Call&& call) {
    // The state's own instances, then those of its machines from the innermost out.
    std::vector<BehaviourList*> lists{&stateBehaviours_[state]};
    for (int m = graph_->states[state].machine; m >= 0; m = graph_->machines[m].parent) {
        lists.push_back(&machineBehaviours_[m]);
    }
    for (BehaviourList* list : lists) {
        if (!ForBehaviours(*list, hook, call)) {
            return false;
        }
    }
    return true;
}

template <class Call>
bool Animator::ForMachineBehaviours(int machine, const char* hook, Call&& call) {
    return ForBehaviours(machineBehaviours_[machine], hook, call);
}

// Each hook's exception is logged and the next behaviour goes on, unless a hook stopped the
// animator.
template <class Call>
bool Animator::ForBehaviours(BehaviourList& list, const char* hook, Call& call) {
    // Iterating the live list relies on it not being rebuilt during a hook; a controller change
    // made inside one waits until Advance has closed its scope.
    for (const auto& behaviour : list) {
        try {
            call(*behaviour);
        } catch (const std::exception& error) {
            Log::Exception(error, std::string(hook) + " of '" + gameObject().name() + "'");
        }
        // Also reached after a logged exception, since a hook may stop the animator and then
        // throw.
        if (!StillRunning()) {
            return false;
        }
    }
    return true;
}

// Runs one update: a requested play, the first entry or a normal step. Only the normal step spends
// the delta, so a state entered by the other two keeps its start time until the next update.
void Animator::Advance() {
    if (graph_ == nullptr) {
        return;
    }
    const float frameDelta =
        updateMode_ == AnimatorUpdateMode::Normal ? Time::deltaTime() : Time::unscaledDeltaTime();
    const double delta = static_cast<double>(frameDelta) * speed_;
    // Later StillRunning calls compare against this epoch, so it must be taken before a hook can
    // run.
    stepEpoch_ = epoch_;
    {
        UpdateScope scope(hookDepth_);
        // Emptied before the hooks run, so a Play made inside one is kept for the next update
        // instead of being wiped here.
        std::optional<PendingPlay> play = std::exchange(pendingPlay_, std::nullopt);
        if (needsStart_) {
            // Cleared before any hook, so a hook that causes a new start is not overwritten.
            needsStart_ = false;
            if (play) {
                ApplyPlay(*play);
            } else {
                EnterRoot();
            }
        } else if (play) {
            ApplyPlay(*play);
        } else {
            StepStates(delta);
        }
    }
    // The scope above has closed by now, so the behaviour lists are no longer being walked and may
    // be replaced. A depth above zero means an outer update is still at work, and the change stays
    // pending.
    if (pendingController_ && hookDepth_ == 0) {
        const Ref<AnimatorController> controller = *std::exchange(pendingController_, std::nullopt);
        SetController(controller.get());
    }
}

// Machine 0 is the root. Resolving to no state is not a failure: current_ stays empty and
// StepStates then does nothing.
bool Animator::EnterRoot() {
    int state = -1;
    if (!Resolve({Kind::Machine, 0}, state)) {
        return false;
    }
    return state < 0 || Enter(current_, state, 0.0);
}

// Whatever plays gets its exit hooks before the requested state enters. In a timed transition that
// means both ends, source first.
bool Animator::ApplyPlay(const PendingPlay& play) {
    if (transition_ >= 0) {
        transition_ = -1;
        if (!Exit(current_)) {
            return false;
        }
        Playing destination = std::exchange(next_, Playing{});
        if (!Exit(destination)) {
            return false;
        }
    } else if (current_.state >= 0 && !Exit(current_)) {
        return false;
    }
    return Enter(current_, play.state, play.normalizedTime);
}

bool Animator::StepStates(double delta) {
    if (current_.state < 0) {
        return true;
    }
    if (transition_ < 0) {
        return UpdateState(current_, delta) && CheckTransitions();
    }
    // Both ends of a timed transition play; no other transition is looked at meanwhile.
    if (!UpdateState(current_, delta) || !UpdateState(next_, delta)) {
        return false;
    }
    // Elapsed time includes the animator's speed. With a duration of 0.25 and steps of 0.1 the
    // totals are 0.1, 0.2 and 0.3, so the third step after firing ends the transition.
    transitionElapsed_ += delta;
    if (transitionElapsed_ < graph_->transitions[transition_].duration) {
        return true;
    }
    transition_ = -1;
    // The destination moves into current_ and next_ is emptied before the source's exit hooks run,
    // so those hooks already see the destination as current. Its own transitions are first looked
    // at in the next update.
    Playing source = std::exchange(current_, std::exchange(next_, Playing{}));
    return Exit(source);
}

bool Animator::UpdateState(Playing& slot, double delta) {
    const detail::AnimatorStateData& state = graph_->states[slot.state];
    const double before = slot.normalizedTime;
    // The sign of the state's speed is dropped, so time runs forward. A delta of 0.5 at speed -2
    // on a 4 s clip adds 0.25. The graph compiler ensures that the clip length is above zero.
    slot.normalizedTime += delta * std::fabs(state.speed) / state.clipLength;
    const bool first = !slot.updated;
    slot.updated = true;
    // Update hooks see the time already advanced, and run before the events of the same window.
    if (!ForStateBehaviours(slot.state, "OnStateUpdate", [&](StateMachineBehaviour& b) {
            b.OnStateUpdate(*this, InfoOf(slot));
        })) {
        return false;
    }
    // The first window after entering includes its start, so an event at 0 fires.
    return FireEvents(slot, before, slot.normalizedTime, first);
}

// Sends the events whose time lies in the window after `from` up to and including `to`. An event
// exactly on a boundary thus fires in the window that ends there and not again in the next.
bool Animator::FireEvents(Playing& slot, double from, double to, bool includeFrom) {
    const detail::AnimatorStateData& state = graph_->states[slot.state];
    if (state.events.empty() || to < from) {
        return true;
    }
    double firstLoop = 0.0;
    double lastLoop = 0.0;
    // A looping state going from 0.8 to 2.1 checks loops 0 to 2: an event at 0.5 is tried at 0.5,
    // 1.5 and 2.5, and only 1.5 fires. A state that does not loop checks loop 0 alone, so its
    // events fire once.
    if (state.loop) {
        firstLoop = std::floor(from);
        // The cap bounds the work of a huge step; events in loops beyond it are dropped, while the
        // state's time still moves the full distance.
        lastLoop = std::min(std::floor(to), firstLoop + detail::AnimatorMaxLoopsPerFrame);
    }
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        for (const AnimatorController::StateEvent& event : state.events) {
            const double at = event.normalizedTime + loop;
            const bool crossed = (includeFrom ? at >= from : at > from) && at <= to;
            if (crossed && !SendEvent(event.name)) {
                return false;
            }
        }
    }
    return true;
}

// Fires at most one transition per update. Any-state transitions come before the state's own, and
// within each list the first that qualifies wins.
bool Animator::CheckTransitions() {
    const auto exitTimePassed = [this](const detail::AnimatorTransitionData& t) {
        // Compared with the total time, loops included: an exit time of 0.75 blocks at 0.7 but
        // passes at 0.8 and also at 1.2.
        return !t.hasExitTime || current_.normalizedTime >= t.exitTime;
    };
    for (const int index : graph_->anyStateTransitions) {
        const detail::AnimatorTransitionData& t = graph_->transitions[index];
        // Only a direct target counts as self; a machine that leads back to the current state does
        // not.
        const bool toSelf = t.to.kind == Kind::State && t.to.index == current_.state;
        if ((toSelf && !t.canTransitionToSelf) || !exitTimePassed(t) || !ConditionsHold(index)) {
            continue;
        }
        return Fire(index);
    }
    for (const int index : graph_->states[current_.state].transitions) {
        if (exitTimePassed(graph_->transitions[index]) && ConditionsHold(index)) {
            return Fire(index);
        }
    }
    return true;
}

// All conditions must hold, so a transition without conditions passes. Greater and Less are
// strict: a value of 0.5 against a threshold of 0.5 meets neither.
bool Animator::ConditionsHold(int transition) const {
    for (const detail::AnimatorConditionData& c : graph_->transitions[transition].conditions) {
        const double value = values_[c.parameter];
        const double threshold = c.threshold;
        bool holds = false;
        switch (c.mode) {
            case Mode::If:
                holds = value != 0.0;
                break;
            case Mode::IfNot:
                holds = value == 0.0;
                break;
            case Mode::Greater:
                holds = value > threshold;
                break;
            case Mode::Less:
                holds = value < threshold;
                break;
            case Mode::Equals:
                holds = value == threshold;
                break;
            case Mode::NotEqual:
                holds = value != threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Resets only the triggers this transition names, whatever the condition's mode; other set
// triggers wait for their own transition.
void Animator::ConsumeTriggers(int transition) {
    for (const detail::AnimatorConditionData& c : graph_->transitions[transition].conditions) {
        if (graph_->parameters[c.parameter].type == AnimatorController::ParameterType::Trigger) {
            values_[c.parameter] = 0.0;
        }
    }
}

bool Animator::Fire(int transition) {
    // Done before the hooks, so a trigger set again by an exit or enter hook survives for a later
    // transition.
    ConsumeTriggers(transition);
    const detail::AnimatorTransitionData& t = graph_->transitions[transition];
    int state = -1;
    if (t.duration <= 0.0f) {
        // Instantaneous: the old state leaves before anything of the new side runs.
        if (!Exit(current_) || !Resolve(t.to, state)) {
            return false;
        }
        return state < 0 || Enter(current_, state, 0.0);
    }
    if (!Resolve(t.to, state)) {
        return false;
    }
    // The target led to no state: the source plays on, though the triggers are already spent.
    if (state < 0) {
        return true;
    }
    // Set before Enter, so the destination's enter hooks already find the animator in transition.
    transition_ = transition;
    transitionElapsed_ = 0.0;
    return Enter(next_, state, 0.0);
}

// Follows machine entries and exits until a state is reached. False means only that a hook stopped
// the update; a dead end or too many hops returns true with state at -1, which callers must check.
bool Animator::Resolve(detail::AnimatorTarget target, int& state) {
    state = -1;
    for (int hop = 0; hop < detail::AnimatorMaxHops; ++hop) {
        switch (target.kind) {
            case Kind::None:
                return true;
            case Kind::State:
                state = target.index;
                return true;
            case Kind::Machine:
                if (!EnterMachine(target.index, true, target)) {
                    return false;
                }
                break;
            case Kind::Exit:
                if (!LeaveMachine(target.index, target)) {
                    return false;
                }
                break;
        }
    }
    Log::Error(Label() + ": machine transitions loop without reaching a state");
    return true;
}

// Picks where entry leads: the first entry transition whose conditions hold, else the default
// target. An entry transition without conditions therefore hides those after it and the default.
bool Animator::EnterMachine(int machine, bool runHook, detail::AnimatorTarget& next) {
    const detail::AnimatorMachineData& data = graph_->machines[machine];
    if (runHook &&
        !ForMachineBehaviours(machine, "OnStateMachineEnter", [&](StateMachineBehaviour& b) {
            b.OnStateMachineEnter(*this, data.fullPathHash);
        })) {
        return false;
    }
    // Entry picks see the parameters as the enter hooks left them.
    for (const int index : data.entryTransitions) {
        if (ConditionsHold(index)) {
            ConsumeTriggers(index);
            next = graph_->transitions[index].to;
            return true;
        }
    }
    next = data.defaultTarget;
    return true;
}

bool Animator::LeaveMachine(int machine, detail::AnimatorTarget& next) {
    const detail::AnimatorMachineData& data = graph_->machines[machine];
    if (!ForMachineBehaviours(machine, "OnStateMachineExit", [&](StateMachineBehaviour& b) {
            b.OnStateMachineExit(*this, data.fullPathHash);
        })) {
        return false;
    }
    if (data.parent < 0) {
        // Leaving the root starts it over through its entry.
        next = {Kind::Machine, 0};
        return true;
    }
    // These belong to the parent and start at this machine's node. Only their conditions are
    // tested here, not an exit time.
    for (const int index : data.exitTransitions) {
        if (ConditionsHold(index)) {
            ConsumeTriggers(index);
            next = graph_->transitions[index].to;
            return true;
        }
    }
    // No way out of the machine node: the parent's own entry decides, without its enter hook.
    return EnterMachine(data.parent, false, next);
}

bool Animator::Enter(Playing& slot, int state, double normalizedTime) {
    // The slot is filled before the hooks so that they read the new state. A start at 0.5 skips
    // earlier events, but one at exactly 0.5 fires on the first update.
    slot = Playing{state, normalizedTime, false};
    return ForStateBehaviours(state, "OnStateEnter", [&](StateMachineBehaviour& b) {
        b.OnStateEnter(*this, InfoOf(slot));
    });
}

bool Animator::Exit(Playing& slot) {
    // The slot is emptied first and the hooks get a copy, so exiting the same slot again does
    // nothing.
    const Playing leaving = std::exchange(slot, Playing{});
    if (leaving.state < 0) {
        return true;
    }
    return ForStateBehaviours(leaving.state, "OnStateExit", [&](StateMachineBehaviour& b) {
        b.OnStateExit(*this, InfoOf(leaving));
    });
}

}  // namespace engine
