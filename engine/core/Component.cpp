/*
 * Numbers components in creation order and forwards owner-dependent calls to the game object.
 * These go through gameObject(), so on an unattached component they throw UsageError instead of
 * dereferencing null.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/UsageError.h"

namespace engine {
namespace {
// Starts at 1 and never repeats within a run; copies draw a fresh number too.
std::uint64_t NextCreationIndex() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

Component::Component() : creationIndex_(NextCreationIndex()) {}

// A copy belongs to no object until the clone attaches it.
Component::Component(const Component& other)
    : Object(other),
      cloner_(other.cloner_),
      kind_(other.kind_),
      executionOrder_(other.executionOrder_),
      creationIndex_(NextCreationIndex()) {}

Component::~Component() = default;

void Component::NotAttached() {
    throw UsageError("Component: not attached to an object");
}

Transform& Component::transform() const { return gameObject().transform(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

}  // namespace engine
