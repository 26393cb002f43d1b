#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Result.h"

namespace engine::detail {

/// What a RIFF/WAVE header says about its sound.
struct WavHeader {
    int channels = 0;
    int sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint32_t dataBytes = 0;

    float length() const { return static_cast<float>(static_cast<double>(dataBytes) / byteRate); }
};

// Reads the chunks up to "data"; the samples themselves are not read.
Result<WavHeader> ReadWavHeader(const std::string& file);

}  // namespace engine::detail
