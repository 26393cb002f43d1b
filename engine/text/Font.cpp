/*
 * Turns requested characters into measured glyphs packed in one atlas, and answers queries with
 * their metrics and UVs. RequestCharactersInTexture must come before GetCharacterInfo, which only
 * looks up what is already there. When a glyph finds no room, Rebuild grows the atlas and packs
 * everything again, and subscribers of the shared static event are told that their UVs are out of
 * date. glyphs_ holds the data and order_ the packing order; between calls both hold the same
 * keys. Resource loading gives built-in metrics to known names and to font files that exist.
 */
#include "engine/text/Font.h"

#include "engine/text/FixedMetricFace.h"
#include "engine/text/detail/Utf8.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"

#include <filesystem>
#include <set>

namespace engine {
namespace {

constexpr int BuiltinSize = 24;
constexpr int BuiltinLineHeight = 28;
constexpr int BuiltinAdvance = 12;

// Only its address matters: it is the key under which the system is registered.
const char FacilityKey = 0;

Event<Font&>& RebuiltEvent() {
    static Event<Font&> event;
    return event;
}

// Subscribers to the static event belong to one engine run.
void EnsureFacility() {
    detail::EnsureSystem(
        &FacilityKey, detail::Phase::EndOfFrame, [] {}, [] { RebuiltEvent().Clear(); });
}

Vector2 Uv(int x, int y, const detail::GlyphAtlas& atlas) {
    return {static_cast<float>(x) / static_cast<float>(atlas.width()),
            static_cast<float>(y) / static_cast<float>(atlas.height())};
}

bool IsBuiltinName(const std::string& path) {
    return path == "LegacyRuntime" || path == "LegacyRuntime.ttf" || path == "Default";
}

bool HasFontFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::path base = Resources::ContentFile("fonts/" + path);
    for (const char* extension : {"", ".ttf", ".otf"}) {
        std::filesystem::path file = base;
        // += appends to the file name as it is, where /= would start a new path component and
        // replace_extension would cut a name such as 'Title.v2'.
        file += extension;
        if (std::filesystem::is_regular_file(file, error)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Font::Font(std::string name, std::unique_ptr<FontFace> face) : Object(std::move(name)) {
    if (face == nullptr) {
        // The parameter has been moved from, so the name is read back from the base class.
        throw UsageError("Font '" + this->name() + "': no face");
    }
    face_ = std::move(face);
    EnsureFacility();
    texture_ = std::make_unique<Texture2D>(atlas_.width(), atlas_.height(),
                                           "Font Texture " + this->name());
    // The window backend's text shader; headless content may declare none.
    material_ = std::make_unique<Material>(Shader::Find("GUI/Text Shader"));
    material_->SetName("Font Material " + this->name());
    // The material gets a bare pointer; texture_ is declared before material_ and so is destroyed
    // after it.
    material_->SetMainTexture(texture_.get());
}

// Defined here, where Material and Texture2D are complete types, because unique_ptr needs that to
// delete them.
Font::~Font() = default;

Font& Font::CreateFixedMetric(int size, int lineHeight, int advance) {
    return Assets::Create<Font>("FixedMetric",
                                std::make_unique<FixedMetricFace>(size, lineHeight, advance));
}

Event<Font&>& Font::textureRebuilt() {
    EnsureFacility();
    return RebuiltEvent();
}

int Font::fontSize() const {
    return face_->fontSize();
}
int Font::lineHeight() const {
    return face_->lineHeight();
}
int Font::ascent() const {
    return face_->ascent();
}
bool Font::HasCharacter(char32_t ch) const {
    return face_->HasGlyph(ch);
}

void Font::RequestCharactersInTexture(std::string_view text, int size, FontStyle style) {
    size = EffectiveSize(size);
    std::vector<GlyphKey> requested;
    std::set<char32_t> seen;
    for (const char32_t ch : detail::DecodeUtf8(text)) {
        if (face_->HasGlyph(ch) && seen.insert(ch).second) {
            // Glyphs that are in the atlas already are listed too, because Rebuild may throw away
            // everything that is not on this list.
            requested.emplace_back(ch, size, style);
        }
    }
    bool overflowed = false;
    for (const GlyphKey& key : requested) {
        if (glyphs_.contains(key)) {
            continue;
        }
        Glyph& glyph = glyphs_[key];
        glyph.metrics = face_->Measure(std::get<0>(key), size, style);
        order_.push_back(key);
        // Once one box is refused the atlas is repacked anyway; later ones wait for that.
        if (!overflowed && !Place(glyph)) {
            overflowed = true;
        }
    }
    if (!overflowed) {
        return;
    }
    Rebuild(requested);
    // The texture must match the atlas size before subscribers hear of the change. The same
    // Texture2D object stays in use, so the material's pointer needs no update.
    texture_->Reinitialize(atlas_.width(), atlas_.height());
    RebuiltEvent().Raise(*this);
}

bool Font::GetCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style) const {
    // Resolved as in the request, so sizes 0 and 24 share one key in a font of size 24.
    size = EffectiveSize(size);
    const auto it = glyphs_.find(GlyphKey{ch, size, style});
    if (it == glyphs_.end()) {
        return false;
    }
    const Glyph& glyph = it->second;
    info = CharacterInfo{};
    info.index = ch;
    info.size = size;
    info.style = style;
    info.advance = glyph.metrics.advance;
    info.minX = glyph.metrics.minX;
    info.maxX = glyph.metrics.maxX;
    info.minY = glyph.metrics.minY;
    info.maxY = glyph.metrics.maxY;
    // A blank glyph succeeds too, with its advance set and its UVs left at their defaults.
    if (glyph.placed) {
        const detail::AtlasSlot& slot = glyph.slot;
        info.uvBottomLeft = Uv(slot.x, slot.y, atlas_);
        info.uvBottomRight = Uv(slot.x + slot.width, slot.y, atlas_);
        info.uvTopLeft = Uv(slot.x, slot.y + slot.height, atlas_);
        info.uvTopRight = Uv(slot.x + slot.width, slot.y + slot.height, atlas_);
    }
    return true;
}

bool Font::Place(Glyph& glyph) {
    const int width = glyph.metrics.maxX - glyph.metrics.minX;
    const int height = glyph.metrics.maxY - glyph.metrics.minY;
    // Reset first, since a repack calls this on glyphs that still carry a slot from the earlier
    // packing.
    glyph.placed = false;
    if (width <= 0 || height <= 0) {
        return true;
    }
    const std::optional<detail::AtlasSlot> slot = atlas_.TryPlace(width, height);
    if (!slot) {
        return false;
    }
    glyph.slot = *slot;
    glyph.placed = true;
    return true;
}

// Every glyph again from an empty atlas, in first-request order; false when any is left out.
bool Font::PlaceAll() {
    atlas_.Clear();
    bool all = true;
    for (const GlyphKey& key : order_) {
        if (!Place(glyphs_.at(key))) {
            all = false;
        }
    }
    return all;
}

void Font::Rebuild(const std::vector<GlyphKey>& requested) {
    while (atlas_.Grow()) {
        if (PlaceAll()) {
            return;
        }
    }
    // At the largest atlas the glyphs of this request come first; earlier ones are requested
    // again by whoever draws them next.
    const std::set<GlyphKey> keep(requested.begin(), requested.end());
    std::erase_if(glyphs_, [&](const auto& entry) { return !keep.contains(entry.first); });
    order_ = requested;
    if (PlaceAll()) {
        return;
    }
    std::size_t dropped = 0;
    for (auto it = order_.begin(); it != order_.end();) {
        const Glyph& glyph = glyphs_.at(*it);
        // An unplaced glyph with an empty box is complete as it is and stays; only one that needed
        // pixels is dropped, and GetCharacterInfo then returns false for it.
        const bool empty =
            glyph.metrics.maxX <= glyph.metrics.minX || glyph.metrics.maxY <= glyph.metrics.minY;
        if (!glyph.placed && !empty) {
            glyphs_.erase(*it);
            it = order_.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    Log::Warning(Format("Font '{0}': {1} glyphs do not fit a {2}x{3} atlas and are left out",
                        name(), dropped, atlas_.width(), atlas_.height()));
}

std::unique_ptr<Font> ResourceLoader<Font>::Load(const std::string& path) {
    if (!IsBuiltinName(path) && !HasFontFile(path)) {
        return nullptr;
    }
    return std::make_unique<Font>(
        path, std::make_unique<FixedMetricFace>(BuiltinSize, BuiltinLineHeight, BuiltinAdvance));
}

}  // namespace engine
