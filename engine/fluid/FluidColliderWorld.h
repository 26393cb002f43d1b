#pragma once

namespace engine {

class FluidCollider;

/// Looks up the fluid collider behind a contact's collider index.
class FluidColliderWorld {
public:
    FluidColliderWorld() = delete;

    // The collider given this index, or nullptr when it is destroyed or the index was never
    // handed out. Indices stay with their collider for its whole life and are never reused.
    static FluidCollider* Owner(int index);
    // How many indices have been handed out this engine lifetime.
    static int indexCount();
};

}  // namespace engine
