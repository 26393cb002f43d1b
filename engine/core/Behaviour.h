#pragma once

#include <string>
#include <tuple>

#include "engine/core/AuthoredFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;
struct ComponentAccess;

/// A component with an enabled flag and the engine's lifecycle and event hooks.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Lifecycle, in the engine's order.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics, after each physics step.
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Other engine notices.
    virtual void OnParticleSystemStopped() {}
    virtual void OnAnimationEvent(const std::string& /*name*/) {}
    virtual void OnRectTransformDimensionsChange() {}

    // Routines: the first step runs inside StartRoutine. They end when this behaviour is
    // destroyed or its object leaves the active hierarchy, not when it is disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);  // a handle of another host is a usage error
    void StopAllRoutines();

    bool hasAwoken() const { return awoken_; }
    bool hasStarted() const { return started_; }

private:
    friend struct ComponentAccess;

    // Authored
    bool enabled_ = true;
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() { return Authored<Behaviour>(&Behaviour::enabled_); }
    // Run-time lifecycle state; a clone starts afresh.
    bool awoken_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
