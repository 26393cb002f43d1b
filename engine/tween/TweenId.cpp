/*
 * Reads the object held by an id; for other kinds the id is 0.
 */
#include "engine/tween/TweenId.h"

namespace engine {

InstanceId TweenId::objectId() const {
    const ObjectKey* key = std::get_if<ObjectKey>(&value_);
    return key != nullptr ? key->id : 0;
}

Ref<Object> TweenId::object() const {
    return Ref<Object>(detail::LookupLive(objectId()));
}

}  // namespace engine
