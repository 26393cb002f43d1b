/*
 * Checks sprites and textures, both built in code and loaded by path from a temporary content
 * directory. A texture load reads the image size from the PNG header, so the tests write bare
 * headers instead of full images. A sprite load for the same path goes through that texture and
 * covers all of it, and so fails whenever the texture does. Assets registered under a path are
 * found before any file is considered.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The eight signature bytes and an IHDR chunk start: all a size needs.
std::string PngHeader(unsigned width, unsigned height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The explicit length is needed because the bytes include zeros, which would end a plain C
    // string at once.
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (const unsigned value : {width, height}) {
        // PNG stores numbers with the highest byte first, so 300 is written as 00 00 01 2c.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((value >> shift) & 0xffu);
        }
    }
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

class SpriteTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time out of each other's
        // files.
        content = fs::temp_directory_path() /
                  ("vendel-render-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // A directory left by an earlier run with the same process id could hold files that this
        // test expects to be missing.
        fs::remove_all(content);
        fs::create_directories(content / "textures" / "ui");
        Application::SetContentPath(content.string());
    }
    void TearDown() override {
        // The engine goes down first, while the content directory still exists.
        EngineFixture::TearDown();
        fs::remove_all(content);
    }

    // Binary mode keeps newline bytes in the header as they are on every platform. The target
    // directory must already exist, since opening a file does not create it.
    void Write(const std::string& relative, const std::string& bytes) {
        std::ofstream out(content / relative, std::ios::binary);
        out << bytes;
    }

    fs::path content;
};

TEST_F(SpriteTest, RectPivotAndUvAreData) {
    Texture2D& atlas = Assets::Create<Texture2D>(256, 128);
    const Sprite& sprite =
        Sprite::Create(&atlas, {64.0f, 32.0f, 64.0f, 32.0f}, {0.5f, 0.0f}, 32.0f);
    EXPECT_EQ(sprite.texture(), &atlas);
    // The pivot is given as a fraction of the rect but read back in pixels: 0.5 * 64 = 32 and 0 *
    // 32 = 0.
    EXPECT_EQ(sprite.pivot(), (Vector2{32.0f, 0.0f}));
    // The corners are divided by the atlas size: 64 / 256 and 32 / 128 give 0.25, 128 / 256 and 64
    // / 128 give 0.5.
    EXPECT_EQ(sprite.outerUV(), (Vector4{0.25f, 0.25f, 0.5f, 0.5f}));
    // 64x32 pixels at 32 per unit, standing on its pivot.
    EXPECT_EQ(sprite.bounds(), Bounds::FromCenterSize({0.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 0.0f}));
}

TEST_F(SpriteTest, WhiteTextureIsSharedAndMadeAgainAfterARestart) {
    Texture2D& white = Texture2D::whiteTexture();
    EXPECT_EQ(&Texture2D::whiteTexture(), &white);
    EXPECT_EQ(white.width(), 4);
    const Ref<Texture2D> before(white);
    Engine::Shutdown();
    Engine::Init();
    EXPECT_EQ(before.get(), nullptr);
    EXPECT_EQ(Texture2D::whiteTexture().height(), 4);
}

TEST_F(SpriteTest, TextureFileGivesItsSizeFromThePngHeader) {
    Write("textures/ui/Coin.png", PngHeader(300, 2000));
    Texture2D* texture = Resources::Load<Texture2D>("ui/Coin");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 300);
    EXPECT_EQ(texture->height(), 2000);
    EXPECT_EQ(texture->name(), "Coin");
    // A second load returns the texture already in memory, so callers share one object per path.
    EXPECT_EQ(Resources::Load<Texture2D>("ui/Coin"), texture);

    // A sprite of the same path is the whole texture, centred.
    Sprite* sprite = Resources::Load<Sprite>("ui/Coin");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect(), (Rect{0.0f, 0.0f, 300.0f, 2000.0f}));
    // The default pivot is the middle, half of 300 by 2000 in pixels.
    EXPECT_EQ(sprite->pivot(), (Vector2{150.0f, 1000.0f}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.0f);
}

TEST_F(SpriteTest, BadOrMissingTextureFilesGiveNull) {
    // Each file fails at a different check: a wrong signature, a header cut short and a width of
    // zero. The cut at 20 bytes falls right after the width, which fills bytes 16 to 19, so the
    // height is gone.
    Write("textures/ui/Broken.png", "GIF89a not a png at all, long enough to read");
    Write("textures/ui/Short.png", PngHeader(4, 4).substr(0, 20));
    Write("textures/ui/Empty.png", PngHeader(0, 4));
    struct Case {
        const char* path;
        std::size_t errors;
    };
    // A missing file is not an error and logs nothing, unlike a file that is there but unreadable.
    const Case cases[] = {{"ui/Broken", 1}, {"ui/Short", 1}, {"ui/Empty", 1}, {"ui/Missing", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_EQ(Resources::Load<Texture2D>(c.path), nullptr);
        EXPECT_EQ(Resources::Load<Sprite>(c.path), nullptr);
        // The sprite load asks for the texture once more, so a bad file logs twice.
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors * 2);
    }
}

TEST_F(SpriteTest, RegisteredAssetsComeBeforeFiles) {
    // The file and the registered sprite share one path, so the load has to choose between them.
    Write("textures/ui/Coin.png", PngHeader(300, 2000));
    Texture2D& atlas = Assets::Create<Texture2D>(64, 64);
    Sprite& registered = Resources::Register<Sprite>(
        "ui/Coin", std::make_unique<Sprite>(&atlas, Rect{0.0f, 0.0f, 16.0f, 16.0f}));
    EXPECT_EQ(Resources::Load<Sprite>("ui/Coin"), &registered);

    Material& material =
        Resources::Register<Material>("materials/Gold", std::make_unique<Material>(nullptr));
    EXPECT_EQ(Resources::Load<Material>("materials/Gold"), &material);
    // No material is registered under this name, so the load gives null.
    EXPECT_EQ(Resources::Load<Material>("materials/Silver"), nullptr);
}

}  // namespace
}  // namespace engine
