#pragma once

namespace engine {
class Rigidbody;
}

/// Operations on physics bodies that catchers use to drop what a body carried.
namespace PlexaTools::Extensions::RigidbodyExtensions {

// Sleep and wake: the forces gathered in this step are dropped.
void ResetAllForces(engine::Rigidbody& body);
// The same, with the linear and angular velocity zeroed in between.
void ResetAllForcesAndMovement(engine::Rigidbody& body);

}  // namespace PlexaTools::Extensions::RigidbodyExtensions
