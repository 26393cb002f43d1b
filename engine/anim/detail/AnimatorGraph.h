#pragma once

// A controller flattened into index-linked tables, the form an animator plays from. Each animator
// keeps its own copy, so it plays on even if its controller asset is freed.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine::detail {

// Machine hops one resolution may take before it counts as a loop.
inline constexpr int AnimatorMaxHops = 64;
// A long frame over a very short looping clip fires each event at most this many times.
inline constexpr int AnimatorMaxLoopsPerFrame = 64;

/// Where a transition or a machine's default leads.
struct AnimatorTarget {
    enum class Kind { None, State, Machine, Exit };
    Kind kind = Kind::None;
    int index = -1;  // state or machine; for Exit, the machine that is left
};

/// A condition bound to its parameter's index.
struct AnimatorConditionData {
    int parameter = -1;
    AnimatorController::ConditionMode mode = AnimatorController::ConditionMode::If;
    float threshold = 0.0f;
};

/// A transition with resolved ends.
struct AnimatorTransitionData {
    AnimatorTarget to;
    std::vector<AnimatorConditionData> conditions;
    bool hasExitTime = false;
    float exitTime = 0.0f;
    float duration = 0.0f;
    bool canTransitionToSelf = true;
};

/// A state, its hashes and the transitions out of it in authored order.
struct AnimatorStateData {
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;
    int machine = 0;
    float clipLength = 1.0f;
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimatorController::StateEvent> events;  // sorted by time, stable
    std::vector<AnimatorController::BehaviourFactory> behaviours;
    std::vector<int> transitions;
};

/// A state machine; machine 0 is the root.
struct AnimatorMachineData {
    std::string name;
    std::string fullPath;
    int fullPathHash = 0;
    int parent = -1;
    AnimatorTarget defaultTarget;
    std::vector<int> entryTransitions;
    // Transitions of the parent whose source is this machine, taken after its exit node.
    std::vector<int> exitTransitions;
    std::vector<AnimatorController::BehaviourFactory> behaviours;
};

/// A parameter with its hash and default as a number (bools and triggers 0 or 1).
struct AnimatorParameterData {
    std::string name;
    int hash = 0;
    AnimatorController::ParameterType type = AnimatorController::ParameterType::Float;
    double defaultValue = 0.0;
};

/// The whole compiled controller.
struct AnimatorGraph {
    std::vector<AnimatorParameterData> parameters;
    std::unordered_map<int, int> parameterByHash;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorMachineData> machines;
    std::vector<AnimatorTransitionData> transitions;
    std::vector<int> anyStateTransitions;  // machines depth first, then authored order

    // The state whose short or full hash is `hash`, or -1.
    int FindState(int hash) const;
};

// Logs one error per authoring fault (naming the controller) and leaves the faulty part out.
AnimatorGraph CompileAnimatorGraph(const AnimatorController& controller);

}  // namespace engine::detail
