#pragma once

#include <optional>

namespace engine::detail {

/// A glyph's place in the atlas, in pixels from the bottom-left corner.
struct AtlasSlot {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Glyph boxes laid on shelves, left to right and bottom to top, in a square that doubles one side
/// at a time when full.
class GlyphAtlas {
public:
    static constexpr int InitialSize = 256;
    static constexpr int MaxSize = 4096;
    static constexpr int Padding = 1;  // between boxes and along the edges, against bleeding

    int width() const { return width_; }
    int height() const { return height_; }

    // After every box placed so far; nothing when the box no longer fits.
    std::optional<AtlasSlot> TryPlace(int width, int height);
    // Forgets every box and keeps the size.
    void Clear();
    // Doubles the narrower side, width first; false once both are at the maximum.
    bool Grow();

private:
    int width_ = InitialSize;
    int height_ = InitialSize;
    int cursorX_ = Padding;
    int cursorY_ = Padding;
    int shelfHeight_ = 0;
};

}  // namespace engine::detail
