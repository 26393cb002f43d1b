/*
 * Splits UTF-8 text into lines and works out sizes and offsets for placing them. BreakLines is the
 * core: Measure turns the text into items with byte ranges and advances, line breaks divide these
 * into paragraphs, and BreakParagraph wraps each one. The preferred sizes run the same breaking,
 * so they agree with it for the same settings. Lines refer to the text by byte offsets and hold no
 * characters of their own.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/detail/Utf8.h"

#include <algorithm>

namespace engine::TextLayout {
namespace {

/// One code point of the text with its byte range and advance.
struct Item {
    std::size_t begin = 0;
    std::size_t end = 0;
    float advance = 0.0f;
    bool isSpace = false;
};

std::vector<Item> Measure(std::string_view text, Font& font, int size, FontStyle style) {
    // The whole text is requested first, as GetCharacterInfo finds only glyphs the font already
    // holds.
    font.RequestCharactersInTexture(text, size, style);
    std::vector<Item> items;
    for (std::size_t offset = 0; offset < text.size();) {
        const detail::Utf8Step step = detail::DecodeUtf8At(text, offset);
        Item item{offset, offset + step.length, 0.0f, step.codePoint == U' '};
        CharacterInfo info;
        if (font.GetCharacterInfo(step.codePoint, info, size, style)) {
            item.advance = static_cast<float>(info.advance);
        }
        items.push_back(item);
        offset += step.length;
    }
    return items;
}

// Lines of one paragraph: items [first, last), at least one, none of them a line break.
void BreakParagraph(const std::vector<Item>& items, std::size_t first, std::size_t last,
                    float wrapWidth, std::vector<TextLine>& lines) {
    std::size_t i = first;
    do {
        const std::size_t start = i;
        float width = 0.0f;
        std::size_t lastSpace = last;
        float widthAtSpace = 0.0f;
        std::size_t j = start;
        // j > start puts at least one item on every line, however narrow the width, so the outer
        // loop always moves on.
        for (; j < last; ++j) {
            const Item& item = items[j];
            // A space may hang past the edge; it is where the next break goes.
            if (wrapWidth > 0.0f && !item.isSpace && j > start &&
                width + item.advance > wrapWidth) {
                break;
            }
            if (item.isSpace) {
                lastSpace = j;
                widthAtSpace = width;
            }
            width += item.advance;
        }
        const std::size_t lineBegin = items[start].begin;
        if (j == last) {
            lines.push_back({lineBegin, items[last - 1].end, width});
            return;
        }
        // With advances of 12 and a width of 50, 'ab cd' stops at 'd' (48 + 12 = 60) and goes back
        // to the space: the line is 'ab', 24 wide, and the next starts at 'c'. 'abcdef' has no
        // space and is cut after 'abcd'. A space at the very start does not count, as it would
        // leave an empty line.
        if (lastSpace != last && lastSpace > start) {
            lines.push_back({lineBegin, items[lastSpace].begin, widthAtSpace});
            i = lastSpace + 1;
        } else {
            lines.push_back({lineBegin, items[j].begin, width});
            i = j;
        }
    } while (i < last);
}

}  // namespace

float LineHeight(const Font& font, int fontSize) {
    const int size = fontSize > 0 ? fontSize : font.fontSize();
    return static_cast<float>(font.lineHeight()) * static_cast<float>(size) /
           static_cast<float>(font.fontSize());
}

std::vector<TextLine> BreakLines(std::string_view text, Font& font, const TextSettings& settings) {
    std::vector<Item> items = Measure(text, font, settings.fontSize, settings.style);
    // Dropped after measuring, so '\r\n' breaks once and '\r' adds no width. Comparing one byte is
    // enough, because UTF-8 uses bytes below 0x80 only for ASCII.
    std::erase_if(items, [&](const Item& item) { return text[item.begin] == '\r'; });
    std::vector<TextLine> lines;
    std::size_t paragraph = 0;
    // Runs one past the end to close the last paragraph: empty text gives one empty line, and
    // 'a\n' gives two.
    for (std::size_t i = 0; i <= items.size(); ++i) {
        if (i < items.size() && text[items[i].begin] != '\n') {
            continue;
        }
        if (paragraph == i) {
            // An empty paragraph is an empty line at its break (or at the end of the text).
            const std::size_t at = i < items.size() ? items[i].begin : text.size();
            lines.push_back({at, at, 0.0f});
        } else {
            BreakParagraph(items, paragraph, i, settings.wrapWidth, lines);
        }
        paragraph = i + 1;
    }
    return lines;
}

float PreferredWidth(std::string_view text, Font& font, const TextSettings& settings) {
    float widest = 0.0f;
    for (const TextLine& line : BreakLines(text, font, settings)) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

float PreferredHeight(std::string_view text, Font& font, const TextSettings& settings) {
    const std::size_t count = BreakLines(text, font, settings).size();
    // The spacing factor applies to every line, the last one included.
    return static_cast<float>(count) * LineHeight(font, settings.fontSize) * settings.lineSpacing;
}

float LineStartX(TextAnchor anchor, float lineWidth, float boxWidth) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            // Negative when the line is wider than the box: 120 in 100 starts at -10 and sticks
            // out equally on both sides.
            return (boxWidth - lineWidth) * 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return boxWidth - lineWidth;
        default:
            return 0.0f;
    }
}

float BlockTopOffset(TextAnchor anchor, float textHeight, float boxHeight) {
    switch (anchor) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return (boxHeight - textHeight) * 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return boxHeight - textHeight;
        default:
            return 0.0f;
    }
}

}  // namespace engine::TextLayout
