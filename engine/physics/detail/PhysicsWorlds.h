#pragma once

// The world registry as scenes see it: ids only, no Bullet.

#include <cstdint>

namespace engine::detail {

std::uint64_t CreateLocalWorld();
// Takes every record out of the world first; they find their new world at the next sync.
void ReleaseWorld(std::uint64_t id);
bool WorldExists(std::uint64_t id);

}  // namespace engine::detail
