/*
 * Turns an authored controller into flat arrays in which states, machines, transitions and
 * parameters refer to each other by index. Parameters go in first, then the machine tree is walked
 * to number its nodes and claim their names; only then are transitions and default states resolved
 * against those names. A shared bookkeeping struct carries the growing graph and the name tables
 * through these steps. Bad authored data is logged and then replaced or left out, so compiling
 * still yields a graph.
 */
#include "engine/anim/detail/AnimatorGraph.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace engine::detail {
namespace {

using Controller = AnimatorController;
using Kind = AnimatorTarget::Kind;

/// Compile-time bookkeeping: where each authored machine went and what its names mean.
struct Compiler {
    const Controller& controller;
    AnimatorGraph graph;
    // Points into the authored tree, which must stay unchanged while compiling.
    std::vector<const Controller::StateMachine*> sources;      // by machine index
    std::vector<std::map<std::string, AnimatorTarget>> local;  // by machine index
    // Holds paths such as "Base Layer.Sub.Run". The root has no entry, since only children claim
    // names.
    std::map<std::string, AnimatorTarget> byFullPath;

    void Fail(const std::string& what) const {
        Log::Error("AnimatorController '" + controller.name() + "': " + what);
    }
};

void AddParameters(Compiler& c) {
    for (const Controller::Parameter& p : c.controller.parameters()) {
        const int hash = Animator::StringToHash(p.name);
        // Parameters are told apart by hash alone, so two names with the same hash count as one
        // declared twice.
        if (c.graph.parameterByHash.contains(hash)) {
            c.Fail("parameter '" + p.name + "' is declared twice; the first is kept");
            continue;
        }
        // The 0.0 stands for a trigger, which starts unset; the other types overwrite it.
        AnimatorParameterData data{p.name, hash, p.type, 0.0};
        switch (p.type) {
            case Controller::ParameterType::Float:
                data.defaultValue = p.defaultFloat;
                break;
            case Controller::ParameterType::Int:
                data.defaultValue = p.defaultInt;
                break;
            case Controller::ParameterType::Bool:
                data.defaultValue = p.defaultBool ? 1.0 : 0.0;
                break;
            case Controller::ParameterType::Trigger:
                break;
        }
        // The size before the push is the index the parameter is about to get, so these two lines
        // must stay in this order.
        c.graph.parameterByHash.emplace(hash, static_cast<int>(c.graph.parameters.size()));
        c.graph.parameters.push_back(std::move(data));
    }
}

// States and sub-machines of one machine share a single set of names. On false the caller must
// skip the node, and for a machine its whole subtree, or indices would no longer match the claimed
// targets.
bool ClaimName(Compiler& c, int machine, const std::string& name, AnimatorTarget target,
               const std::string& fullPath) {
    if (c.local[machine].contains(name)) {
        c.Fail("'" + fullPath + "' is named twice in its machine; the first is kept");
        return false;
    }
    c.local[machine].emplace(name, target);
    c.byFullPath.emplace(fullPath, target);
    return true;
}

AnimatorStateData MakeState(Compiler& c, const Controller::State& s, int machine,
                            const std::string& fullPath) {
    AnimatorStateData data;
    data.name = s.name;
    data.shortNameHash = Animator::StringToHash(s.name);
    data.fullPathHash = Animator::StringToHash(fullPath);
    data.machine = machine;
    data.clipLength = s.clipLength;
    // Written as a negated test so that NaN fails too. Playback divides by this length, so zero
    // must not get through.
    if (!(s.clipLength > 0.0f) || !std::isfinite(s.clipLength)) {
        c.Fail("state '" + fullPath + "' has clip length " + std::to_string(s.clipLength) +
               "; 1 s is used");
        data.clipLength = 1.0f;
    }
    data.speed = s.speed;
    // Zero and negative speeds are kept; only NaN and infinities are replaced.
    if (!std::isfinite(s.speed)) {
        c.Fail("state '" + fullPath + "' has a speed that is not finite; 1 is used");
        data.speed = 1.0f;
    }
    data.loop = s.loop;
    for (const Controller::StateEvent& e : s.events) {
        // The negation rejects NaN as well as times outside 0 to 1, both ends allowed.
        if (!(e.normalizedTime >= 0.0f && e.normalizedTime <= 1.0f)) {
            c.Fail("event '" + e.name + "' of state '" + fullPath + "' has a bad time; left out");
            continue;
        }
        data.events.push_back(e);
    }
    // Playback sends events in list order, so they must be sorted by time; the stable sort keeps
    // the authored order for events at the same time.
    std::stable_sort(data.events.begin(), data.events.end(), [](const auto& a, const auto& b) {
        return a.normalizedTime < b.normalizedTime;
    });
    data.behaviours = s.behaviours;
    return data;
}

// Machines get indices depth first, the root first.
int AddMachine(Compiler& c, const Controller::StateMachine& m, int parent,
               const std::string& fullPath) {
    // With sub-machines A and B under the root, and A1 inside A, the indices are root 0, A 1, A1 2
    // and B 3. The three pushes below keep the graph, the sources and the name tables in step.
    const int index = static_cast<int>(c.graph.machines.size());
    AnimatorMachineData data;
    data.name = m.name;
    data.fullPath = fullPath;
    data.fullPathHash = Animator::StringToHash(fullPath);
    data.parent = parent;
    data.behaviours = m.behaviours;
    c.graph.machines.push_back(std::move(data));
    c.sources.push_back(&m);
    c.local.emplace_back();

    for (const Controller::State& s : m.states) {
        const std::string path = fullPath + "." + s.name;
        // State indices run across the whole graph, not per machine. A rejected state adds
        // nothing, so the next one takes the same index.
        const AnimatorTarget target{Kind::State, static_cast<int>(c.graph.states.size())};
        if (ClaimName(c, index, s.name, target, path)) {
            c.graph.states.push_back(MakeState(c, s, index, path));
        }
    }
    // Sub-machines come after the states, so a state wins a name that both use.
    for (const Controller::StateMachine& sub : m.stateMachines) {
        const std::string path = fullPath + "." + sub.name;
        // The index the child will get once added.
        const AnimatorTarget target{Kind::Machine, static_cast<int>(c.graph.machines.size())};
        if (ClaimName(c, index, sub.name, target, path)) {
            AddMachine(c, sub, index, path);
        }
    }
    return index;
}

// A name in the given machine wins over a full path. "Run" is found only from its own machine,
// "Base Layer.Sub.Run" from anywhere; an unknown name gives a None target.
AnimatorTarget Lookup(const Compiler& c, int machine, const std::string& name) {
    const auto& names = c.local[machine];
    if (const auto it = names.find(name); it != names.end()) {
        return it->second;
    }
    if (const auto it = c.byFullPath.find(name); it != c.byFullPath.end()) {
        return it->second;
    }
    return {};
}

// Makes the text for log messages, such as: transition 'Idle' -> Exit in 'Base Layer'.
std::string Describe(const Controller::Transition& t, const std::string& machinePath) {
    const auto end = [](Controller::NodeKind kind, const std::string& name) -> std::string {
        switch (kind) {
            case Controller::NodeKind::AnyState:
                return "AnyState";
            case Controller::NodeKind::Entry:
                return "Entry";
            case Controller::NodeKind::Exit:
                return "Exit";
            case Controller::NodeKind::Named:
                break;
        }
        return "'" + name + "'";
    };
    return "transition " + end(t.fromKind, t.from) + " -> " + end(t.toKind, t.to) + " in '" +
           machinePath + "'";
}

// The transition's compiled form, or a None target when it cannot be used.
AnimatorTransitionData CompileTransition(Compiler& c, int machine,
                                         const Controller::Transition& t) {
    const std::string what = Describe(t, c.graph.machines[machine].fullPath);
    AnimatorTransitionData data;
    data.hasExitTime = t.hasExitTime;
    data.exitTime = t.exitTime;
    // A negative duration becomes 0, and so does NaN, because the comparison inside max is then
    // false and the first argument is returned. Playback treats 0 as instantaneous.
    data.duration = std::max(0.0f, t.duration);
    data.canTransitionToSelf = t.canTransitionToSelf;
    for (const Controller::Condition& condition : t.conditions) {
        const auto it = c.graph.parameterByHash.find(Animator::StringToHash(condition.parameter));
        if (it == c.graph.parameterByHash.end()) {
            c.Fail(what + " uses unknown parameter '" + condition.parameter + "'; left out");
            // The whole transition goes, not just the condition: without it the rest could fire
            // when it should not. The target is still None here, which tells the caller to skip
            // it.
            return data;
        }
        data.conditions.push_back({it->second, condition.mode, condition.threshold});
    }
    if (t.toKind == Controller::NodeKind::Exit) {
        if (t.fromKind != Controller::NodeKind::Named) {
            c.Fail(what + ": only states and machines lead to Exit; left out");
            return data;
        }
        // The index names the machine being left, which is the one that holds the transition.
        data.to = {Kind::Exit, machine};
        return data;
    }
    if (t.toKind != Controller::NodeKind::Named) {
        c.Fail(what + ": a transition leads to a state, a machine or Exit; left out");
        return data;
    }
    data.to = Lookup(c, machine, t.to);
    if (data.to.kind == Kind::None) {
        c.Fail(what + " leads nowhere known; left out");
    }
    return data;
}

void AddTransitions(Compiler& c, int machine) {
    for (const Controller::Transition& t : c.sources[machine]->transitions) {
        AnimatorTransitionData data = CompileTransition(c, machine, t);
        if (data.to.kind == Kind::None) {
            continue;
        }
        // Valid only if this transition is pushed at the end of the pass. Each path that rejects
        // it continues the loop before that, without having stored the index.
        const int index = static_cast<int>(c.graph.transitions.size());
        switch (t.fromKind) {
            case Controller::NodeKind::AnyState:
                // One list serves the whole graph, so an any-state transition written in a
                // sub-machine applies to every state. Those of the root come first, as machines
                // are handled in index order.
                c.graph.anyStateTransitions.push_back(index);
                break;
            case Controller::NodeKind::Entry:
                c.graph.machines[machine].entryTransitions.push_back(index);
                break;
            case Controller::NodeKind::Named: {
                const AnimatorTarget from = Lookup(c, machine, t.from);
                // Lookup also accepts full paths, but a transition may start only at a node of its
                // own machine, so the local table has to confirm it.
                const bool isLocal = c.local[machine].contains(t.from);
                if (from.kind == Kind::State && isLocal) {
                    c.graph.states[from.index].transitions.push_back(index);
                } else if (from.kind == Kind::Machine && isLocal) {
                    // Stored on the sub-machine that is left, though the parent authored it;
                    // LeaveMachine reads it from there.
                    c.graph.machines[from.index].exitTransitions.push_back(index);
                } else {
                    c.Fail(Describe(t, c.graph.machines[machine].fullPath) +
                           " starts at no state or machine of that machine; left out");
                    continue;
                }
                break;
            }
            case Controller::NodeKind::Exit:
                c.Fail(Describe(t, c.graph.machines[machine].fullPath) +
                       " starts at Exit; left out");
                continue;
        }
        c.graph.transitions.push_back(std::move(data));
    }
}

// Prefers the named default, then the first state, then the first sub-machine. With none of these
// the target stays None, and entering the machine leads to no state.
void ResolveDefault(Compiler& c, int machine) {
    const Controller::StateMachine& m = *c.sources[machine];
    AnimatorMachineData& data = c.graph.machines[machine];
    if (!m.defaultState.empty()) {
        const auto it = c.local[machine].find(m.defaultState);
        if (it != c.local[machine].end()) {
            data.defaultTarget = it->second;
            return;
        }
        c.Fail("default state '" + m.defaultState + "' of '" + data.fullPath +
               "' is not in it; the first is used");
    }
    if (!m.states.empty() && c.local[machine].contains(m.states.front().name)) {
        data.defaultTarget = c.local[machine].at(m.states.front().name);
    } else if (!m.stateMachines.empty() &&
               c.local[machine].contains(m.stateMachines.front().name)) {
        data.defaultTarget = c.local[machine].at(m.stateMachines.front().name);
    } else {
        c.Fail("state machine '" + data.fullPath + "' has no states");
    }
}

}  // namespace

int AnimatorGraph::FindState(int hash) const {
    // A short name may occur in several machines; the lowest index wins, which favours outer
    // machines over those nested in them. A full path picks out the exact state.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AnimatorGraph CompileAnimatorGraph(const AnimatorController& controller) {
    Compiler c{controller, {}, {}, {}, {}};
    AddParameters(c);
    const Controller::StateMachine& root = controller.rootStateMachine();
    const std::string rootName = root.name.empty() ? Controller::BaseLayerName : root.name;
    AddMachine(c, root, -1, rootName);
    // AddMachine copied the authored name, which may be empty, so the fallback is written over it.
    c.graph.machines.front().name = rootName;
    // Starts only after the whole tree is added, because a transition may name a node in a machine
    // with a higher index.
    for (int m = 0; m < static_cast<int>(c.graph.machines.size()); ++m) {
        AddTransitions(c, m);
        ResolveDefault(c, m);
    }
    // A member of a local is not moved on return by itself; without the move the whole graph would
    // be copied.
    return std::move(c.graph);
}

}  // namespace engine::detail
