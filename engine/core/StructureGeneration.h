#pragma once

#include <cstdint>

namespace engine {

// A number that moves on whenever an object or component is made, marked destroyed or freed, an
// object changes parent, sibling place or scene, or a scene comes or goes. A list of found
// components stays complete and in find order while it holds the same number; whether each is
// active and enabled is still to be asked, since activation does not move it.
std::uint64_t StructureGeneration();

namespace detail {
extern std::uint64_t g_structureGeneration;
inline void StructureChanged() {
    ++g_structureGeneration;
}
}  // namespace detail

}  // namespace engine
