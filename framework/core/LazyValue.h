#pragma once

#include "engine/core/UsageError.h"

#include <functional>
#include <utility>

namespace PlexaTools {

/// A value made by its factory on first read and remade on demand; copied by value.
template <class T>
class LazyValue {
public:
    LazyValue() = default;

    static LazyValue Create(std::function<T()> factory) {
        LazyValue lazy;
        lazy._instanceFactory = std::move(factory);
        return lazy;
    }

    const T& Value() {
        InitializeIfRequired();
        return _value;
    }
    // Marks the value present without running the factory.
    void SetValue(T value) {
        _value = std::move(value);
        _hasValue = true;
    }

    void InitializeIfRequired() {
        if (!_hasValue) {
            ForceUpdateValue();
        }
    }

    // Runs the factory on every call.
    void ForceUpdateValue() {
        if (!_instanceFactory) {
            throw engine::UsageError("LazyValue: no factory to make the value");
        }
        _value = _instanceFactory();
        _hasValue = true;
    }

    bool HasValue() const { return _hasValue; }

private:
    bool _hasValue = false;
    T _value{};
    std::function<T()> _instanceFactory;
};

}  // namespace PlexaTools
