/*
 * Keeps one process-wide list of component types in the order they were first noted, and turns
 * type ids into readable names.
 */
#include "engine/core/ComponentTypes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <utility>

namespace engine::ComponentTypes {
namespace {

struct Registry {
    std::unordered_set<std::type_index> noted;
    std::vector<Entry> entries;
};

// Filled as types are first attached; process-wide, as types are code.
Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

namespace detail {

void Note(std::type_index type, Entry entry) {
    // insert().second is true only for a type not seen before, so a repeated note leaves the first
    // entry untouched.
    if (Types().noted.insert(type).second) {
        Types().entries.push_back(std::move(entry));
    }
}

std::string TypeText(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled != nullptr ? std::string(demangled.get()) : type.name();
}

}  // namespace detail

std::vector<Entry> All() {
    return Types().entries;
}

}  // namespace engine::ComponentTypes
