#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/AuthoredFields.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {
struct AnimatorGraph;
struct AnimatorTarget;
}  // namespace detail

enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Plays a controller's state machines on its object: parameters, transitions, state behaviours
/// and animation events, advanced once a frame after tweens.
///
/// The first update enters the root machine through its entry. Leaving the root through Exit
/// enters it again; leaving a sub-machine takes the parent's first transition out of that machine
/// whose conditions hold, else the parent's entry. During a timed transition both states update
/// and fire their events. Animation events go to `OnAnimationEvent` of every other active
/// behaviour on the object; the warning for a missing receiver comes only when there is no such
/// behaviour, once per name.
class Animator : public Behaviour {
public:
    Animator();
    explicit Animator(AnimatorController* controller);
    // A copy takes the authored fields and starts its own playback and behaviour instances.
    Animator(const Animator& other);
    ~Animator() override;

    // FNV-1a 32 over the UTF-8 bytes; stable across runs and builds.
    static int StringToHash(std::string_view name);

    // Controller
    AnimatorController* controller() const { return controller_.get(); }
    // A new controller makes new behaviour instances and restarts playback.
    void SetController(AnimatorController* controller);

    // Parameters; an unknown name or a type that does not match warns once per animator.
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // Playback
    float speed() const { return speed_; }
    void SetSpeed(float speed);  // a negative or NaN speed is refused
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // Takes effect at the next animator update: the playing states exit, this one enters.
    void Play(int stateNameHash, float normalizedTime = 0.0f);
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    bool HasState(int stateNameHash) const;
    // Before the first update, the state the defaults lead to, at time 0.
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // The destination while in a transition, else an empty info.
    AnimatorStateInfo GetNextAnimatorStateInfo() const;
    bool IsInTransition() const { return transition_ >= 0; }

    // This animator's own instance of the first state behaviour that is a T.
    template <class T>
    T* GetBehaviour() const;
    template <class T>
    std::vector<T*> GetBehaviours() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        int state = -1;
        double normalizedTime = 0.0;
        bool updated = false;  // the first update after entering has run
    };
    struct PendingPlay {
        int state = -1;
        float normalizedTime = 0.0f;
    };
    using BehaviourList = std::vector<std::unique_ptr<StateMachineBehaviour>>;

    static void AdvanceAll();
    static void ResetAll();
    static void EnsureRegistered(Animator& animator);

    // Binding and reset
    void Bind();
    void Restart();
    std::string Label() const;
    enum class Access { Bool, Int, Float, Trigger };
    // The parameter's index when it exists and fits the access, else -1 after a warning.
    int FindParameter(int id, std::string_view label, Access access) const;
    void Write(int id, std::string_view label, Access access, double value);
    double Read(int id, std::string_view label, Access access) const;
    void WarnOnce(const std::string& key, const std::string& text) const;

    // Playback steps; each returns false when a hook stopped this animator's update.
    void Advance();
    bool StepStates(double delta);
    bool EnterRoot();
    bool ApplyPlay(const PendingPlay& play);
    bool CheckTransitions();
    bool Fire(int transition);
    bool Resolve(detail::AnimatorTarget target, int& state);
    bool EnterMachine(int machine, bool runHook, detail::AnimatorTarget& next);
    bool LeaveMachine(int machine, detail::AnimatorTarget& next);
    bool ConditionsHold(int transition) const;
    void ConsumeTriggers(int transition);
    bool Enter(Playing& slot, int state, double normalizedTime);
    bool Exit(Playing& slot);
    bool UpdateState(Playing& slot, double delta);
    bool FireEvents(Playing& slot, double from, double to, bool includeFrom);
    bool SendEvent(const std::string& name);

    // Hook delivery
    AnimatorStateInfo InfoOf(const Playing& slot) const;
    template <class Call>
    bool ForStateBehaviours(int state, const char* hook, Call&& call);
    template <class Call>
    bool ForMachineBehaviours(int machine, const char* hook, Call&& call);
    template <class Call>
    bool ForBehaviours(BehaviourList& list, const char* hook, Call& call);
    bool StillRunning() const;

    // Authored fields
    Ref<AnimatorController> controller_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<Animator>(&Animator::controller_, &Animator::speed_,
                                  &Animator::updateMode_);
    }

    // Run-time state; a copy starts afresh.
    std::unique_ptr<detail::AnimatorGraph> graph_;
    std::vector<BehaviourList> stateBehaviours_;
    std::vector<BehaviourList> machineBehaviours_;
    std::vector<double> values_;
    Playing current_;
    Playing next_;
    int transition_ = -1;
    double transitionElapsed_ = 0.0;
    std::optional<PendingPlay> pendingPlay_;
    std::optional<Ref<AnimatorController>> pendingController_;  // set from inside a hook
    std::uint64_t epoch_ = 0;      // bumped by enable, disable and rebinding
    std::uint64_t stepEpoch_ = 0;  // the epoch the running update began in
    int hookDepth_ = 0;
    bool running_ = false;  // between OnEnable and OnDisable
    bool needsStart_ = true;
};

template <class T>
T* Animator::GetBehaviour() const {
    const std::vector<T*> all = GetBehaviours<T>();
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> result;
    for (const auto* lists : {&stateBehaviours_, &machineBehaviours_}) {
        for (const BehaviourList& list : *lists) {
            for (const auto& behaviour : list) {
                if (auto* typed = dynamic_cast<T*>(behaviour.get())) {
                    result.push_back(typed);
                }
            }
        }
    }
    return result;
}

}  // namespace engine
