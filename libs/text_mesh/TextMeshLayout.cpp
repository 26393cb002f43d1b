// Wrapping and mesh building of TextMesh.

#include "libs/text_mesh/TextMesh.h"

#include "libs/text_mesh/detail/Utf8Chars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Assets.h"
#include "engine/core/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture.h"

#include <array>
#include <climits>
#include <cstddef>
#include <string_view>
#include <vector>

namespace Tovik {
namespace {

using detail::Utf8Char;

// Only ASCII digits count; a space after a digit of another script still ends a word.
bool IsDigit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}

/// The line-cutting scan over one text; widths are in font pixels, spacing included.
class Wrapper {
public:
    // Wants one width per character, both at the same index. text_ is only a view, so the string
    // must outlive the wrapper.
    Wrapper(std::string_view text, std::vector<Utf8Char> chars, std::vector<float> widths,
            int maxWidth, int lineLimit, bool breakDigits)
        : text_(text),
          chars_(std::move(chars)),
          widths_(std::move(widths)),
          maxWidth_(maxWidth),
          lineLimit_(lineLimit),
          breakDigits_(breakDigits) {}

    // Good for one call, since the result is moved out. Unless the limit was reached, what follows
    // the last cut becomes a final line, even an empty one after a closing line break. At that
    // point fewer lines than the limit exist, so the extra line cannot exceed it.
    TextMeshInfo Run() {
        while (i_ < chars_.size() && !full_) {
            Step();
        }
        if (!full_) {
            if (wordStart_ < chars_.size()) {
                AddWord(chars_.size());
            }
            info_.Append(line_, w_);
        }
        return std::move(info_);
    }

private:
    // Turns character indexes into byte offsets and copies the original bytes, malformed ones
    // included. The last character has no successor, so its end is the end of the text.
    std::string Slice(std::size_t from, std::size_t to) const {
        if (from >= to) {
            return {};
        }
        const std::size_t begin = chars_[from].offset;
        const std::size_t end = to < chars_.size() ? chars_[to].offset : text_.size();
        return std::string(text_.substr(begin, end - begin));
    }

    // Appends the current word, up to `end`, to the committed words of the line.
    void AddWord(std::size_t end) {
        // The space that ended the previous word is in no slice, so it is put back only when
        // another word joins the line; a line wrapped after a word ends without it.
        if (hasWord_) {
            line_ += ' ';
        }
        line_ += Slice(wordStart_, end);
    }

    // Lines cut inside the scan count against the limit; reaching it ends the text there.
    void Emit(std::string text, float width) {
        info_.Append(std::move(text), width);
        full_ = static_cast<int>(info_.String.size()) >= lineLimit_;
    }

    void NewLine() {
        line_.clear();
        hasWord_ = false;
        committed_ = 0.0f;
        w_ = 0.0f;
    }

    void Step() {
        const char32_t ch = chars_[i_].codePoint;
        // Handled before any width is added: a line break takes no room and closes the line even
        // when it is empty, so "a", two breaks and "b" give three lines.
        if (ch == U'\n') {
            if (hasWord_) {
                line_ += ' ';
            }
            line_ += Slice(wordStart_, i_);
            Emit(line_, w_);
            NewLine();
            wordStart_ = ++i_;
            return;
        }
        // A space at the very start of a word belongs to that word, so double spaces survive: "a
        // b" is cut into "a" and " b".
        const bool endsWord =
            ch == U' ' && i_ > wordStart_ && !(breakDigits_ && IsDigit(chars_[i_ - 1].codePoint));
        if (endsWord) {
            AddWord(i_);
            hasWord_ = true;
            // Taken before the width of the space is added below, so a line cut here is measured
            // to the end of its last word.
            committed_ = w_;
            wordStart_ = i_ + 1;
        }
        w_ += widths_[i_];
        // A limit of 0 skips the check, which leaves only line breaks to cut the text.
        if (maxWidth_ >= 1 && engine::Mathf::RoundToInt(w_) > maxWidth_) {
            Overflow(ch);
            return;
        }
        ++i_;
    }

    // With glyphs 10 wide and a limit of 35, "ab cd" reaches 40 at "c": "ab" goes out with width
    // 20 and the scan restarts at "c".
    void Overflow(char32_t ch) {
        if (hasWord_) {
            // Back to the start of the current word on a fresh line; when this space has just
            // ended a word, the word starts after it, so the space is dropped.
            Emit(line_, committed_);
            NewLine();
            // Going back cannot loop: NewLine cleared hasWord_, so an overflow before this word
            // ends takes one of the cases below.
            i_ = wordStart_;
            return;
        }
        if (wordStart_ == i_) {
            // A glyph wider than the line on its own: it keeps this line.
            ++i_;
            return;
        }
        // There is no earlier word to fall back on, so the word itself is split before this glyph,
        // whose width was already added and is taken off again. With glyphs 10 wide and a limit of
        // 35, "abcdef" gives "abc" at 30, then "def".
        Emit(Slice(wordStart_, i_), w_ - widths_[i_]);
        NewLine();
        // Reached when the space follows a digit and breakDigits_ kept it inside the word; at the
        // cut it is dropped instead of opening the next line.
        if (ch == U' ') {
            wordStart_ = i_ + 1;
        } else {
            wordStart_ = i_;
            // The glyph is measured here and stepped over below without a second check, so one
            // wider than the limit still gets its line.
            w_ = widths_[i_];
        }
        ++i_;
    }

    std::string_view text_;
    std::vector<Utf8Char> chars_;
    std::vector<float> widths_;
    int maxWidth_;
    int lineLimit_;
    bool breakDigits_;

    TextMeshInfo info_;
    std::string line_;  // committed words of the current line
    bool hasWord_ = false;
    // A character index like i_, not a byte offset. Everything from here up to i_ is measured but
    // not yet in line_.
    std::size_t wordStart_ = 0;
    std::size_t i_ = 0;
    float w_ = 0.0f;          // everything scanned on the line, spaces included
    float committed_ = 0.0f;  // w at the end of the last committed word
    bool full_ = false;
};

/// Writes quads into the mesh arrays: four vertices and six indices per quad.
struct QuadWriter {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color> colors;
    std::vector<engine::Vector2> uv;
    std::vector<int> indices;
    float scale = 1.0f;
    engine::Vector2 halfTexel;

    // The other sizes build on vertices, so it must stay declared before colors and uv. A slot
    // that is not written keeps six indices of 0, which gives triangles without area; skipped
    // spaces rely on that.
    explicit QuadWriter(int quads)
        : vertices(static_cast<std::size_t>(quads) * 4),
          colors(vertices.size()),
          uv(vertices.size()),
          indices(static_cast<std::size_t>(quads) * 6) {}

    // Corners run top left, top right, bottom right, bottom left. The box is half a font pixel
    // larger on each side, so a glyph from 0 to 10 spans -0.5 to 10.5 before scaling.
    void Write(int quad, engine::Vector3 pen, float lineOffset, const engine::CharacterInfo& glyph,
               engine::Color color) {
        const auto v = static_cast<std::size_t>(quad) * 4;
        const float k = scale;
        const float left = static_cast<float>(glyph.minX) + lineOffset - 0.5f;
        const float right = static_cast<float>(glyph.maxX) + lineOffset + 0.5f;
        const float top = static_cast<float>(glyph.maxY) + 0.5f;
        const float bottom = static_cast<float>(glyph.minY) - 0.5f;
        // The scale covers the pen too, z included, so advances, effect offsets and depth shifts
        // grow along with the glyph.
        const engine::Vector3 origin = pen * k;
        vertices[v + 0] = origin + engine::Vector3(left, top, 0.0f) * k;
        vertices[v + 1] = origin + engine::Vector3(right, top, 0.0f) * k;
        vertices[v + 2] = origin + engine::Vector3(right, bottom, 0.0f) * k;
        vertices[v + 3] = origin + engine::Vector3(left, bottom, 0.0f) * k;
        for (std::size_t c = 0; c < 4; ++c) {
            colors[v + c] = color;
        }
        WriteUv(v, glyph);
        // Quad 2 starts at vertex 8 and index 12 and gets 8, 9, 10, 8, 10, 11: two triangles
        // sharing a diagonal.
        const auto i = static_cast<std::size_t>(quad) * 6;
        const int first = static_cast<int>(v);
        const std::array<int, 6> corners{0, 1, 2, 0, 2, 3};
        for (std::size_t c = 0; c < corners.size(); ++c) {
            indices[i + c] = first + corners[c];
        }
    }

    // Half a texel inwards, with the direction depending on how the glyph lies in the atlas.
    void WriteUv(std::size_t v, const engine::CharacterInfo& glyph) {
        const float hx = halfTexel.x;
        const float hy = halfTexel.y;
        // One axis running backwards from top left to bottom right is enough to count as flipped.
        const bool flipped =
            glyph.uvTopLeft.x > glyph.uvBottomRight.x || glyph.uvTopLeft.y > glyph.uvBottomRight.y;
        if (flipped) {
            uv[v + 0] = glyph.uvTopLeft + engine::Vector2(hx, hy);
            uv[v + 1] = glyph.uvTopRight + engine::Vector2(hx, -hy);
            uv[v + 2] = glyph.uvBottomRight + engine::Vector2(-hx, -hy);
            uv[v + 3] = glyph.uvBottomLeft + engine::Vector2(-hx, hy);
        } else {
            uv[v + 0] = glyph.uvTopLeft + engine::Vector2(-hx, -hy);
            uv[v + 1] = glyph.uvTopRight + engine::Vector2(hx, -hy);
            uv[v + 2] = glyph.uvBottomRight + engine::Vector2(hx, hy);
            uv[v + 3] = glyph.uvBottomLeft + engine::Vector2(-hx, hy);
        }
    }
};

// Outline copies in their fixed order, in units of the outline size.
constexpr std::array<std::array<float, 2>, 8> OutlineOffsets{{
    {1, 0},
    {0, 1},
    {-1, 0},
    {0, -1},
    {1, 1},
    {1, -1},
    {-1, 1},
    {-1, -1},
}};

// Half a texel of the renderer's main texture; nothing without one.
engine::Vector2 HalfTexel(const engine::MeshRenderer* meshRenderer) {
    const engine::Material* material =
        meshRenderer != nullptr ? meshRenderer->sharedMaterial() : nullptr;
    const engine::Texture* texture = material != nullptr ? material->mainTexture() : nullptr;
    // A zero result leaves the atlas coordinates unshifted; a texture 256 wide gives 0.5 / 256 for
    // x.
    if (texture == nullptr) {
        return engine::Vector2::zero();
    }
    return {0.5f / static_cast<float>(texture->width()),
            0.5f / static_cast<float>(texture->height())};
}

/// What the copies of one glyph look like; `count` is the number of quads in one block.
struct GlyphStyle {
    bool shadow = false;
    bool outline = false;
    // In font pixels, like outlineSize; QuadWriter scales both together with the pen.
    engine::Vector2 shadowOffset;
    engine::Color shadowColor;
    float outlineSize = 0.0f;
    engine::Color outlineColor;
    float shiftZ = 0.0f;
    engine::Color solid;
    int count = 0;
};

// The shadow block first, then the eight outline blocks, the glyphs last so they draw on top.
void WriteGlyph(QuadWriter& writer, const GlyphStyle& style, int glyphIndex, engine::Vector2 pen,
                float lineOffset, const engine::CharacterInfo& glyph) {
    // Blocks are numbered only for effects that are on. With both on, a count of 3 and glyph 1,
    // the shadow is quad 1, the outline quads 4 to 25 in steps of 3, and the glyph itself quad 28
    // of 30. The order must match the quad total worked out in RebuildMesh.
    int block = 0;
    if (style.shadow) {
        const engine::Vector3 at(pen.x + style.shadowOffset.x, pen.y + style.shadowOffset.y,
                                 2.0f * style.shiftZ);
        writer.Write(block++ * style.count + glyphIndex, at, lineOffset, glyph, style.shadowColor);
    }
    if (style.outline) {
        // Diagonal copies move by the full size on both axes: size 2 with {1, -1} shifts by (2,
        // -2).
        const float s = style.outlineSize;
        for (const auto& offset : OutlineOffsets) {
            const engine::Vector3 at(pen.x + offset[0] * s, pen.y + offset[1] * s, style.shiftZ);
            writer.Write(block++ * style.count + glyphIndex, at, lineOffset, glyph,
                         style.outlineColor);
        }
    }
    writer.Write(block * style.count + glyphIndex, engine::Vector3(pen.x, pen.y, 0.0f), lineOffset,
                 glyph, style.solid);
}

}  // namespace

std::optional<TextMesh::Metrics> TextMesh::ComputeMetrics() const {
    const engine::Font* currentFont = _font.get();
    // A font size of 0 would divide by zero below, or draw glyphs without line spacing.
    if (currentFont == nullptr || currentFont->fontSize() <= 0 || _fontSize < 1) {
        return std::nullopt;
    }
    Metrics metrics;
    // Whole-number division on purpose: a line height of 28 at size 24 gives a ratio of 1.
    const int ratio = currentFont->lineHeight() / currentFont->fontSize();
    // Ratio 1, size 24 and spacing 4 give 28. Negative spacing can bring this to 0 or below, so it
    // must be checked before dividing by it.
    metrics.lineAdvance = _spacingY + ratio * _fontSize;
    metrics.firstLine = static_cast<float>(currentFont->ascent()) /
                        static_cast<float>(currentFont->fontSize()) * static_cast<float>(_fontSize);
    return metrics;
}

std::optional<TextMeshInfo> TextMesh::GetWrappedText() const {
    engine::Font* currentFont = _font.get();
    if (currentFont == nullptr || _maxWidth < 0 || _maxHeight < 0 || _text.empty()) {
        return std::nullopt;
    }
    const std::optional<Metrics> metrics = ComputeMetrics();
    if (!metrics) {
        return std::nullopt;
    }
    int lineLimit = INT_MAX;
    if (_maxHeight >= 1) {
        // No line fits when lines take no room; a limit of zero lines shows nothing.
        if (metrics->lineAdvance <= 0) {
            return std::nullopt;
        }
        // Rounded down to whole lines: a height of 100 with an advance of 28 allows 3, a height of
        // 20 none.
        lineLimit = _maxHeight / metrics->lineAdvance;
        if (lineLimit == 0) {
            return std::nullopt;
        }
    }
    // Requested before the widths are read, and with the same size that GetCharacterInfo gets
    // below.
    currentFont->RequestCharactersInTexture(_text, _fontSize);
    std::vector<Utf8Char> chars = detail::SplitUtf8(_text);
    std::vector<float> widths;
    widths.reserve(chars.size());
    for (const Utf8Char& ch : chars) {
        engine::CharacterInfo glyph;
        currentFont->GetCharacterInfo(ch.codePoint, glyph, _fontSize);
        // Line breaks get an entry too, to keep the indexes of both vectors equal, though Wrapper
        // does not add their width.
        widths.push_back(static_cast<float>(glyph.advance + _spacingX));
    }
    Wrapper wrapper(_text, std::move(chars), std::move(widths), _maxWidth, lineLimit, _breakDigits);
    return wrapper.Run();
}

engine::Vector2 TextMesh::Size() const {
    // Zero doubles as "not known yet", so a text with nothing to show is worked out again on each
    // call.
    if (_size == engine::Vector2::zero()) {
        const std::optional<TextMeshInfo> info = GetWrappedText();
        const std::optional<Metrics> metrics = ComputeMetrics();
        if (info && metrics && !info->String.empty()) {
            const auto lines = static_cast<float>(info->String.size());
            // The height runs from the ascent of the first line to the baseline of the last:
            // ascent 22, advance 28 and 3 lines give 78.
            _size = {info->MaxLength(),
                     metrics->firstLine + static_cast<float>(metrics->lineAdvance) * (lines - 1)};
        }
    }
    return _size;
}

engine::Mesh& TextMesh::EnsureMesh() {
    if (engine::Mesh* existing = _mesh.get()) {
        return *existing;
    }
    engine::Mesh& created = engine::Assets::Create<engine::Mesh>("TextMesh");
    created.MarkDynamic();
    created.SetDontSave(true);
    _mesh = created;
    // The filter is handed the mesh only on creation; later calls return above.
    if (auto* filter = GetComponent<engine::MeshFilter>()) {
        filter->SetSharedMesh(&created);
    }
    return created;
}

void TextMesh::RebuildMesh() {
    engine::Mesh& built = EnsureMesh();
    // Comes before HalfTexel reads the renderer's material below, so the texel size belongs to the
    // material as this call leaves it.
    UpdateMaterial();
    const std::optional<TextMeshInfo> info = GetWrappedText();
    const std::optional<Metrics> metrics = ComputeMetrics();
    if (!info || !metrics) {
        _size = engine::Vector2::zero();
        built.Clear();
        return;
    }
    GlyphStyle style;
    style.shadow = IsShadowActive();
    style.outline = IsOutlineActive();
    style.shadowOffset = _shadowOffset;
    style.shadowColor = _shadowColor;
    style.outlineSize = _outlineSize;
    style.outlineColor = _outlineColor;
    style.shiftZ = _effectsShiftZ;
    // Alpha is 1 here because the material carries the text's alpha and the shader multiplies the
    // two.
    style.solid = SolidColor();
    // Spaces are counted as well, so glyphIndex, which skips them, stays below this count and
    // blocks cannot overlap.
    style.count = info->TotalCount();
    // Both effects make 10 quads per character, so 5 characters take 50 quads and 200 vertices.
    const int quadsPerChar = 1 + (style.outline ? 8 : 0) + (style.shadow ? 1 : 0);
    QuadWriter writer(style.count * quadsPerChar);
    writer.scale = _characterSize;
    writer.halfTexel = HalfTexel(Renderer());

    const auto lines = static_cast<float>(info->String.size());
    const auto e = static_cast<float>(metrics->lineAdvance);
    const float d = metrics->firstLine;
    // The baseline of the first line. With 3 lines, advance 28 and ascent 22, Top gives 56, which
    // puts the last baseline at 0; Bottom gives -22, which puts the top of the first line at 0;
    // Center gives 17, so the text reaches from 39 down to -39.
    float y = _vertical == VerticalAlignment::Top      ? e * (lines - 1.0f)
              : _vertical == VerticalAlignment::Bottom ? -d
                                                       : (e * (lines - 1.0f) - d) / 2.0f;
    int glyphIndex = 0;  // among the non-space characters; spaces leave their slots empty
    for (std::size_t line = 0; line < info->String.size(); ++line) {
        const float width = info->Length[line];
        // Shifts the whole line: at width 60, Center starts it at -30, Right at -60 so that it
        // ends at 0, and Left at 0.
        const float a = _horizontal == HorizontalAlignment::Center  ? -width / 2.0f
                        : _horizontal == HorizontalAlignment::Right ? -width
                                                                    : 0.0f;
        float x = 0.0f;
        for (const Utf8Char& ch : detail::SplitUtf8(info->String[line])) {
            engine::CharacterInfo glyph;
            _font->GetCharacterInfo(ch.codePoint, glyph, _fontSize);
            if (ch.codePoint != U' ') {
                WriteGlyph(writer, style, glyphIndex++, {x, y}, a, glyph);
            }
            // Spaces advance the pen too, by the same sum that GetWrappedText measured with; the
            // two must stay alike or the alignment drifts.
            x += static_cast<float>(glyph.advance + _spacingX);
        }
        y -= e;
    }
    // Kept in font pixels, without the character scale that the vertices have.
    _size = {info->MaxLength(), d + e * (lines - 1.0f)};
    // Cleared first so that old triangles do not refer to a shorter new vertex list; the new
    // triangles go last because they index the vertices.
    built.Clear();
    built.SetVertices(std::move(writer.vertices));
    built.SetColors(std::move(writer.colors));
    built.SetUV(std::move(writer.uv));
    built.SetTriangles(std::move(writer.indices), 0);
}

}  // namespace Tovik
