#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/RaycastHit.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;

/// The physics settings shared by every world, and queries on the main world.
class Physics {
public:
    Physics() = delete;

    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = ~0;
    // Every layer but the ignore-raycast one.
    static constexpr int DefaultMask = ~(1 << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // World
    // Applies to every physics world from its next step; (0, -9.81, 0) by default.
    static Vector3 gravity();
    static void SetGravity(Vector3 value);
    // Off: fixed steps still run, but step no physics world; call Simulate by hand.
    static bool autoSimulation();
    static void SetAutoSimulation(bool value);
    // Layer pairs that neither touch nor trigger; queries still see both. Every pair is on at
    // first.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static PhysicsScene defaultScene();

    // Queries. They see colliders where their objects are now, skip bodies that do not detect
    // collisions, and never hit a collider the ray starts in.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             int mask = DefaultMask,
                                             Triggers triggers = Triggers::Collide);
    // The nearest hits first, as many as fit; returns how many were written.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int mask = DefaultMask,
                               Triggers triggers = Triggers::Collide);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int mask = DefaultMask,
                                              Triggers triggers = Triggers::Collide);
    // Colliders touching the sphere, in the order they were created, as many as fit.
    static int OverlapSphereNonAlloc(Vector3 centre, float radius, std::span<Collider*> results,
                                     int mask = DefaultMask, Triggers triggers = Triggers::Collide);
    static std::vector<Collider*> OverlapSphere(Vector3 centre, float radius,
                                                int mask = DefaultMask,
                                                Triggers triggers = Triggers::Collide);
    static int OverlapBoxNonAlloc(Vector3 centre, Vector3 halfExtents, std::span<Collider*> results,
                                  Quaternion orientation = Quaternion::identity(),
                                  int mask = DefaultMask, Triggers triggers = Triggers::Collide);
    static std::vector<Collider*> OverlapBox(Vector3 centre, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity(),
                                             int mask = DefaultMask,
                                             Triggers triggers = Triggers::Collide);
};

}  // namespace engine
