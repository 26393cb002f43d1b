/*
 * Builds the error line for a guard that fired and logs it; a message, if given, follows after a
 * space.
 */
#include "engine/core/ErrorMacros.h"

#include "engine/core/Log.h"

namespace engine::detail {

void FailCond(const char* function, const char* condition, std::string_view message) {
    std::string text = std::string(function) + ": condition \"" + condition + "\" is true.";
    if (!message.empty()) {
        text += " ";
        text += message;
    }
    Log::Error(text);
}

}  // namespace engine::detail
