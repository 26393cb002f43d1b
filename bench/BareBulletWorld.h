#pragma once

#include <memory>

/// The bodies of the engine's main physics world, copied into a plain Bullet world of their own:
/// the same shapes (shared with the engine's world, which must outlive the copy), masses, poses,
/// velocities, materials and sleep settings, stepped by Bullet alone with none of the engine's
/// work around a step. What the engine adds to Bullet is measured against it.
class BareBulletWorld {
public:
    BareBulletWorld();
    ~BareBulletWorld();
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;

    // One Bullet step of exactly dt, as the engine takes them.
    void Step(float dt);
    int objects() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
