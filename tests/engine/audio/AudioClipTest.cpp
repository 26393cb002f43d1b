/*
 * Builds WAV files byte by byte, writes them into a temporary content folder and checks what
 * Resources::Load makes of them. A clip's length may come from a registered value, from the WAV
 * header or from decoded samples, and the tests pin down which one applies and what gets logged.
 * The fixture points the application at a folder of its own, so a test must write or register its
 * content before it loads it. LogCapture objects are created after the writing and before the
 * load, so they hold the lines of that load.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioClipRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Appends the low byte first, as RIFF fields are little-endian whatever the host is: 16 becomes 10
// 00 00 00 in hex.
void PutU32(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

void PutU16(std::string& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<char>(value & 0xffu));
    bytes.push_back(static_cast<char>(value >> 8));
}

struct WavSpec {
    std::uint32_t byteRate = 8000;  // also the sample rate: one byte per frame
    // Goes into the data chunk's size field independently of actualData, so that a header can
    // claim more bytes than follow it.
    std::uint32_t declaredData = 4000;
    std::uint32_t actualData = 4000;
    bool extraChunkFirst = true;  // an odd-sized chunk before the format, padded to even
    bool formatFirst = true;
};

std::string Wav(const WavSpec& header) {
    std::string format = "fmt ";
    PutU32(format, 16);
    PutU16(format, 1);  // PCM
    PutU16(format, 1);  // mono
    // The sample rate and then the byte rate; they are equal because a mono 8-bit frame is one
    // byte.
    PutU32(format, header.byteRate);
    PutU32(format, header.byteRate);
    PutU16(format, 1);
    PutU16(format, 8);
    std::string data = "data";
    PutU32(data, header.declaredData);
    // 8-bit WAV samples are unsigned, so 0x80 is the midpoint and decodes to 0.0.
    data.append(header.actualData, '\x80');

    std::string body = "WAVE";
    if (header.extraChunkFirst) {
        body += "LIST";
        // The size field says 3 although four bytes follow: RIFF pads odd chunks to an even length
        // without counting the pad. A reader that skips just 3 bytes would look for the next chunk
        // one byte early.
        PutU32(body, 3);
        body += std::string("abc") + '\0';
    }
    body += header.formatFirst ? format + data : data + format;
    std::string file = "RIFF";
    // The RIFF size counts what follows this field, including "WAVE", but not the 8 bytes of tag
    // and size.
    PutU32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

/// Content in a fresh temporary folder per test.
class AudioClipTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string pattern = (fs::temp_directory_path() / "vendel-clips-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer, and the pattern is
        // the real folder name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        content_ = pattern;
        fs::create_directories(content_ / "sounds");
        // The content path outlives the engine: put it back afterwards.
        previousContent_ = Application::contentPath();
        Application::SetContentPath(content_.string());
    }
    void TearDown() override {
        AudioClipRegistry::Clear();
        EngineFixture::TearDown();
        Application::SetContentPath(previousContent_);
        // With an error_code, remove_all reports a failed deletion through it instead of throwing
        // out of the teardown.
        std::error_code ignored;
        fs::remove_all(content_, ignored);
    }

    // Makes any parent folders first and writes in binary mode so that no byte is translated. The
    // stream closes on return, so a load may follow at once.
    void Write(const std::string& relative, const std::string& bytes) {
        fs::create_directories((content_ / relative).parent_path());
        std::ofstream out(content_ / relative, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path content_;
    std::string previousContent_;
};

// No file is written here, so the length can only come from the registration. The name is the last
// part of the path, and a second load returns the same object.
TEST_F(AudioClipTest, RegisteredLengthIsLoadedAndCached) {
    AudioClipRegistry::Register("sfx/coin", 0.4f);
    AudioClip* coin = Resources::Load<AudioClip>("sfx/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "coin");
    EXPECT_EQ(coin->length(), 0.4f);
    EXPECT_EQ(Resources::Load<AudioClip>("sfx/coin"), coin);
}

TEST_F(AudioClipTest, WavHeaderGivesTheLength) {
    struct Case {
        const char* name;
        WavSpec header;
        float length;
    };
    // The length is data bytes over byte rate: 4000 / 8000 is 0.5 and 4000 / 16000 is 0.25. In the
    // last case the declared size is far larger than the file, so the 4000 bytes really present
    // must count.
    const Case cases[] = {
        {"plain", {.extraChunkFirst = false}, 0.5f},
        {"padded chunk first", {}, 0.5f},
        {"faster rate", {.byteRate = 16000}, 0.25f},
        {"size left open by a streamed writer", {.declaredData = 0xffffffffu}, 0.5f},
    };
    int index = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Loaded clips are cached by path, so each case needs a path of its own to have its file
        // read.
        const std::string path = "sounds/clip" + std::to_string(index++);
        Write(path + ".wav", Wav(k.header));
        LogCapture log;
        AudioClip* clip = Resources::Load<AudioClip>(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->length(), k.length);
        EXPECT_EQ(clip->name(), "clip" + std::to_string(index - 1));
        EXPECT_TRUE(log.lines().empty());
    }
    // A path that already carries the extension is found as well.
    EXPECT_NE(Resources::Load<AudioClip>("sounds/clip0.wav"), nullptr);
}

TEST_F(AudioClipTest, MalformedWavLogsOneErrorAndLoadsNothing) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* logged;
    };
    // The last case cuts the file just before its data chunk: 12 bytes of RIFF header, 12 of
    // padded LIST chunk (8 + 3 + 1) and 24 of format chunk (8 + 16).
    const Case cases[] = {
        {"not riff", "hello, this is text", "not a RIFF/WAVE"},
        {"zero byte rate", Wav({.byteRate = 0}), "byte rate of 0"},
        {"data before format", Wav({.formatFirst = false}), "data before its format"},
        {"no data", Wav({}).substr(0, 12 + 12 + 24), "no data chunk"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // One path serves all cases, since a failed load is not remembered and the next one reads
        // the new bytes.
        Write("sounds/bad.wav", k.bytes);
        LogCapture log;
        EXPECT_EQ(Resources::Load<AudioClip>("sounds/bad"), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(log.CountContaining(LogLevel::Error, k.logged), 1u);
    }
}

// A 16-bit file of the given channels and sample values.
std::string Wav16(std::uint16_t channels, const std::vector<std::int16_t>& values,
                  std::uint16_t bits = 16) {
    std::string format = "fmt ";
    PutU32(format, 16);
    PutU16(format, 1);
    PutU16(format, channels);
    // At 1000 frames a second, one frame lasts a millisecond.
    PutU32(format, 1000);
    PutU32(format, 1000u * channels * bits / 8);
    PutU16(format, static_cast<std::uint16_t>(channels * bits / 8));
    PutU16(format, bits);
    std::string data = "data";
    // Each value takes two bytes whatever bits says, so a header claiming 24 bits still has a data
    // size that matches the bytes present.
    PutU32(data, static_cast<std::uint32_t>(values.size() * 2));
    for (const std::int16_t value : values) {
        PutU16(data, static_cast<std::uint16_t>(value));
    }
    std::string body = "WAVE" + format + data;
    std::string file = "RIFF";
    PutU32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

TEST_F(AudioClipTest, PcmSamplesAreDecodedAndGiveTheLength) {
    struct Case {
        const char* name;
        std::string bytes;
        int channels;
        std::vector<float> samples;
    };
    // 16-bit values are divided by 32768, so 16384 gives 0.5 and -32768 gives exactly -1, while
    // 32767 stays just below 1. Three stereo values make one whole frame and half of another,
    // which is dropped.
    const Case cases[] = {
        {"mono 16-bit",
         Wav16(1, {0, 16384, -32768, 32767}),
         1,
         {0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}},
        {"stereo 16-bit", Wav16(2, {16384, -16384, 0, 8192}), 2, {0.5f, -0.5f, 0.0f, 0.25f}},
        {"a torn last frame is dropped", Wav16(2, {16384, -16384, 100}), 2, {0.5f, -0.5f}},
        {"8-bit", Wav({.byteRate = 1000, .declaredData = 2, .actualData = 2}), 1, {0.0f, 0.0f}},
    };
    int index = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string path = "sfx/pcm" + std::to_string(index++);
        // The file lies under sounds/ but is loaded without that folder in its path.
        Write("sounds/" + path + ".wav", k.bytes);
        LogCapture log;
        AudioClip* clip = Resources::Load<AudioClip>(path);
        ASSERT_NE(clip, nullptr);
        ASSERT_NE(clip->samples(), nullptr);
        EXPECT_EQ(clip->samples()->channels, k.channels);
        EXPECT_EQ(clip->samples()->data, k.samples);
        // Samples over channels gives frames: four stereo values are 2 frames, or 0.002 seconds.
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(k.samples.size() / k.channels) / 1000);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(AudioClipTest, UndecodableSamplesPlaySilentlyForTheHeadersLength) {
    // 24-bit samples: the header is sound, the encoding is not one this game plays.
    std::string bytes = Wav16(1, {0, 0, 0}, 24);
    Write("sounds/sfx/wide.wav", bytes);
    LogCapture log;
    AudioClip* clip = Resources::Load<AudioClip>("sfx/wide");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), nullptr);
    // Three 16-bit values are 6 bytes, and the header's byte rate is 1000 * 24 / 8 = 3000.
    EXPECT_FLOAT_EQ(clip->length(), 6.0f / 3000.0f);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "plays silently"), 1u);
}

// Four samples at 1000 a second last 0.004 seconds, far from the registered 9, so the result shows
// which source was used.
TEST_F(AudioClipTest, FileWinsOverTheDeclaredLength) {
    AudioClipRegistry::Register("sfx/both", 9.0f);
    Write("sounds/sfx/both.wav", Wav16(1, {1, 2, 3, 4}));
    AudioClip* clip = Resources::Load<AudioClip>("sfx/both");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.004f);
    EXPECT_NE(clip->samples(), nullptr);
}

// A miss must not be cached: the same path finds the file once it has been written.
TEST_F(AudioClipTest, MissingClipIsNullSilentlyAndLookedUpAgain) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/late"), nullptr);
    EXPECT_TRUE(log.lines().empty());
    Write("sounds/late.wav", Wav({}));
    EXPECT_NE(Resources::Load<AudioClip>("sounds/late"), nullptr);
}

}  // namespace
}  // namespace engine
