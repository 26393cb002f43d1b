/*
 * Hands out the main physics world's own Bullet world by reference.
 */
#include "engine/physics/BulletWorld.h"

#include "engine/physics/detail/PhysicsState.h"

namespace engine {

btDiscreteDynamicsWorld& MainBulletWorld() {
    return detail::MainWorld().dynamics();
}

}  // namespace engine
