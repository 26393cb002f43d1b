/*
 * Places boxes at a cursor that runs right along a shelf, then up past that shelf's tallest box,
 * so space is reused only after Clear.
 */
#include "engine/text/detail/GlyphAtlas.h"

namespace engine::detail {

std::optional<AtlasSlot> GlyphAtlas::TryPlace(int width, int height) {
    if (cursorX_ + width + Padding > width_) {
        cursorX_ = Padding;
        cursorY_ += shelfHeight_ + Padding;
        shelfHeight_ = 0;
    }
    // Tested again after the wrap, since a box can be wider than an empty shelf or too tall for
    // what is left.
    if (cursorX_ + width + Padding > width_ || cursorY_ + height + Padding > height_) {
        return std::nullopt;
    }
    const AtlasSlot slot{cursorX_, cursorY_, width, height};
    cursorX_ += width + Padding;
    if (height > shelfHeight_) {
        shelfHeight_ = height;
    }
    return slot;
}

void GlyphAtlas::Clear() {
    cursorX_ = Padding;
    cursorY_ = Padding;
    shelfHeight_ = 0;
}

bool GlyphAtlas::Grow() {
    // From 256x256 the sizes go to 512x256, then 512x512.
    if (width_ <= height_ && width_ < MaxSize) {
        width_ *= 2;
        return true;
    }
    if (height_ < MaxSize) {
        height_ *= 2;
        return true;
    }
    if (width_ < MaxSize) {
        width_ *= 2;
        return true;
    }
    return false;
}

}  // namespace engine::detail
