/*
 * Parses, generates, prints and hashes 128-bit GUIDs. Parse and ToString share one text layout, so
 * text printed by ToString parses back to the same bytes. NewGuid draws two 64-bit words from a
 * single file-local generator, which seeds itself from the random device on its first draw, then
 * overwrites the version and variant bits.
 */
#include "engine/core/Guid.h"

#include <random>

namespace engine {

namespace {

// 32 hex digits plus 4 hyphens.
constexpr std::size_t TextLength = 36;

bool IsHyphenPosition(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

// Gives -1 for a character that is not a hex digit, which Parse takes as malformed text.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// xoshiro256** seeded once from std::random_device: GUIDs must not consume or depend on the
/// game's seeded Random, whose sequences tests pin.
class GuidGenerator {
public:
    std::uint64_t Next() {
        if (!seeded_) {
            Seed();
        }
        // The result comes from the state before it advances, and t keeps the old state_[1], which
        // the XORs below overwrite.
        const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = RotateLeft(state_[3], 45);
        return result;
    }

private:
    // k must stay within 1 to 63, since a shift by 64 is undefined; the callers pass 7 and 45.
    static std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    // xoshiro never leaves an all-zero state, so the words must be filled before the first draw.
    void Seed() {
        std::random_device device;
        std::uint64_t mix = 0;
        for (std::uint64_t& word : state_) {
            mix += (static_cast<std::uint64_t>(device()) << 32) ^ device();
            // splitmix64 step, so a weak device still gives a well-spread, non-zero state.
            std::uint64_t z = (mix += 0x9e3779b97f4a7c15ULL);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
        seeded_ = true;
    }

    std::array<std::uint64_t, 4> state_{};
    bool seeded_ = false;
};

// Constant-initialised and seeded on first use, so nothing runs during static initialisation.
constinit GuidGenerator generator;

}  // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != TextLength) {
        return std::nullopt;
    }
    Guid result;
    std::size_t byte = 0;
    // The hyphens split the digits into groups of even length, so a pair never straddles one and
    // text[i + 1] stays in range; the last pair sits at 34 and 35.
    for (std::size_t i = 0; i < TextLength;) {
        if (IsHyphenPosition(i)) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            ++i;
            continue;
        }
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        result.bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return result;
}

Guid Guid::NewGuid() {
    Guid result;
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t bits = generator.Next();
        for (std::size_t i = 0; i < 8; ++i) {
            result.bytes[half * 8 + i] = static_cast<std::uint8_t>(bits >> (i * 8));
        }
    }
    // Only the top bits change: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes 0xBF,
    // which leaves 122 random bits.
    result.bytes[6] = static_cast<std::uint8_t>((result.bytes[6] & 0x0F) | 0x40);  // version 4
    result.bytes[8] = static_cast<std::uint8_t>((result.bytes[8] & 0x3F) | 0x80);  // RFC variant
    return result;
}

std::string Guid::ToString() const {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(TextLength);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // At two digits per byte, these hyphens land at text positions 8, 13, 18 and 23, where
        // Parse expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(Digits[bytes[i] >> 4]);
        text.push_back(Digits[bytes[i] & 0x0F]);
    }
    return text;
}

// A GUID from NewGuid is never empty, because its version bits are set.
bool Guid::isEmpty() const {
    return *this == Empty;
}

}  // namespace engine

std::size_t std::hash<engine::Guid>::operator()(const engine::Guid& guid) const noexcept {
    // FNV-1a over the bytes.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint8_t byte : guid.bytes) {
        hash = (hash ^ byte) * 0x100000001b3ULL;
    }
    return static_cast<std::size_t>(hash);
}
