/*
 * Keeps the global id table in step with object lifetimes. Each constructor registers the new
 * object under the next id, and the destructor clears that slot, so lookups by id stop finding it.
 */
#include "engine/core/Object.h"

#include <utility>

namespace engine {

namespace detail {
// Constant-initialised, so it is there before any object and outlives every other static.
constinit ObjectTable g_objects;
}  // namespace detail

namespace {

using detail::ObjectTable;

InstanceId Register(Object* object) {
    ObjectTable& table = detail::g_objects;
    // Ids start at 1, so id 0 never resolves. Id 300 lands in page 1, slot 44.
    const InstanceId id = table.nextId++;
    const std::size_t index = static_cast<std::size_t>(id >> ObjectTable::PageBits);
    if (index >= table.pages.size()) {
        table.pages.resize(index + 1);
    }
    std::unique_ptr<ObjectTable::Page>& page = table.pages[index];
    if (page == nullptr) {
        page = std::make_unique<ObjectTable::Page>();
    }
    page->slots[id & ObjectTable::SlotMask] = object;
    ++page->live;
    return id;
}

void Unregister(InstanceId id) {
    ObjectTable& table = detail::g_objects;
    const InstanceId index = id >> ObjectTable::PageBits;
    std::unique_ptr<ObjectTable::Page>& page = table.pages[static_cast<std::size_t>(index)];
    page->slots[id & ObjectTable::SlotMask] = nullptr;
    // A page with ids still to come is kept even when empty, as Register would soon need it again.
    // Page 0 can go once nextId reaches 256.
    const bool allHandedOut = (index + 1) << ObjectTable::PageBits <= table.nextId;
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

}  // namespace engine
