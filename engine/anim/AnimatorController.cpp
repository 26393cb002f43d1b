/*
 * Lets content author a controller's parameters and machine tree, and hands animators the compiled
 * graph. The compile happens when a graph is first asked for and is thrown away by a call that may
 * change the authored data. Loading by path runs the registered builder on a fresh controller.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorControllerRegistry.h"
#include "engine/anim/detail/AnimatorGraph.h"

namespace engine {
namespace {

// "Actors/Hero" gives "Hero"; a path without a slash comes back whole.
std::string LastPathPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

AnimatorController::State& AnimatorController::StateMachine::AddState(std::string stateName,
                                                                      float clipLength, bool loop) {
    State& state = states.emplace_back();
    state.name = std::move(stateName);
    state.clipLength = clipLength;
    state.loop = loop;
    return state;
}

AnimatorController::StateMachine& AnimatorController::StateMachine::AddStateMachine(
    std::string machineName) {
    StateMachine& machine = stateMachines.emplace_back();
    machine.name = std::move(machineName);
    return machine;
}

AnimatorController::StateMachine& AnimatorController::StateMachine::AddTransition(
    Transition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController::AnimatorController() : AnimatorController("AnimatorController") {}

AnimatorController::AnimatorController(std::string name) : Object(std::move(name)) {
    root_.name = BaseLayerName;
}

AnimatorController::~AnimatorController() = default;

AnimatorController& AnimatorController::AddParameter(Parameter parameter) {
    graph_.reset();
    parameters_.push_back(std::move(parameter));
    return *this;
}

AnimatorController::StateMachine& AnimatorController::rootStateMachine() {
    // Whoever asks for the writable tree may change it.
    graph_.reset();
    return root_;
}

// The reference holds only until the next AddParameter or writable rootStateMachine call, which
// destroys the graph.
const detail::AnimatorGraph& AnimatorController::graph() {
    if (!graph_) {
        // The compiler takes the controller as const, so it reads the tree through the const
        // accessor and does not reset the graph being made.
        graph_ = std::make_unique<detail::AnimatorGraph>(detail::CompileAnimatorGraph(*this));
    }
    return *graph_;
}

std::unique_ptr<AnimatorController> ResourceLoader<AnimatorController>::Load(
    const std::string& path) {
    const AnimatorControllerBuilder builder = AnimatorControllerRegistry::Find(path);
    // An unknown path gives null rather than an empty controller.
    if (builder == nullptr) {
        return nullptr;
    }
    auto controller = std::make_unique<AnimatorController>(LastPathPart(path));
    builder(*controller);
    return controller;
}

}  // namespace engine
