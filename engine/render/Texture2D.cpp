/*
 * Makes textures that carry only a size and a name. The loader maps a resource path to a PNG under
 * the content folder, reads the first 24 bytes for its dimensions and never decodes pixels. The
 * shared white texture is created on first request and then found again through a reference that
 * does not keep a stale pointer usable.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

namespace engine {

namespace {

// Asset-store textures read null after shutdown, so the next request makes a new one.
Ref<Texture2D> white;

struct PngSize {
    int width = 0;
    int height = 0;
};

// Each byte is widened to 32 bits unsigned before shifting, since a plain int could overflow at
// the top byte. Bytes 00 00 01 00 give 256.
std::uint32_t ReadBigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// The signature, then the IHDR chunk, which PNG requires to come first.
std::optional<PngSize> ReadPngSize(const std::filesystem::path& file) {
    constexpr std::array<unsigned char, 8> Signature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // Offsets follow the PNG layout: 8 signature bytes, 4 of chunk length, the chunk type at 12,
    // width at 16, height at 20. A file that is too short or failed to open is caught by the byte
    // count.
    if (in.gcount() != static_cast<std::streamsize>(header.size()) ||
        !std::equal(Signature.begin(), Signature.end(), header.begin()) ||
        std::string(header.begin() + 12, header.begin() + 16) != "IHDR") {
        return std::nullopt;
    }
    const std::uint32_t width = ReadBigEndian(header.data() + 16);
    const std::uint32_t height = ReadBigEndian(header.data() + 20);
    // PNG caps both at 2^31 - 1; zero is invalid.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) {
        return std::nullopt;
    }
    // The cast to int cannot overflow, because the limit above is the largest 32-bit int.
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

// "ui/icon" gives "icon". Without a slash, npos + 1 wraps to 0 and the whole path is kept.
std::string Leaf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::string name)
    : Texture(std::move(name), width, height) {}

Texture2D& Texture2D::whiteTexture() {
    if (Texture2D* existing = white.get()) {
        return *existing;
    }
    Texture2D& made = Assets::Create<Texture2D>(4, 4, "white");
    white = made;
    return made;
}

std::unique_ptr<Texture2D> ResourceLoader<Texture2D>::Load(const std::string& path) {
    const std::filesystem::path file = Resources::ContentFile("textures/" + path + ".png");
    // With the error_code overload a filesystem error counts as a missing file instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return nullptr;
    }
    const std::optional<PngSize> size = ReadPngSize(file);
    if (!size) {
        Log::Error("Texture2D: '" + file.string() + "' is not a readable PNG");
        return nullptr;
    }
    return std::make_unique<Texture2D>(size->width, size->height, Leaf(path));
}

}  // namespace engine
