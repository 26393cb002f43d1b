/*
 * Keeps one process-wide table from path to length in seconds, which the clip loader consults when
 * it finds no file.
 */
#include "engine/audio/AudioClipRegistry.h"

#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace engine::AudioClipRegistry {
namespace {

// Built on first use, so a registration made during static initialisation already finds a
// constructed map.
std::map<std::string, float>& Lengths() {
    static std::map<std::string, float> lengths;
    return lengths;
}

}  // namespace

void Register(const std::string& path, float lengthSeconds) {
    // The negated comparison also refuses NaN, and isfinite refuses infinity; zero is accepted.
    if (!(lengthSeconds >= 0.0f) || !std::isfinite(lengthSeconds)) {
        Log::Error("AudioClipRegistry: '" + path + "' refused, length " +
                   std::to_string(lengthSeconds));
        return;
    }
    // Registering a path again replaces its length.
    Lengths()[path] = lengthSeconds;
}

bool Has(const std::string& path) {
    return Lengths().contains(path);
}

std::optional<float> Find(const std::string& path) {
    const auto it = Lengths().find(path);
    if (it == Lengths().end()) {
        return std::nullopt;
    }
    return it->second;
}

void Clear() {
    Lengths().clear();
}

}  // namespace engine::AudioClipRegistry
