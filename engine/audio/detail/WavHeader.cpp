/*
 * Reads a WAV file in two steps. ReadWavHeader walks the chunks up to the sample data and returns
 * the format with the data's offset and size; ReadWavSamples opens the file again, reads those
 * bytes and converts them to floats. The first accepts formats that the second refuses, so a
 * header alone does not mean that the samples can be decoded. Failure texts lack a subject, which
 * the caller has to supply.
 */
#include "engine/audio/detail/WavHeader.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <string_view>

namespace engine::detail {
namespace {

// Little-endian whatever the host's order: bytes 44 AC 00 00 give 0x44 + 0xAC00 = 44100. Going
// through unsigned char stops bytes above 127 from turning negative.
std::uint32_t U32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
           std::uint32_t{b[3]} << 24;
}

std::uint16_t U16(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

}  // namespace

Result<WavHeader> ReadWavHeader(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return Failure{"cannot be opened"};
    }
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
        std::string_view(riff.data() + 8, 4) != "WAVE") {
        return Failure{"is not a RIFF/WAVE file"};
    }
    WavHeader header;
    bool haveFormat = false;
    std::array<char, 8> chunk{};
    while (in.read(chunk.data(), chunk.size())) {
        const std::string_view id(chunk.data(), 4);
        const std::uint32_t size = U32(chunk.data() + 4);
        if (id == "fmt ") {
            std::array<char, 16> format{};
            // The size is tested first, as reading 16 bytes of a shorter chunk would run into the
            // next one.
            if (size < format.size() || !in.read(format.data(), format.size())) {
                return Failure{"has a short format chunk"};
            }
            header.format = U16(format.data());
            header.channels = U16(format.data() + 2);
            header.sampleRate = static_cast<int>(U32(format.data() + 4));
            header.byteRate = U32(format.data() + 8);
            header.bitsPerSample = U16(format.data() + 14);
            haveFormat = true;
            // Skips the rest of the chunk and the pad byte after an odd size: 18 leaves 2 bytes,
            // 19 leaves 3 + 1.
            in.seekg(static_cast<std::streamoff>(size - format.size() + (size & 1u)),
                     std::ios::cur);
        } else if (id == "data") {
            if (!haveFormat) {
                return Failure{"has its data before its format"};
            }
            if (header.byteRate == 0) {
                return Failure{"has a byte rate of 0"};
            }
            // The stream stands just behind the chunk's 8-byte head: at 44 with a 16-byte format
            // chunk and nothing else before.
            header.dataOffset = in.tellg();
            // Streamed writers leave the size open; what the file holds is what plays.
            const std::streamoff available = fileSize - in.tellg();
            header.dataBytes = static_cast<std::uint32_t>(
                std::min<std::streamoff>(static_cast<std::streamoff>(size), available));
            return header;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    return Failure{"has no data chunk"};
}

Result<AudioSamples> ReadWavSamples(const std::string& file, const WavHeader& header) {
    if (header.format != 1 || (header.bitsPerSample != 8 && header.bitsPerSample != 16)) {
        return Failure{"is not 8- or 16-bit PCM"};
    }
    if (header.channels != 1 && header.channels != 2) {
        return Failure{"has " + std::to_string(header.channels) + " channels (1 or 2 play)"};
    }
    // A rate too large for int has turned negative in the header and is refused here too.
    if (header.sampleRate <= 0) {
        return Failure{"has no sample rate"};
    }
    std::ifstream in(file, std::ios::binary);
    in.seekg(header.dataOffset);
    std::vector<char> bytes(header.dataBytes);
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return Failure{"cannot be read"};
    }
    const std::size_t width = header.bitsPerSample / 8;
    // Whole frames only: a torn last frame is dropped.
    const std::size_t frameBytes = width * static_cast<std::size_t>(header.channels);
    // 10 bytes of 16-bit stereo hold 2 whole frames of 4 bytes, so 4 samples.
    const std::size_t count = bytes.size() / frameBytes * static_cast<std::size_t>(header.channels);
    AudioSamples samples{header.channels, header.sampleRate, std::vector<float>(count)};
    for (std::size_t i = 0; i < count; ++i) {
        const char* at = bytes.data() + i * width;
        // 8-bit samples are unsigned around 128, 16-bit ones signed: 0 and -32768 both become -1,
        // while the largest values stay just under 1.
        samples.data[i] =
            width == 1 ? (static_cast<float>(static_cast<unsigned char>(*at)) - 128.0f) / 128.0f
                       : static_cast<float>(static_cast<std::int16_t>(U16(at))) / 32768.0f;
    }
    return samples;
}

}  // namespace engine::detail
