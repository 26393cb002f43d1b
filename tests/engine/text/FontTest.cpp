/*
 * Checks how a Font measures glyphs and packs them into its atlas texture. A test makes or loads a
 * font, requests characters at a size and style, then reads metrics and uvs back through
 * GetCharacterInfo, which finds a glyph only after such a request. When a request changes the
 * atlas, the static textureRebuilt notice goes out and glyphs already placed may get new uvs, so
 * callers must read them again. Most expectations are plain arithmetic on the three numbers given
 * to CreateFixedMetric: font size, line height and advance.
 */
#include "engine/text/Font.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

class FontTest : public test::EngineFixture {
protected:
    // Records the font of every rebuild notice.
    void WatchRebuilds() {
        // The notice is shared by all fonts, so the font is stored to tell which one was rebuilt.
        // The callback captures this and writes to rebuilt, so it must not fire after the fixture
        // is gone.
        Font::textureRebuilt().Subscribe([this](Font& font) { rebuilt.push_back(&font); });
    }

    // Size 0 asks for the font's own size. A missing glyph fails the test without stopping it, and
    // the caller then gets a default CharacterInfo, so further failures on its fields may only be
    // echoes of this one.
    static CharacterInfo InfoOf(const Font& font, char32_t ch, int size = 0) {
        CharacterInfo info;
        EXPECT_TRUE(font.GetCharacterInfo(ch, info, size)) << "no glyph " << static_cast<int>(ch);
        return info;
    }

    // Stays empty unless the test calls WatchRebuilds first.
    std::vector<Font*> rebuilt;
};

TEST_F(FontTest, FixedMetricsScaleWithTheRequestedSize) {
    Font& font = Font::CreateFixedMetric(24, 28, 12);
    EXPECT_EQ(font.fontSize(), 24);
    EXPECT_EQ(font.lineHeight(), 28);
    // The ascent of 22 and the 6 pixels below the baseline in the table together make the line
    // height of 28.
    EXPECT_EQ(font.ascent(), 22);

    struct Case {
        const char* name;
        int size;
        int effectiveSize;
        int advance;
        int minY;
        int maxY;
    };
    // Expected values are the size 24 metrics times size / 24, rounded to whole pixels. At size 10
    // the advance is 12 * 10 / 24 = 5, the top 22 * 10 / 24 = 9.17 gives 9, and the bottom -6 * 10
    // / 24 = -2.5 gives -3, so the half goes down, not toward zero.
    const Case cases[] = {
        {"size 0 is the font's own", 0, 24, 12, -6, 22},
        {"own size", 24, 24, 12, -6, 22},
        {"double", 48, 48, 24, -12, 44},
        {"half", 12, 12, 6, -3, 11},
        {"rounded", 10, 10, 5, -3, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        font.RequestCharactersInTexture("W", c.size);
        const CharacterInfo info = InfoOf(font, U'W', c.size);
        EXPECT_EQ(info.index, U'W');
        // The info reports the size actually used, so a request for size 0 comes back as 24 and
        // not as 0.
        EXPECT_EQ(info.size, c.effectiveSize);
        EXPECT_EQ(info.advance, c.advance);
        EXPECT_EQ(info.minX, 0);
        EXPECT_EQ(info.maxX, c.advance);
        EXPECT_EQ(info.minY, c.minY);
        EXPECT_EQ(info.maxY, c.maxY);
    }
}

TEST_F(FontTest, BuiltinFontLoadsByNameWithKnownMetrics) {
    Font* runtime = Resources::Load<Font>("LegacyRuntime");
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->fontSize(), 24);
    EXPECT_EQ(runtime->lineHeight(), 28);
    runtime->RequestCharactersInTexture("a");
    EXPECT_EQ(InfoOf(*runtime, U'a').advance, 12);

    // Loading the same name twice gives the same Font object, so glyphs requested through one
    // pointer are there for the other.
    EXPECT_EQ(Resources::Load<Font>("LegacyRuntime"), runtime);
    Font* fallback = Resources::Load<Font>("Default");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->lineHeight(), 28);
    EXPECT_EQ(Resources::Load<Font>("NoSuchFont"), nullptr);
}

TEST_F(FontTest, ContentFontFileLoadsWithTheBuiltinMetrics) {
    std::string folder = (std::filesystem::temp_directory_path() / "vendel-font-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's own writable
    // buffer, and folder holds the real path afterwards.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::filesystem::create_directories(folder + "/fonts");
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // looks for the file.
    std::ofstream(folder + "/fonts/Rounded.ttf") << "not parsed headless";
    Application::SetContentPath(folder);

    const Font* rounded = Resources::Load<Font>("Rounded");
    const Font* missing = Resources::Load<Font>("Square");
    // Both loads must come before this, as they look in the folder. The checks come after it, so a
    // failed ASSERT, which leaves the test at once, does not leave the folder behind.
    std::filesystem::remove_all(folder);
    ASSERT_NE(rounded, nullptr);
    EXPECT_EQ(rounded->name(), "Rounded");
    // The file's content is no real font, so the line height of 28 comes from the built-in
    // metrics.
    EXPECT_EQ(rounded->lineHeight(), 28);
    EXPECT_EQ(missing, nullptr);
}

TEST_F(FontTest, GlyphsAreKnownOnlyOnceRequestedAtThatSizeAndStyle) {
    Font& font = Font::CreateFixedMetric(24, 28, 12);
    CharacterInfo info;
    EXPECT_FALSE(font.GetCharacterInfo(U'D', info));

    // The text is UTF-8: the accented letter takes two bytes but must come back as one code point.
    font.RequestCharactersInTexture("Day é", 24, FontStyle::Bold);
    for (const char32_t ch : {U'D', U'a', U'y', U' ', U'é'}) {
        SCOPED_TRACE(static_cast<int>(ch));
        EXPECT_TRUE(font.GetCharacterInfo(ch, info, 24, FontStyle::Bold));
    }
    // These three lookups each differ from the request in one respect: style, size or character. A
    // glyph is therefore stored under all three together.
    EXPECT_FALSE(font.GetCharacterInfo(U'D', info, 24, FontStyle::Normal));
    EXPECT_FALSE(font.GetCharacterInfo(U'D', info, 30, FontStyle::Bold));
    EXPECT_FALSE(font.GetCharacterInfo(U'x', info, 24, FontStyle::Bold));

    // A space advances the pen but has no pixels, so no place in the atlas.
    ASSERT_TRUE(font.GetCharacterInfo(U' ', info, 24, FontStyle::Bold));
    EXPECT_EQ(info.advance, 12);
    EXPECT_EQ(info.maxX - info.minX, 0);
    EXPECT_EQ(info.uvTopRight, Vector2());
}

TEST_F(FontTest, GlyphMissingFromTheFontIsNeverAvailable) {
    WatchRebuilds();
    Font& font = Font::CreateFixedMetric(24, 28, 12);
    // CJK, an emoji, a tab and a malformed byte.
    font.RequestCharactersInTexture("\xE4\xB8\xAD\xF0\x9F\x98\x80\t\xFF");
    CharacterInfo info;
    for (const char32_t ch : {U'\u4E2D', U'\U0001F600', U'\t', U'\uFFFD'}) {
        SCOPED_TRACE(static_cast<int>(ch));
        EXPECT_FALSE(font.HasCharacter(ch));
        EXPECT_FALSE(font.GetCharacterInfo(ch, info));
    }
    // Characters without a glyph take no atlas space, so they cannot cause a rebuild.
    EXPECT_TRUE(rebuilt.empty());
}

TEST_F(FontTest, UvsAddressTheGlyphBoxInTheAtlas) {
    Font& font = Font::CreateFixedMetric(100, 120, 100);
    font.RequestCharactersInTexture("AB");
    ASSERT_NE(font.texture(), nullptr);
    EXPECT_EQ(font.texture()->width(), 256);
    EXPECT_EQ(font.material()->mainTexture(), font.texture());

    // One pixel of padding along the edges and between boxes.
    const CharacterInfo a = InfoOf(font, U'A');
    // The box is 100 wide and 120 high and starts at pixel 1, so it ends at 101 and 121. One pixel
    // of padding follows, which puts the next box at 102. Uvs are these pixels divided by the
    // atlas size of 256, with the bottom edge at the smaller v.
    EXPECT_EQ(a.uvBottomLeft, Vector2(1.0f / 256, 1.0f / 256));
    EXPECT_EQ(a.uvBottomRight, Vector2(101.0f / 256, 1.0f / 256));
    EXPECT_EQ(a.uvTopLeft, Vector2(1.0f / 256, 121.0f / 256));
    EXPECT_EQ(a.uvTopRight, Vector2(101.0f / 256, 121.0f / 256));
    EXPECT_EQ(InfoOf(font, U'B').uvBottomLeft, Vector2(102.0f / 256, 1.0f / 256));
}

TEST_F(FontTest, GrowingTheAtlasRaisesOneNoticeAfterTheRequest) {
    Font& font = Font::CreateFixedMetric(100, 120, 100);
    bool allPlacedWhenNotified = false;
    WatchRebuilds();
    // Looks up the first and the last requested glyph from inside the notice. A notice raised
    // halfway through placing would find one of them missing and leave the flag false.
    Font::textureRebuilt().Subscribe([&](Font& notified) {
        CharacterInfo info;
        allPlacedWhenNotified =
            notified.GetCharacterInfo(U'A', info) && notified.GetCharacterInfo(U'E', info);
    });

    // Four 100x120 boxes fill a 256x256 atlas.
    font.RequestCharactersInTexture("ABCD");
    // Glyphs already placed are found again whatever their order, so this takes no new space. The
    // atlas is full: two boxes and their padding need 1 + 100 + 1 + 100 = 202 pixels across and
    // 242 down, and a third would not fit in 256 either way.
    font.RequestCharactersInTexture("DCBA");
    EXPECT_TRUE(rebuilt.empty());
    const Vector2 before = InfoOf(font, U'A').uvTopRight;

    font.RequestCharactersInTexture("ABCDE");
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_EQ(rebuilt[0], &font);
    EXPECT_TRUE(allPlacedWhenNotified);
    // Growth doubles the width first, so the fifth box turns 256x256 into 512x256.
    EXPECT_EQ(font.texture()->width(), 512);
    EXPECT_EQ(font.texture()->height(), 256);
    EXPECT_EQ(font.material()->mainTexture(), font.texture());
    // Uvs are fractions of the atlas size, so they go stale when it grows: right edge 101 was
    // 101/256 and would be 101/512 even if the box had not moved.
    EXPECT_NE(InfoOf(font, U'A').uvTopRight, before);

    font.RequestCharactersInTexture("EDCBA");
    EXPECT_EQ(rebuilt.size(), 1u);
}

TEST_F(FontTest, FullAtlasKeepsTheLatestRequestAndWarnsWhenEvenThatDoesNotFit) {
    // 2000-pixel boxes: four fit the largest atlas.
    Font& font = Font::CreateFixedMetric(1000, 2000, 2000);
    WatchRebuilds();
    const LogCapture log;
    font.RequestCharactersInTexture("ABCD");
    // One request raises one notice, however far the atlas has to grow to hold it.
    EXPECT_EQ(rebuilt.size(), 1u);
    EXPECT_EQ(font.texture()->width(), 4096);
    EXPECT_EQ(font.texture()->height(), 4096);

    // The atlas is at its largest and holds four boxes, so there is no room for two more. The
    // older glyphs are dropped and the current request is placed afresh, which moves uvs and so
    // raises a notice.
    font.RequestCharactersInTexture("EF");
    EXPECT_EQ(rebuilt.size(), 2u);
    CharacterInfo info;
    EXPECT_FALSE(font.GetCharacterInfo(U'A', info));
    EXPECT_TRUE(font.GetCharacterInfo(U'E', info));
    EXPECT_TRUE(font.GetCharacterInfo(U'F', info));
    EXPECT_EQ(log.lines().size(), 0u);

    // Five boxes for four places: G to J are placed in request order and K is left out, with a
    // single warning. The notice still goes out because the atlas content changed.
    font.RequestCharactersInTexture("GHIJK");
    EXPECT_EQ(rebuilt.size(), 3u);
    EXPECT_TRUE(font.GetCharacterInfo(U'J', info));
    EXPECT_FALSE(font.GetCharacterInfo(U'K', info));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "do not fit"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(FontTest, RebuildSubscribersEndWithTheEngineRun) {
    WatchRebuilds();
    // The same request raises a notice in the growth test, so an empty list here shows that the
    // subscription did not survive the restart. The font is created after Init so that it belongs
    // to the new run.
    Engine::Shutdown();
    Engine::Init(Seed);
    Font& font = Font::CreateFixedMetric(100, 120, 100);
    font.RequestCharactersInTexture("ABCDE");
    EXPECT_TRUE(rebuilt.empty());
}

}  // namespace
}  // namespace engine
