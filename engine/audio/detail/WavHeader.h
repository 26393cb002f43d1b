#pragma once

#include <cstdint>
#include <ios>
#include <string>

#include "engine/audio/AudioSamples.h"
#include "engine/core/Result.h"

namespace engine::detail {

/// What a RIFF/WAVE header says about its sound.
struct WavHeader {
    int format = 0;  // 1 is integer PCM
    int channels = 0;
    int sampleRate = 0;
    std::uint32_t byteRate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
    std::streamoff dataOffset = 0;

    float length() const { return static_cast<float>(static_cast<double>(dataBytes) / byteRate); }
};

// Reads the chunks up to "data"; the samples themselves are not read.
Result<WavHeader> ReadWavHeader(const std::string& file);

// The samples of an 8- or 16-bit PCM file, mono or stereo.
Result<AudioSamples> ReadWavSamples(const std::string& file, const WavHeader& header);

}  // namespace engine::detail
