#pragma once

#include <memory>
#include <string>

#include "engine/services/Impact.h"

#include "engine/core/Object.h"

namespace engine {

template <class T>
struct ResourceLoader;

/// An authored haptic pattern: the pattern text handed to the device, and the preset played where
/// patterns are not supported.
class WaveForm : public Object {
public:
    WaveForm(std::string name, std::string patternText, Impact fallback);

    const std::string& patternText() const { return patternText_; }
    Impact fallback() const { return fallback_; }

private:
    std::string patternText_;
    Impact fallback_;
};

/// Wave forms load from `haptics/<path>.json` under the content folder:
/// `{"pattern": text or JSON object, "fallback": impact name or number (Light when left out)}`.
/// A missing file is a quiet miss; a malformed one logs one error naming the asset.
template <>
struct ResourceLoader<WaveForm> {
    static std::unique_ptr<WaveForm> Load(const std::string& path);
};

}  // namespace engine
