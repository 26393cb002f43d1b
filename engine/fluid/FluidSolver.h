#pragma once

#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/AuthoredFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class FluidEmitter;

enum class FluidBackend { Native, Compute };

/// The constraint groups a solver is configured by. This solver works the collision, friction
/// and density groups; the others are accepted and have no effect on liquid.
enum class FluidConstraint {
    Collision,
    Friction,
    Density,
    Distance,
    Bending,
    ParticleCollision,
    ParticleFriction,
    Skin,
    Volume,
    ShapeMatching,
    Tether,
    Pin,
    Stitch,
    StretchShear,
    BendTwist,
    Chain,
};

/// Sequential applies each correction at once; Parallel gathers a pass's corrections and
/// applies their average, scaled by the over-relaxation factor.
enum class FluidConstraintOrder { Sequential, Parallel };

/// How one constraint group is worked in each step.
struct FluidConstraintParameters {
    bool enabled = true;
    FluidConstraintOrder order = FluidConstraintOrder::Parallel;
    int iterations = 1;  // passes per step; 0 works the group not at all
    float overRelaxation = 1.0f;
};

/// One particle touching (or within one particle radius of) a fluid collider after a step.
struct FluidContact {
    int particle = -1;       // solver index; see FluidSolver::ParticleToActor
    int colliderIndex = -1;  // see FluidColliderWorld::Owner
    float distance = 0.0f;   // particle surface to collider surface, negative when inside
};

/// What a solver reports after each step.
struct FluidCollisionEvent {
    std::vector<FluidContact> contacts;  // by particle, then by collider index
};

/// A solver particle's owner and its index in the owner's pool.
struct FluidParticleInActor {
    FluidEmitter* actor = nullptr;
    int indexInActor = -1;
};

/// A small deterministic liquid solver: gravity and damping, pair repulsion that keeps
/// particles about two radii apart, and collision with the shapes of fluid colliders. It steps
/// when a FluidUpdater lists it, once per fixed step.
///
/// Particles live in the solver's own space (its position and rotation, without scale), so the
/// liquid travels with the solver's object; gravity stays in world space. Parameters take
/// effect when pushed (and when the solver is enabled). Solver indices run through the actors'
/// pools in the order the actors were added.
class FluidSolver : public Behaviour {
public:
    static constexpr int ConstraintCount = 16;

    /// Everything PushParameters hands to the simulation.
    struct Parameters {
        Vector3 gravity{0.0f, -7.0f, 0.0f};
        // Share of velocity lost per second, 0..1; 1 freezes the liquid where it is.
        float damping = 0.0f;
        float maxAnisotropy = 3.0f;  // for drawing only
        std::array<FluidConstraintParameters, ConstraintCount> constraints{};
    };

    FluidSolver();
    // A copy takes the parameters, with no actors.
    FluidSolver(const FluidSolver& other);
    ~FluidSolver() override;

    // Parameters, as authored; PushParameters hands them to the simulation.
    FluidBackend backend() const { return backend_; }
    void SetBackend(FluidBackend value) { backend_ = value; }
    Vector3 gravity() const { return authored_.gravity; }
    void SetGravity(Vector3 value) { authored_.gravity = value; }
    float damping() const { return authored_.damping; }
    void SetDamping(float value);  // outside 0..1 is refused with an error
    float maxAnisotropy() const { return authored_.maxAnisotropy; }
    void SetMaxAnisotropy(float value);  // below 1 is refused with an error
    const std::array<FluidConstraintParameters, ConstraintCount>& constraints() const {
        return authored_.constraints;
    }
    const FluidConstraintParameters& constraintParameters(FluidConstraint group) const;
    // Negative iterations or a non-positive factor are refused with an error.
    void SetConstraintParameters(FluidConstraint group, const FluidConstraintParameters& value);
    void PushParameters();
    const Parameters& pushedParameters() const { return pushed_; }

    // Actors. False when the emitter is already here; one in another solver moves over and
    // loses its particles.
    bool AddActor(FluidEmitter& emitter);
    bool RemoveActor(FluidEmitter& emitter);
    // Live actors, in the order they were added.
    std::vector<FluidEmitter*> actors() const;
    // {nullptr, -1} for an index outside every live actor's pool.
    FluidParticleInActor ParticleToActor(int index) const;
    // Living particles over every actor.
    int particleCount() const;

    // Raised after every step, contacts or not; kills inside a handler apply at once.
    Event<FluidSolver&, const FluidCollisionEvent&> onCollision;

    // One step of `dt` scaled seconds; FluidUpdater calls this inside each fixed step.
    void Step(float dt);

    // Between world space and the solver's own space.
    Vector3 ToSolverPoint(Vector3 world) const;
    Vector3 ToSolverVector(Vector3 world) const;
    Vector3 ToWorldPoint(Vector3 solverPoint) const;
    Vector3 ToWorldVector(Vector3 solverVector) const;

    void OnEnable() override;

private:
    void PruneActors();
    void RebuildIndexMap();

    // Authored
    FluidBackend backend_ = FluidBackend::Native;
    Parameters authored_;
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<FluidSolver>(&FluidSolver::backend_, &FluidSolver::authored_);
    }
    // Run-time state
    Parameters pushed_;
    std::vector<Ref<FluidEmitter>> actors_;
    // Each actor's share of the solver indices (its pool size) as of the last change or step.
    std::vector<std::pair<Ref<FluidEmitter>, int>> indexMap_;
};

}  // namespace engine
