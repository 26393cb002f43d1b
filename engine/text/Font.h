#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/text/FontFace.h"
#include "engine/text/detail/GlyphAtlas.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {

class Material;
class Texture2D;

template <class T>
struct ResourceLoader;

/// A glyph as placed in a font's atlas at one size and style; pixels, baseline at y = 0.
struct CharacterInfo {
    char32_t index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    int advance = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    Vector2 uvBottomLeft;
    Vector2 uvBottomRight;
    Vector2 uvTopLeft;
    Vector2 uvTopRight;
};

/// A dynamic font: requested glyphs are added to its atlas texture, which grows when full.
class Font : public Object {
public:
    // A null face is a programming error.
    Font(std::string name, std::unique_ptr<FontFace> face);
    ~Font() override;

    // A run-time asset with fixed metrics at `size` (tests and headless runs).
    static Font& CreateFixedMetric(int size, int lineHeight, int advance);

    // Raised once at the end of a request that grew or rebuilt an atlas: every UV of that font
    // has changed, so text meshes built from it must be built again.
    static Event<Font&>& textureRebuilt();

    // Metrics at fontSize(), in pixels.
    int fontSize() const;
    int lineHeight() const;
    int ascent() const;
    // The atlas material; its main texture is the atlas.
    Material* material() const { return material_.get(); }
    Texture2D* texture() const { return texture_.get(); }

    bool HasCharacter(char32_t ch) const;

    // Adds the glyphs of UTF-8 text at a size (0 or less: fontSize()) and style; glyphs the font
    // lacks are skipped.
    void RequestCharactersInTexture(std::string_view text, int size = 0,
                                    FontStyle style = FontStyle::Normal);
    // False for a glyph not requested at this size and style, or missing from the font.
    bool GetCharacterInfo(char32_t ch, CharacterInfo& info, int size = 0,
                          FontStyle style = FontStyle::Normal) const;

private:
    using GlyphKey = std::tuple<char32_t, int, FontStyle>;

    struct Glyph {
        GlyphMetrics metrics;
        detail::AtlasSlot slot;
        bool placed = false;  // false for an empty box, which needs no pixels
    };

    int EffectiveSize(int size) const { return size > 0 ? size : fontSize(); }
    bool Place(Glyph& glyph);
    bool PlaceAll();
    void Rebuild(const std::vector<GlyphKey>& requested);

    std::unique_ptr<FontFace> face_;
    std::unique_ptr<Texture2D> texture_;
    std::unique_ptr<Material> material_;
    detail::GlyphAtlas atlas_;
    std::map<GlyphKey, Glyph> glyphs_;
    std::vector<GlyphKey> order_;  // first request first: a repack keeps it
};

/// "LegacyRuntime" (or "LegacyRuntime.ttf") and "Default" give the built-in font: fixed metrics,
/// a line height of 28 and an advance of 12 at size 24. Font files under `fonts/` in the content
/// folder load with the same metrics, as glyph shapes are drawn only by the window backend.
template <>
struct ResourceLoader<Font> {
    static std::unique_ptr<Font> Load(const std::string& path);
};

}  // namespace engine
