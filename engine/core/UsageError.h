#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A broken precondition in calling code: a programming error, never outside input.
class UsageError : public std::logic_error {
public:
    explicit UsageError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace engine
