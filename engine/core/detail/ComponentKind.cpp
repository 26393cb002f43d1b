#include "engine/core/detail/ComponentKind.h"

#include <map>
#include <memory>
#include <typeindex>

namespace engine::detail {
namespace {

// Kinds live as long as the program: components of any kind may still exist at shutdown.
std::map<std::type_index, std::unique_ptr<ComponentKind>>& Kinds() {
    static std::map<std::type_index, std::unique_ptr<ComponentKind>> kinds;
    return kinds;
}

}  // namespace

std::size_t NextQueriedType() {
    static std::size_t next = 0;
    return next++;
}

const ComponentKind& RegisterKind(const std::type_info& type, HookSet hooks, bool isBehaviour) {
    std::unique_ptr<ComponentKind>& kind = Kinds()[std::type_index(type)];
    if (kind == nullptr) {
        kind = std::make_unique<ComponentKind>(hooks, isBehaviour);
    }
    return *kind;
}

}  // namespace engine::detail
