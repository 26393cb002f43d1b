#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// The live object with this instance id, as a T; null for an id never used, an object already
// destroyed (also before its teardown at the end of the frame) or one of another type.
template <class T>
requires std::is_base_of_v<Object, T> T* ObjectById(InstanceId id) {
    return dynamic_cast<T*>(detail::LookupLive(id));
}

}  // namespace engine
