/*
 * Carries either a value or a failure message out of an operation, with a void form that holds
 * only success or the message. Both constructors are implicit, so a function can return a T or a
 * Failure directly, and the caller tests ok() before it reads value().
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/UsageError.h"

namespace engine {

/// Why an operation on outside input failed.
struct Failure {
    std::string message;
};

/// A value or the reason there is none; reading the wrong side is a programming error.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    const T& value() const& {
        // The failure text goes into the exception, so an unchecked read still tells why the
        // operation failed.
        if (!value_) {
            throw UsageError("Result: no value (" + failure_.message + ")");
        }
        return *value_;
    }
    T& value() & {
        if (!value_) {
            throw UsageError("Result: no value (" + failure_.message + ")");
        }
        return *value_;
    }
    // Here *this is an lvalue, so the call picks the checked & overload. The returned reference
    // points into this Result and must not outlive it.
    T&& value() && { return std::move(value()); }
    const std::string& error() const { return failure_.message; }

private:
    std::optional<T> value_;
    Failure failure_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    // With no value to pass in, default construction is what means success.
    Result() = default;
    Result(Failure failure) : failed_(true), failure_(std::move(failure)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return failure_.message; }

private:
    bool failed_ = false;
    Failure failure_;
};

}  // namespace engine
