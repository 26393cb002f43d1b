#pragma once

class btDiscreteDynamicsWorld;

namespace engine {

/// The main scene's Bullet world as the engine steps it, for tools that measure the engine
/// against Bullet alone on the same bodies. Game code never needs it.
btDiscreteDynamicsWorld& MainBulletWorld();

}  // namespace engine
