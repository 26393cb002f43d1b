/*
 * Drops a body's gathered forces, and in one variant its velocities, through a sleep and wake pair
 * that leaves the body awake.
 */
#include "framework/ui/RigidbodyExtensions.h"

#include "engine/physics/Rigidbody.h"

namespace PlexaTools::Extensions::RigidbodyExtensions {

void ResetAllForces(engine::Rigidbody& body) {
    body.Sleep();
    body.WakeUp();
}

void ResetAllForcesAndMovement(engine::Rigidbody& body) {
    body.Sleep();
    body.SetVelocity(engine::Vector3::zero());
    body.SetAngularVelocity(engine::Vector3::zero());
    body.WakeUp();
}

}  // namespace PlexaTools::Extensions::RigidbodyExtensions
