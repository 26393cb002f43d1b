/*
 * Turns a string into one textured quad per visible glyph. Setters compare first and mark the
 * label dirty only on a real change; OnPopulateMesh later requests the glyphs, breaks the text
 * into lines and walks each line with a pen position. The preferred sizes go through the same
 * Settings helper as the mesh, so measuring and drawing share their parameters. While enabled, the
 * label listens for atlas rebuilds, because its stored UVs depend on the atlas.
 */
#include "engine/ui/Text.h"

#include <string_view>
#include <utility>

#include "engine/ui/RectTransform.h"

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/text/detail/Utf8.h"

namespace engine {
namespace {

// Grey, as a new label's default.
constexpr Color DefaultTextColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};

/// Marks a label as building for one call, exceptions included.
class PopulatingScope {
public:
    // Keeps a reference, so the flag must outlive the scope. Copying is deleted because a second
    // destructor would lower the flag early.
    explicit PopulatingScope(bool& flag) : flag_(flag) { flag_ = true; }
    PopulatingScope(const PopulatingScope&) = delete;
    PopulatingScope& operator=(const PopulatingScope&) = delete;
    ~PopulatingScope() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

Text::Text() {
    SetColor(DefaultTextColor);
}

void Text::SetText(std::string value) {
    if (value == text_) {
        return;
    }
    text_ = std::move(value);
    SetVerticesDirty();
}

Font* Text::font() const {
    return font_.get();
}

void Text::SetFont(Font* value) {
    if (font_ == Ref<Font>(value)) {
        return;
    }
    font_ = value;
    // The font also supplies the texture and material, so more than the vertices is out of date
    // here.
    SetAllDirty();
}

void Text::SetFontSize(int value) {
    if (value != fontSize_) {
        fontSize_ = value;
        SetVerticesDirty();
    }
}

void Text::SetFontStyle(FontStyle value) {
    if (value != fontStyle_) {
        fontStyle_ = value;
        SetVerticesDirty();
    }
}

void Text::SetLineSpacing(float value) {
    if (value != lineSpacing_) {
        lineSpacing_ = value;
        SetVerticesDirty();
    }
}

void Text::SetAlignment(TextAnchor value) {
    if (value != alignment_) {
        alignment_ = value;
        SetVerticesDirty();
    }
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    if (value != horizontalOverflow_) {
        horizontalOverflow_ = value;
        SetVerticesDirty();
    }
}

// A wrapWidth of 0 is what callers pass for text that must not wrap.
TextSettings Text::Settings(float wrapWidth) const {
    TextSettings settings;
    settings.fontSize = fontSize_;
    settings.style = fontStyle_;
    settings.lineSpacing = lineSpacing_;
    settings.wrapWidth = wrapWidth;
    return settings;
}

float Text::preferredWidth() const {
    Font* shown = font();
    return shown != nullptr ? TextLayout::PreferredWidth(text_, *shown, Settings(0.0f)) : 0.0f;
}

float Text::preferredHeight() const {
    Font* shown = font();
    const RectTransform* rect = rectTransform();
    if (shown == nullptr) {
        return 0.0f;
    }
    // The height depends on the rect's current width when wrapping, so the width has to be settled
    // before this is asked. Without a rect the text is measured unwrapped.
    const bool wraps = horizontalOverflow_ == HorizontalWrapMode::Wrap && rect != nullptr;
    return TextLayout::PreferredHeight(text_, *shown, Settings(wraps ? rect->rect().width : 0.0f));
}

Texture* Text::mainTexture() const {
    const Font* shown = font();
    if (shown != nullptr && shown->texture() != nullptr) {
        return shown->texture();
    }
    // A label with no font, or whose font has no texture yet, still returns a valid texture.
    return &Texture2D::whiteTexture();
}

Material* Text::defaultMaterial() const {
    const Font* shown = font();
    return shown != nullptr && shown->material() != nullptr ? shown->material()
                                                            : Graphic::defaultMaterial();
}

void Text::OnEnable() {
    Graphic::OnEnable();
    Font::textureRebuilt().Subscribe(*this, &Text::OnFontTextureRebuilt);
}

void Text::OnDisable() {
    // Undoes OnEnable in reverse order, so the subscription ends before the base class shuts down.
    Font::textureRebuilt().Unsubscribe(*this, &Text::OnFontTextureRebuilt);
    Graphic::OnDisable();
}

void Text::OnFontTextureRebuilt(Font& rebuilt) {
    // A rebuild caused by this label's own request leaves its fresh UVs right.
    if (!populating_ && font() == &rebuilt) {
        SetVerticesDirty();
    }
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    Font* shown = font();
    if (shown == nullptr || text_.empty()) {
        return;
    }
    const PopulatingScope scope(populating_);
    const Rect area = rectTransform()->rect();
    const TextSettings settings =
        Settings(horizontalOverflow_ == HorizontalWrapMode::Wrap ? area.width : 0.0f);
    // Must come before the glyph lookups below: it may rebuild the atlas, and UVs read earlier
    // would then point at the old layout.
    shown->RequestCharactersInTexture(text_, fontSize_, fontStyle_);
    const std::vector<TextLine> lines = TextLayout::BreakLines(text_, *shown, settings);

    const float lineHeight = TextLayout::LineHeight(*shown, fontSize_) * lineSpacing_;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The block is placed from the rect's upper edge downwards, as y points up; the offset depends
    // on the alignment and on how the block's height compares with the rect's.
    const float top =
        area.yMax() - TextLayout::BlockTopOffset(alignment_, blockHeight, area.height);
    // A font size of zero or less falls back to the font's own size.
    const int size = fontSize_ > 0 ? fontSize_ : shown->fontSize();
    // The ascent is given at the font's own size, so it is scaled to the drawn one: 15 at size 16
    // becomes 30 at size 32.
    const float ascent = static_cast<float>(shown->ascent()) * static_cast<float>(size) /
                         static_cast<float>(shown->fontSize());
    const Color32 tint = color();

    for (std::size_t line = 0; line < lines.size(); ++line) {
        const TextLine& span = lines[line];
        // Glyph boxes are relative to the baseline, which lies one ascent below the line's top.
        // With top 100, line height 20 and ascent 15, the first baseline is at 85 and the second
        // at 65.
        const float baseline = top - static_cast<float>(line) * lineHeight - ascent;
        // Each line is aligned by its own width, so the pen restarts for every line.
        float x = area.xMin() + TextLayout::LineStartX(alignment_, span.width, area.width);
        const std::string_view part =
            std::string_view(text_).substr(span.begin, span.end - span.begin);
        for (std::size_t at = 0; at < part.size();) {
            const detail::Utf8Step step = detail::DecodeUtf8At(part, at);
            // Advanced before the skip below; otherwise a line break or missing glyph would loop
            // forever. Such characters also leave the pen where it is.
            at += step.length;
            CharacterInfo glyph;
            if (step.codePoint == U'\n' || step.codePoint == U'\r' ||
                !shown->GetCharacterInfo(step.codePoint, glyph, fontSize_, fontStyle_)) {
                continue;
            }
            // A glyph with an empty box, as a space may have, adds no quad but still moves the
            // pen.
            if (glyph.maxX > glyph.minX && glyph.maxY > glyph.minY) {
                const float left = x + static_cast<float>(glyph.minX);
                const float right = x + static_cast<float>(glyph.maxX);
                const float bottom = baseline + static_cast<float>(glyph.minY);
                const float upper = baseline + static_cast<float>(glyph.maxY);
                // Taken before the corners are added, so the triangles index this glyph's own four
                // vertices, which run bottom left, top left, top right, bottom right.
                const int start = vh.currentVertCount();
                vh.AddVert({left, bottom, 0.0f}, tint, glyph.uvBottomLeft);
                vh.AddVert({left, upper, 0.0f}, tint, glyph.uvTopLeft);
                vh.AddVert({right, upper, 0.0f}, tint, glyph.uvTopRight);
                vh.AddVert({right, bottom, 0.0f}, tint, glyph.uvBottomRight);
                vh.AddTriangle(start, start + 1, start + 2);
                vh.AddTriangle(start + 2, start + 3, start);
            }
            x += static_cast<float>(glyph.advance);
        }
    }
}

}  // namespace engine
