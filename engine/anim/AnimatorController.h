#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Object.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace detail {
struct AnimatorGraph;
}

/// Authored animator data: parameters and a tree of state machines. Content builds it once;
/// animators compile it when they first bind, so edits after that are not seen by them.
class AnimatorController : public Object {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    // `Named` is a state or a sub-state machine of the machine that holds the transition.
    enum class NodeKind { Named, AnyState, Entry, Exit };

    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    struct Parameter {
        std::string name{};
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;  // Bool only; a trigger always starts unset
    };

    struct StateEvent {
        float normalizedTime = 0.0f;
        std::string name{};
    };

    struct State {
        std::string name{};
        float clipLength = 1.0f;  // seconds at speed 1
        float speed = 1.0f;
        bool loop = false;
        std::vector<BehaviourFactory> behaviours{};
        std::vector<StateEvent> events{};

        template <class T, class... Args>
        State& AddBehaviour(Args... args) {
            behaviours.push_back([args...] { return std::make_unique<T>(args...); });
            return *this;
        }
    };

    struct Condition {
        std::string parameter{};
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };

    struct Transition {
        NodeKind fromKind = NodeKind::Named;
        std::string from{};
        NodeKind toKind = NodeKind::Named;
        std::string to{};  // a name in this machine, or a full path such as "Base Layer.Sub.Run"
        std::vector<Condition> conditions{};
        bool hasExitTime = false;
        float exitTime = 0.0f;            // normalised time of the source state
        float duration = 0.0f;            // seconds of animator time; 0 is instantaneous
        bool canTransitionToSelf = true;  // any-state transitions only
    };

    struct StateMachine {
        std::string name{};
        std::string defaultState{};  // a state or sub-machine name; empty means the first state
        std::list<State> states{};   // lists keep references stable while authoring
        std::list<StateMachine> stateMachines{};
        std::vector<Transition> transitions{};
        std::vector<BehaviourFactory> behaviours{};

        State& AddState(std::string stateName, float clipLength = 1.0f, bool loop = false);
        StateMachine& AddStateMachine(std::string machineName);
        StateMachine& AddTransition(Transition transition);

        template <class T, class... Args>
        StateMachine& AddBehaviour(Args... args) {
            behaviours.push_back([args...] { return std::make_unique<T>(args...); });
            return *this;
        }
    };

    static constexpr const char* BaseLayerName = "Base Layer";

    AnimatorController();
    explicit AnimatorController(std::string name);
    ~AnimatorController() override;

    // Authoring
    AnimatorController& AddParameter(Parameter parameter);
    const std::vector<Parameter>& parameters() const { return parameters_; }
    StateMachine& rootStateMachine();
    const StateMachine& rootStateMachine() const { return root_; }

    // Compiled on first use; authoring errors are logged once here, not per animator.
    const detail::AnimatorGraph& graph();

private:
    std::vector<Parameter> parameters_;
    StateMachine root_;
    std::unique_ptr<detail::AnimatorGraph> graph_;
};

/// Controllers load by path from the builders that content registers.
template <>
struct ResourceLoader<AnimatorController> {
    static std::unique_ptr<AnimatorController> Load(const std::string& path);
};

}  // namespace engine
