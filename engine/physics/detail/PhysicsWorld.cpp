#include "engine/physics/detail/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace engine::detail {
namespace {

/// Our pair rules in place of Bullet's group masks.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        return a != nullptr && b != nullptr && ObjectsMayTouch(*a, *b);
    }
};

/// A dynamics world that lets us see the contacts before they are solved.
class FilteredWorld : public btDiscreteDynamicsWorld {
public:
    FilteredWorld(PhysicsWorld& owner, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                  btConstraintSolver* solver, btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), owner_(owner) {}

    void performDiscreteCollisionDetection() override {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        PrepareManifolds(owner_);
    }

    // One solver group over the awake bodies, with contacts and joints in our fixed order: the
    // island split would reorder them by island, which follows the world's history.
    void solveConstraints(btContactSolverInfo& info) override {
        getSimulationIslandManager()->buildIslands(getDispatcher(), this);
        bodies_.resize(0);
        manifolds_.resize(0);
        constraints_.resize(0);
        for (int i = 0; i < getNumCollisionObjects(); ++i) {
            btCollisionObject* object = getCollisionObjectArray()[i];
            if (Awake(*object)) {
                bodies_.push_back(object);
            }
        }
        btDispatcher* dispatcher = getDispatcher();
        for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
            btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
            const btCollisionObject* a = manifold->getBody0();
            const btCollisionObject* b = manifold->getBody1();
            if (manifold->getNumContacts() > 0 && dispatcher->needsResponse(a, b) &&
                (Awake(*a) || Awake(*b))) {
                manifolds_.push_back(manifold);
            }
        }
        for (int i = 0; i < m_constraints.size(); ++i) {
            btTypedConstraint* constraint = m_constraints[i];
            if (constraint->isEnabled() &&
                (Awake(constraint->getRigidBodyA()) || Awake(constraint->getRigidBodyB()))) {
                constraints_.push_back(constraint);
            }
        }
        m_constraintSolver->prepareSolve(bodies_.size(), manifolds_.size());
        m_constraintSolver->solveGroup(bodies_.size() > 0 ? &bodies_[0] : nullptr, bodies_.size(),
                                       manifolds_.size() > 0 ? &manifolds_[0] : nullptr,
                                       manifolds_.size(),
                                       constraints_.size() > 0 ? &constraints_[0] : nullptr,
                                       constraints_.size(), info, getDebugDrawer(), dispatcher);
        m_constraintSolver->allSolved(info, getDebugDrawer());
    }

private:
    static bool Awake(const btCollisionObject& object) {
        return !object.isStaticOrKinematicObject() && object.isActive();
    }

    PhysicsWorld& owner_;
    btAlignedObjectArray<btCollisionObject*> bodies_;
    btAlignedObjectArray<btPersistentManifold*> manifolds_;
    btAlignedObjectArray<btTypedConstraint*> constraints_;
};

}  // namespace

PhysicsWorld::PhysicsWorld(std::uint64_t id)
    : id_(id),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<FilteredWorld>(*this, dispatcher_.get(), broadphase_.get(),
                                             solver_.get(), configuration_.get())) {
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Our solver pass gathers its own contacts; the island manager only decides who sleeps.
    world_->getSimulationIslandManager()->setSplitIslands(false);
    world_->setGravity(btVector3(0, 0, 0));  // each body gets its own every step
}

PhysicsWorld::~PhysicsWorld() {
    // Everything in the world belongs to the records, which took it out before this.
    world_.reset();
}

}  // namespace engine::detail
