#pragma once

// Shared by the animator tests: state behaviours and an event receiver that write into a trace.

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/engine/EngineFixture.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine::test {

/// Notes every state hook as "label.Hook".
class StateTrace : public StateMachineBehaviour {
public:
    StateTrace(HookTrace* trace, std::string label) : trace_(trace), label_(std::move(label)) {}

    void OnStateEnter(Animator&, const StateInfo&) override { Note("OnStateEnter"); }
    void OnStateUpdate(Animator&, const StateInfo&) override { Note("OnStateUpdate"); }
    void OnStateExit(Animator&, const StateInfo&) override { Note("OnStateExit"); }
    void OnStateMachineEnter(Animator&, int) override { Note("OnStateMachineEnter"); }
    void OnStateMachineExit(Animator&, int) override { Note("OnStateMachineExit"); }

private:
    void Note(const char* hook) { trace_->push_back(label_ + "." + hook); }

    HookTrace* trace_;  // the fixture's, which outlives the engine
    std::string label_;
};

/// Receives animation events on the animator's object as "event:name".
class EventReceiver : public Behaviour {
public:
    explicit EventReceiver(HookTrace& trace) : trace_(&trace) {}
    void OnAnimationEvent(const std::string& name) override { trace_->push_back("event:" + name); }

private:
    HookTrace* trace_;
};

/// Sets an int parameter as its state is entered, the way variant selectors do.
class VariantPicker : public StateMachineBehaviour {
public:
    explicit VariantPicker(int value) : value_(value) {}
    void OnStateEnter(Animator& animator, const StateInfo&) override {
        animator.SetInteger("Variant", value_);
    }

private:
    int value_;
};

/// Counts the enters it sees; its field must belong to one animator only.
class EnterCounter : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const StateInfo&) override { ++entered; }
    int entered = 0;
};

/// On a sub-state machine: notes the machine hooks and picks the entry branch.
class MachinePicker : public StateMachineBehaviour {
public:
    MachinePicker(HookTrace* trace, int pick) : trace_(trace), pick_(pick) {}
    void OnStateMachineEnter(Animator& animator, int) override {
        trace_->push_back("Sub.OnStateMachineEnter");
        animator.SetInteger("Pick", pick_);
    }
    void OnStateMachineExit(Animator&, int) override {
        trace_->push_back("Sub.OnStateMachineExit");
    }
    // States inside the machine report to it too.
    void OnStateEnter(Animator&, const StateInfo&) override { ++statesEntered; }
    int statesEntered = 0;

private:
    HookTrace* trace_;
    int pick_;
};

class Thrower : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const StateInfo&) override {
        throw std::runtime_error("broken behaviour");
    }
};

/// Deactivates the animator's object from inside its update.
class Deactivator : public StateMachineBehaviour {
public:
    void OnStateUpdate(Animator& animator, const StateInfo&) override {
        animator.gameObject().SetActive(false);
    }
};

/// A fresh engine, a controller asset to author, and frames of a quarter second.
class AnimatorFixture : public EngineFixture {
protected:
    static constexpr double Frame = 0.25;

    AnimatorController& NewController(const std::string& name = "Test") {
        return Assets::Create<AnimatorController>(name);
    }

    Animator& AddAnimator(AnimatorController& controller, const std::string& name = "actor") {
        return GameObject::Create(name)->AddComponent<Animator>(&controller);
    }

    void Step(int frames = 1) { Engine::RunFrames(frames, Frame); }
};

}  // namespace engine::test
