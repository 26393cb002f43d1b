#include "engine/core/Object.h"

#include <unordered_map>
#include <utility>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<InstanceId, Object*> objects;
    InstanceId nextId = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

InstanceId Register(Object* object) {
    Registry& registry = TheRegistry();
    const InstanceId id = registry.nextId++;
    registry.objects.emplace(id, object);
    return id;
}

}  // namespace

Object::Object() : id_(Register(this)) {}

Object::Object(std::string name) : name_(std::move(name)), id_(Register(this)) {}

Object::Object(const Object& other) : name_(other.name_), id_(Register(this)) {}

Object::~Object() { TheRegistry().objects.erase(id_); }

namespace detail {

Object* LookupAny(InstanceId id) {
    if (id == 0) {
        return nullptr;
    }
    const auto& objects = TheRegistry().objects;
    const auto it = objects.find(id);
    return it == objects.end() ? nullptr : it->second;
}

Object* LookupLive(InstanceId id) {
    Object* object = LookupAny(id);
    return (object != nullptr && !object->IsDestroyed()) ? object : nullptr;
}

}  // namespace detail
}  // namespace engine
