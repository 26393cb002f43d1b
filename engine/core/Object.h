#pragma once

#include <cstdint>
#include <string>

namespace engine {

using InstanceId = std::uint64_t;

struct ComponentAccess;

/// Base of everything a `Ref` can point at: a name, a never-reused id and a destroyed flag.
class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object with the same name (cloning relies on this).
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    InstanceId instanceId() const { return id_; }

    // True from the moment `Destroy` is called, long before the memory goes.
    bool IsDestroyed() const { return destroyed_; }

private:
    friend struct ComponentAccess;

    std::string name_;
    InstanceId id_ = 0;
    bool destroyed_ = false;
};

namespace detail {
// The live object with this id, or nullptr when it never existed, was freed or is marked
// destroyed.
Object* LookupLive(InstanceId id);
// Same, but also answers for objects marked destroyed and not yet freed.
Object* LookupAny(InstanceId id);
}  // namespace detail

}  // namespace engine
