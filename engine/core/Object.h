#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// Ids are handed out in order and never reused, so an id indexes this table directly: no hashing
// on a Ref access, and a freed slot never answers for a newer object. The table comes in pages so
// that it stays about as small as the live objects: a page goes once all its ids are handed out
// and freed.
struct ObjectTable {
    static constexpr unsigned PageBits = 8;
    static constexpr InstanceId PageSize = InstanceId{1} << PageBits;
    static constexpr InstanceId SlotMask = PageSize - 1;

    struct Page {
        std::array<Object*, PageSize> slots{};
        InstanceId live = 0;
    };

    std::vector<std::unique_ptr<Page>> pages;  // pages[id >> PageBits]
    InstanceId nextId = 1;
};
extern ObjectTable g_objects;

// The object with this id, also when it is marked destroyed and not yet freed; nullptr when it
// never existed or was freed.
inline Object* LookupAny(InstanceId id) {
    const std::size_t index = static_cast<std::size_t>(id >> ObjectTable::PageBits);
    if (index >= g_objects.pages.size()) {
        return nullptr;
    }
    const ObjectTable::Page* page = g_objects.pages[index].get();
    return page != nullptr ? page->slots[id & ObjectTable::SlotMask] : nullptr;
}

// Same, but nullptr for an object marked destroyed.
inline Object* LookupLive(InstanceId id) {
    Object* object = LookupAny(id);
    return (object != nullptr && !object->IsDestroyed()) ? object : nullptr;
}

}  // namespace detail

}  // namespace engine
