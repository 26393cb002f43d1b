#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include "engine/core/Ref.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Font;

enum class HorizontalWrapMode { Wrap, Overflow };

/// A label: UTF-8 text set with a font in its rect, wrapped to the rect's width unless it may
/// overflow. It rebuilds when its font's atlas is rebuilt. Without a font it draws nothing.
class Text : public Graphic, public ILayoutElement {
public:
    static constexpr int DefaultFontSize = 14;

    Text();
    Text(const Text& other) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    Font* font() const;
    void SetFont(Font* value);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle value);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode value);

    // Unwrapped, the widest line; and the height of the text wrapped to the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;

    // The font's atlas and material.
    Texture* mainTexture() const override;
    Material* defaultMaterial() const override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    TextSettings Settings(float wrapWidth) const;
    void OnFontTextureRebuilt(Font& rebuilt);

    std::string text_;
    Ref<Font> font_;
    int fontSize_ = DefaultFontSize;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    bool populating_ = false;  // its own glyph requests may rebuild the atlas
};

}  // namespace engine
