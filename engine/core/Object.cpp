#include "engine/core/Object.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Ids are handed out in order and never reused, so an id indexes a table directly: no hashing on a
// Ref access, and a freed slot can never answer for a newer object. The table comes in pages so
// that it stays as small as the live objects: a page goes once all its ids are handed out and
// freed.
constexpr unsigned PageBits = 8;
constexpr InstanceId PageSize = InstanceId{1} << PageBits;
constexpr InstanceId SlotMask = PageSize - 1;

struct Page {
    std::array<Object*, PageSize> slots{};
    InstanceId live = 0;
};

struct Table {
    std::vector<std::unique_ptr<Page>> pages;  // pages[id >> PageBits]
    InstanceId nextId = 1;
};

Table& TheTable() {
    static Table table;
    return table;
}

InstanceId Register(Object* object) {
    Table& table = TheTable();
    const InstanceId id = table.nextId++;
    const std::size_t index = static_cast<std::size_t>(id >> PageBits);
    if (index >= table.pages.size()) {
        table.pages.resize(index + 1);
    }
    std::unique_ptr<Page>& page = table.pages[index];
    if (page == nullptr) {
        page = std::make_unique<Page>();
    }
    page->slots[id & SlotMask] = object;
    ++page->live;
    return id;
}

void Unregister(InstanceId id) {
    Table& table = TheTable();
    std::unique_ptr<Page>& page = table.pages[static_cast<std::size_t>(id >> PageBits)];
    page->slots[id & SlotMask] = nullptr;
    const bool allHandedOut = ((id >> PageBits) + 1) << PageBits <= table.nextId;
    if (--page->live == 0 && allHandedOut) {
        page.reset();
    }
}

}  // namespace

Object::Object() : id_(Register(this)) {}

Object::Object(std::string name) : name_(std::move(name)), id_(Register(this)) {}

Object::Object(const Object& other) : name_(other.name_), id_(Register(this)) {}

Object::~Object() {
    Unregister(id_);
}

namespace detail {

Object* LookupAny(InstanceId id) {
    const Table& table = TheTable();
    const std::size_t index = static_cast<std::size_t>(id >> PageBits);
    if (index >= table.pages.size()) {
        return nullptr;
    }
    const Page* page = table.pages[index].get();
    return page != nullptr ? page->slots[id & SlotMask] : nullptr;
}

Object* LookupLive(InstanceId id) {
    Object* object = LookupAny(id);
    return (object != nullptr && !object->IsDestroyed()) ? object : nullptr;
}

}  // namespace detail
}  // namespace engine
