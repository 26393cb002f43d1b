#pragma once

#include <ostream>
#include <utility>

namespace engine {

/// A value that must never reach a log line, an error text or a file; it prints as "***".
template <class T>
class Secret {
public:
    Secret() = default;
    explicit Secret(T value) : value_(std::move(value)) {}

    // The one place the value leaves: hand it straight to the API that needs it.
    const T& reveal() const { return value_; }

    bool empty() const requires requires(const T& v) { v.empty(); }
    { return value_.empty(); }

    friend bool operator==(const Secret& a, const Secret& b) { return a.value_ == b.value_; }

    friend std::ostream& operator<<(std::ostream& out, const Secret&) { return out << Masked; }

    static constexpr const char* Masked = "***";

private:
    T value_{};
};

}  // namespace engine
