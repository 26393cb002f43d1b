/*
 * Holds the single counter that StructureChanged advances and StructureGeneration reads.
 */
#include "engine/core/StructureGeneration.h"

namespace engine {

namespace detail {
// Initialized at compile time, so constructors of static objects can already advance it.
constinit std::uint64_t g_structureGeneration = 1;
}  // namespace detail

std::uint64_t StructureGeneration() {
    return detail::g_structureGeneration;
}

}  // namespace engine
