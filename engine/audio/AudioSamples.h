#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// A decoded sound: interleaved floats in [-1, 1], one or two channels.
struct AudioSamples {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<float> data;

    std::size_t frames() const {
        return channels > 0 ? data.size() / static_cast<std::size_t>(channels) : 0;
    }
    // Seconds at pitch 1.
    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
    }
};

}  // namespace engine
