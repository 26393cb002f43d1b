/*
 * Settles the list of dropdown texts once, at construction, by taking over a given vector or by
 * looking a method up by name in a table and calling it.
 */
#include "libs/components/inspector/DropdownListAttribute.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <utility>

namespace Tovik::Inspector {

DropdownListAttribute::DropdownListAttribute(std::vector<std::string> strings)
    : Strings(std::move(strings)) {}

DropdownListAttribute::DropdownListAttribute(std::string_view typeName,
                                             std::span<const TextsMethod> methods,
                                             std::string_view methodName) {
    for (const TextsMethod& entry : methods) {
        // An entry with a null pointer is passed over, so a later one of the same name can still
        // match.
        if (entry.name == methodName && entry.method != nullptr) {
            Strings = entry.method();
            return;
        }
    }
    engine::Log::Error(
        engine::Format("Dropdown List: Can't find method {0} in {1}", methodName, typeName));
}

}  // namespace Tovik::Inspector
