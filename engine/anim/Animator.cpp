/*
 * Runs state-machine playback for game objects from one engine-wide system. Constructors put the
 * animator's id in a shared registry, and AdvanceAll walks that list and advances the animators
 * that are running. Bind turns a controller into this animator's own graph, behaviours and
 * parameter values; Restart puts values and playback back to the beginning, on enable and after a
 * controller change. Parameter access by name or by hash ends in FindParameter, while Play only
 * leaves a request. A controller set from inside a hook is held back until the update is over.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "engine/anim/detail/AnimatorGraph.h"
#include "engine/core/Engine.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using ParameterType = AnimatorController::ParameterType;
using Kind = detail::AnimatorTarget::Kind;

/// Every animator ever made this engine lifetime, and the warnings already given.
struct AnimatorRegistry {
    // Creation order. Plain ids, not Refs: a clone remaps every Ref copied while it is made,
    // and this list grows (and copies) exactly then.
    std::vector<InstanceId> live;
    // Keyed by animator and text, so each animator gives a warning once; the event names below are
    // shared, so one missing receiver is reported once for all animators.
    std::set<std::pair<InstanceId, std::string>> warned;
    std::set<std::string> eventsWithoutReceiver;
};

AnimatorRegistry& Registry() {
    static AnimatorRegistry registry;
    return registry;
}

// Only the address matters: it is the key that identifies this system to EnsureSystem.
const int SystemKey = 0;

}  // namespace

Animator::Animator() {
    EnsureRegistered(*this);
}

Animator::Animator(AnimatorController* controller) : controller_(controller) {
    EnsureRegistered(*this);
    Bind();
}

// The base copy and CopyAuthored bring over the settings; Bind then makes a separate graph and
// fresh behaviour instances, so the copy shares no running state with its source.
Animator::Animator(const Animator& other) : Behaviour(other) {
    CopyAuthored(*this, other);
    EnsureRegistered(*this);
    Bind();
}

Animator::~Animator() = default;

// 32-bit FNV-1a: xor in a byte, then multiply, with unsigned wraparound. The unsigned char cast
// keeps bytes above 127 from being sign-extended. The result is reinterpreted as int and may be
// negative: "a" gives 3826002220, returned as -468965076.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char ch : name) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::EnsureRegistered(Animator& animator) {
    detail::EnsureSystem(&SystemKey, detail::Phase::Animators, &Animator::AdvanceAll,
                         &Animator::ResetAll);
    Registry().live.push_back(animator.instanceId());
}

void Animator::AdvanceAll() {
    std::vector<InstanceId>& live = Registry().live;
    // Destroyed animators are dropped here, at the start of a pass, since nothing removes an id on
    // destruction.
    std::erase_if(live, [](InstanceId id) { return detail::LookupLive(id) == nullptr; });
    // Hooks may create animators: walk a copy.
    const std::vector<InstanceId> animators = live;
    for (const InstanceId id : animators) {
        // Looked up again for each id because an earlier animator's hook may have destroyed this
        // one. The cast relies on the list holding only animator ids. Animators created during the
        // walk are not in the copy and wait for the next pass.
        auto* animator = static_cast<Animator*>(detail::LookupLive(id));
        if (animator != nullptr && animator->running_) {
            animator->Advance();
        }
    }
}

void Animator::ResetAll() {
    // Clears the warning sets along with the ids, so every warning can be given again afterwards.
    Registry() = AnimatorRegistry{};
}

std::string Animator::Label() const {
    return "Animator on '" + gameObject().name() + "'";
}

// Controller and lifecycle

void Animator::SetController(AnimatorController* controller) {
    if (hookDepth_ > 0) {
        // Behaviour instances are running right now; swap them once the update is over.
        pendingController_ = Ref<AnimatorController>(controller);
        return;
    }
    // Setting the same controller again leaves playback alone, but without a graph it still binds.
    // Passing null clears the graph through Bind.
    if (controller_.get() == controller && graph_ != nullptr) {
        return;
    }
    controller_ = controller;
    Bind();
    Restart();
}

// Rebuilds everything derived from the controller. With no controller the graph stays null and the
// lists empty, a state the parameter, Play and info methods check for before indexing.
void Animator::Bind() {
    graph_.reset();
    stateBehaviours_.clear();
    machineBehaviours_.clear();
    values_.clear();
    AnimatorController* controller = controller_.get();
    if (controller == nullptr) {
        return;
    }
    graph_ = std::make_unique<detail::AnimatorGraph>(controller->graph());
    const auto instantiate = [this](const std::vector<AnimatorController::BehaviourFactory>& list) {
        BehaviourList made;
        for (const auto& factory : list) {
            // A factory that returns null or throws a standard exception is skipped, so one bad
            // behaviour doesn't cost the state its others.
            try {
                if (std::unique_ptr<StateMachineBehaviour> behaviour = factory()) {
                    made.push_back(std::move(behaviour));
                }
            } catch (const std::exception& error) {
                Log::Exception(error, "state behaviour factory of " + controller_->name());
            }
        }
        return made;
    };
    // One list is pushed per state, even an empty one, so a state's index in the graph is also its
    // index here; the same holds for machines and for parameter values.
    for (const detail::AnimatorStateData& state : graph_->states) {
        stateBehaviours_.push_back(instantiate(state.behaviours));
    }
    for (const detail::AnimatorMachineData& machine : graph_->machines) {
        machineBehaviours_.push_back(instantiate(machine.behaviours));
    }
    for (const detail::AnimatorParameterData& parameter : graph_->parameters) {
        values_.push_back(parameter.defaultValue);
    }
}

// Parameters go back to their defaults here, so values written while the animator was disabled are
// lost on enable, as is a Play request not yet carried out.
void Animator::Restart() {
    ++epoch_;
    values_.clear();
    if (graph_ != nullptr) {
        for (const detail::AnimatorParameterData& parameter : graph_->parameters) {
            values_.push_back(parameter.defaultValue);
        }
    }
    current_ = {};
    next_ = {};
    transition_ = -1;
    transitionElapsed_ = 0.0;
    pendingPlay_.reset();
    // No state is entered yet; until this flag is cleared, GetCurrentAnimatorStateInfo answers
    // with a preview of the default state.
    needsStart_ = true;
}

void Animator::OnEnable() {
    running_ = true;
    Restart();
}

void Animator::OnDisable() {
    // No exit hooks: the next enable starts over from the default state.
    running_ = false;
    ++epoch_;
}

// Parameters

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    // The insertion succeeds only the first time this animator uses the key, which is what limits
    // the warning to one.
    if (Registry().warned.emplace(instanceId(), key).second) {
        Log::Warning(text);
    }
}

// Returns the parameter's index in values_, or -1 after a warning. The label serves only the
// message and its key, so a parameter missing both by name and by hash warns once for each
// spelling.
int Animator::FindParameter(int id, std::string_view label, Access access) const {
    if (graph_ == nullptr) {
        WarnOnce("no controller", Label() + " has no controller; parameters do nothing");
        return -1;
    }
    const auto it = graph_->parameterByHash.find(id);
    if (it == graph_->parameterByHash.end()) {
        WarnOnce("parameter " + std::string(label),
                 Label() + ": no parameter '" + std::string(label) + "'");
        return -1;
    }
    const ParameterType type = graph_->parameters[it->second].type;
    // Bool access also accepts triggers, so GetBool can tell whether a trigger is set; the other
    // kinds must match exactly.
    const bool fits = (access == Access::Bool &&
                       (type == ParameterType::Bool || type == ParameterType::Trigger)) ||
                      (access == Access::Int && type == ParameterType::Int) ||
                      (access == Access::Float && type == ParameterType::Float) ||
                      (access == Access::Trigger && type == ParameterType::Trigger);
    if (!fits) {
        WarnOnce("type " + std::string(label),
                 Label() + ": parameter '" + std::string(label) + "' has another type");
        return -1;
    }
    return it->second;
}

// All parameter types share one array of doubles, which holds any 32-bit int or float exactly. A
// failed lookup writes nothing, and Read answers 0, hence false for a bool.
void Animator::Write(int id, std::string_view label, Access access, double value) {
    const int index = FindParameter(id, label, access);
    if (index >= 0) {
        values_[index] = value;
    }
}

double Animator::Read(int id, std::string_view label, Access access) const {
    const int index = FindParameter(id, label, access);
    return index >= 0 ? values_[index] : 0.0;
}

namespace {
std::string HashLabel(int id) {
    return "#" + std::to_string(id);
}
}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
    Write(StringToHash(name), name, Access::Bool, value ? 1.0 : 0.0);
}
void Animator::SetBool(int id, bool value) {
    Write(id, HashLabel(id), Access::Bool, value ? 1.0 : 0.0);
}
bool Animator::GetBool(std::string_view name) const {
    return Read(StringToHash(name), name, Access::Bool) != 0.0;
}
bool Animator::GetBool(int id) const {
    return Read(id, HashLabel(id), Access::Bool) != 0.0;
}

void Animator::SetInteger(std::string_view name, int value) {
    Write(StringToHash(name), name, Access::Int, value);
}
void Animator::SetInteger(int id, int value) {
    Write(id, HashLabel(id), Access::Int, value);
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Read(StringToHash(name), name, Access::Int));
}
int Animator::GetInteger(int id) const {
    return static_cast<int>(Read(id, HashLabel(id), Access::Int));
}

void Animator::SetFloat(std::string_view name, float value) {
    Write(StringToHash(name), name, Access::Float, value);
}
void Animator::SetFloat(int id, float value) {
    Write(id, HashLabel(id), Access::Float, value);
}
float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(Read(StringToHash(name), name, Access::Float));
}
float Animator::GetFloat(int id) const {
    return static_cast<float>(Read(id, HashLabel(id), Access::Float));
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is stored as 1, so setting it twice before it is cleared is the same as setting it
    // once.
    Write(StringToHash(name), name, Access::Trigger, 1.0);
}
void Animator::SetTrigger(int id) {
    Write(id, HashLabel(id), Access::Trigger, 1.0);
}
void Animator::ResetTrigger(std::string_view name) {
    Write(StringToHash(name), name, Access::Trigger, 0.0);
}
void Animator::ResetTrigger(int id) {
    Write(id, HashLabel(id), Access::Trigger, 0.0);
}

// Playback control

void Animator::SetSpeed(float speed) {
    // Written as a negated comparison so that NaN fails as well; infinity needs the second test.
    // Zero is accepted.
    VENDEL_FAIL_COND(!(speed >= 0.0f) || !std::isfinite(speed),
                     Label() + ": speed " + std::to_string(speed) + " refused");
    speed_ = speed;
}

void Animator::Play(int stateNameHash, float normalizedTime) {
    if (!running_ || graph_ == nullptr) {
        WarnOnce("play inactive", Label() + " is not playing; Play ignored");
        return;
    }
    const int state = graph_->FindState(stateNameHash);
    if (state < 0) {
        WarnOnce("play " + std::to_string(stateNameHash),
                 Label() + ": Play of unknown state " + HashLabel(stateNameHash));
        return;
    }
    // Only the latest request is kept: a second Play replaces the first, while one naming an
    // unknown state returns earlier and leaves the pending request as it was.
    pendingPlay_ = PendingPlay{state, normalizedTime};
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    Play(StringToHash(stateName), normalizedTime);
}

bool Animator::HasState(int stateNameHash) const {
    return graph_ != nullptr && graph_->FindState(stateNameHash) >= 0;
}

AnimatorStateInfo Animator::InfoOf(const Playing& slot) const {
    AnimatorStateInfo info;
    if (graph_ == nullptr || slot.state < 0) {
        return info;
    }
    const detail::AnimatorStateData& state = graph_->states[slot.state];
    info.shortNameHash = state.shortNameHash;
    info.fullPathHash = state.fullPathHash;
    info.normalizedTime = static_cast<float>(slot.normalizedTime);
    // Playing time at the state's own speed, without the animator's: a 2-second clip at speed -0.5
    // gives 4 seconds, and speed 0 never finishes.
    info.length = state.speed == 0.0f ? std::numeric_limits<float>::infinity()
                                      : state.clipLength / std::fabs(state.speed);
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    if (graph_ == nullptr || !needsStart_) {
        return InfoOf(current_);
    }
    // Not started yet: follow the defaults down from the root, without hooks or entry picks.
    Playing preview;
    detail::AnimatorTarget target{Kind::Machine, 0};
    // Nested machines are followed until a state turns up. The hop limit ends the walk if the
    // defaults form a loop, and the preview then stays without a state.
    for (int hop = 0; hop < detail::AnimatorMaxHops && target.kind == Kind::Machine; ++hop) {
        target = graph_->machines[target.index].defaultTarget;
    }
    if (target.kind == Kind::State) {
        preview.state = target.index;
    }
    return InfoOf(preview);
}

// Returns false only when a receiver's hook ended this run, telling the caller to stop; an event
// nobody receives still returns true. Other animators and inactive or destroyed behaviours are
// passed over.
bool Animator::SendEvent(const std::string& name) {
    bool received = false;
    for (Component* component : gameObject().components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (behaviour == nullptr || dynamic_cast<Animator*>(behaviour) != nullptr ||
            behaviour->IsDestroyed() || !behaviour->isActiveAndEnabled()) {
            continue;
        }
        received = true;
        detail::InvokeHook(*behaviour, "OnAnimationEvent",
                           [&] { behaviour->OnAnimationEvent(name); });
        // Checked after every hook, since the receiver may have disabled or destroyed this
        // animator, and the remaining components must not be visited then.
        if (!StillRunning()) {
            return false;
        }
    }
    if (!received && Registry().eventsWithoutReceiver.insert(name).second) {
        Log::Warning(Label() + ": animation event '" + name + "' has no receiver");
    }
    return true;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
    // Outside a transition the next slot means nothing, so an empty info is returned.
    return transition_ >= 0 ? InfoOf(next_) : AnimatorStateInfo{};
}

}  // namespace engine
