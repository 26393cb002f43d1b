/*
 * Tests how TextMesh wraps strings, places glyph quads, picks materials and tracks what needs
 * rebuilding, all against a font with fixed metrics so that expected positions can be worked out
 * by hand. The fixture registers the shader and creates the font, then NewText attaches a
 * configured component to a fresh game object. Setters only raise dirty flags; Engine::Step, a
 * forced UpdateView or a texture rebuild event turns them into a mesh and material. That is why
 * most tests set properties, step once and then read vertices, colours, materials or Size. The
 * wrapping test skips the step, since GetWrappedText works from the current settings.
 */
#include "libs/text_mesh/TextMesh.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovik {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::test::Near;
using Dirty = TextMesh::DirtyFlags;
using Effect = TextMesh::TextEffect;
using H = TextMesh::HorizontalAlignment;
using V = TextMesh::VerticalAlignment;

/// A face whose own size is 0, as a broken font file could report.
class SizelessFace final : public engine::FontFace {
public:
    // Only the size is unusable. The other metrics are ordinary, so an empty layout with this face
    // can be put down to the zero size alone.
    int fontSize() const override { return 0; }
    int lineHeight() const override { return 28; }
    int ascent() const override { return 22; }
    bool HasGlyph(char32_t) const override { return true; }
    engine::GlyphMetrics Measure(char32_t, int, engine::FontStyle) const override {
        // Same advance and glyph box as the fixture's fixed-metric font, whatever size is
        // requested.
        return {12, 0, 12, -6, 22};
    }
};

// The fixed-metric font at size 24: advance 12, line height 28, ascent 22, glyph box
// x 0 .. 12, y -6 .. 22. So the line advance is 24 + spacingY and the first line 22 high.
class TextMeshTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because the shader registration and font creation below
        // need the engine it prepares.
        EngineFixture::SetUp();
        engine::ShaderDeclaration shader;
        shader.name = "TextMesh/Alpha";
        engine::ShaderProperty mainTexture;
        mainTexture.name = "_MainTex";
        mainTexture.type = engine::ShaderPropertyType::Texture;
        engine::ShaderProperty alpha;
        alpha.name = "_AlphaColor";
        // 1 is opaque, the value the material tests expect to keep reading from the shared
        // material.
        alpha.defaultFloat = 1.0f;
        shader.properties = {mainTexture, alpha};
        // Has to happen before a text builds its material, since the shared material is expected
        // to carry the shader that Find returns for this name.
        engine::Shader::Register(shader);
        font = &engine::Font::CreateFixedMetric(24, 28, 12);
    }

    TextMesh& NewText(const std::string& text, const std::string& name = "Text") {
        // The game object owns the component, so the returned reference is good only until that
        // object is destroyed. Nothing is built yet: the caller can change more properties before
        // the first Step.
        TextMesh& mesh = engine::GameObject::Create(name)->AddComponent<TextMesh>();
        mesh.SetFont(font);
        mesh.SetText(text);
        return mesh;
    }

    // The four corners of one quad.
    static std::vector<Vector3> Quad(const TextMesh& text, int quad) {
        // Four consecutive vertices make a quad, so quad 2 is vertices 8 to 11. The mesh must
        // already be built and contain that quad, as neither is checked here. The corners are
        // returned as a copy and stay usable after a later rebuild.
        const std::vector<Vector3>& all = text.Mesh()->vertices();
        return {all.begin() + quad * 4, all.begin() + quad * 4 + 4};
    }

    // Not owned here. SetUp assigns a new font for each test.
    engine::Font* font = nullptr;
};

// Each case gives the full text, the limits and the exact lines with their widths. A limit of 0
// means unlimited in either direction.
TEST_F(TextMeshTest, WrapsWordsDigitGroupsAndLongWords) {
    struct Case {
        const char* name;
        const char* text;
        int maxWidth;
        int maxHeight;
        bool breakDigits;
        int spacingX;
        std::vector<std::string> lines;
        std::vector<float> widths;
    };
    // With 12 per character, "ab cdef" needs 84 and exceeds 60, so it breaks at the space, which
    // counts in neither line: 24 and 48. "Sum 1 000 000" needs 156 against 120: with the flag "1
    // 000 000" moves down whole at 108, without it "Sum 1 000" fills 108 and only the last group
    // wraps. Height is counted in line advances of 24, not line heights of 28, so 48 allows two
    // lines and 30 allows one.
    const std::vector<Case> cases = {
        {"fits on one line", "ab cd", 0, 0, true, 0, {"ab cd"}, {60}},
        {"second word wraps, first width without its space",
         "ab cdef",
         60,
         0,
         true,
         0,
         {"ab", "cdef"},
         {24, 48}},
        {"a space that overflows is dropped",
         "abcde fg",
         60,
         0,
         true,
         0,
         {"abcde", "fg"},
         {60, 24}},
        {"long word cut where it overflows",
         "abcdefgh",
         50,
         0,
         true,
         0,
         {"abcd", "efgh"},
         {48, 48}},
        {"digit groups stay one word",
         "Sum 1 000 000",
         120,
         0,
         true,
         0,
         {"Sum", "1 000 000"},
         {36, 108}},
        {"digit groups break without the flag",
         "Sum 1 000 000",
         120,
         0,
         false,
         0,
         {"Sum 1 000", "000"},
         {108, 36}},
        {"line feeds end lines", "ab cd\nef", 0, 0, true, 0, {"ab cd", "ef"}, {60, 24}},
        {"trailing spaces count in the width", "ab  ", 0, 0, true, 0, {"ab  "}, {48}},
        {"a leading space belongs to the word", " ab", 0, 0, true, 0, {" ab"}, {36}},
        {"spacing widens every character", "ab", 0, 0, true, 2, {"ab"}, {28}},
        {"a glyph wider than the limit keeps a line", "ab", 5, 0, true, 0, {"a", "b"}, {12, 12}},
        {"height 0 never limits", "a\nb\nc", 0, 0, true, 0, {"a", "b", "c"}, {12, 12, 12}},
        {"height of two lines shows two", "a\nb\nc", 0, 48, true, 0, {"a", "b"}, {12, 12}},
        {"height of one line stops wrapping", "ab cd ef", 30, 30, true, 0, {"ab"}, {24}},
        {"several characters of one byte sequence each",
         "\xc3\xa9\xc3\xa9 a",
         0,
         0,
         true,
         0,
         {"\xc3\xa9\xc3\xa9 a"},
         {48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextMesh& text = NewText(c.text);
        text.SetMaxWidth(c.maxWidth);
        text.SetMaxHeight(c.maxHeight);
        text.SetBreakDigits(c.breakDigits);
        // Spacing is added after the last character too: two characters at spacing 2 give 2 * (12
        // + 2) = 28, not 26.
        text.SetSpacingX(c.spacingX);
        const std::optional<TextMeshInfo> info = text.GetWrappedText();
        // Stops here on an empty result, because the next lines dereference the optional.
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->String, c.lines);
        // Widths count characters, not bytes: the last case holds six bytes but four characters,
        // hence 48.
        EXPECT_EQ(info->Length, c.widths);
        // Removes the text before the next case, so that each case starts from a newly created
        // component with default settings.
        engine::Destroy(&text.gameObject());
    }
}

// Every case starts from the valid two-line text and spoils one condition, so the empty result
// comes from that condition. Contrast the limits: 0 is unlimited, while a negative limit shows
// nothing.
TEST_F(TextMeshTest, NothingToShowGivesNoLinesAndZeroSize) {
    struct Case {
        const char* name;
        std::function<void(TextMesh&)> setUp;
    };
    // Created once and captured by reference in a case below, so it has to be declared ahead of
    // the table.
    engine::Font& sizeless =
        engine::Assets::Create<engine::Font>("Sizeless", std::make_unique<SizelessFace>());
    const std::vector<Case> cases = {
        {"empty text", [](TextMesh& t) { t.SetText(""); }},
        {"negative width", [](TextMesh& t) { t.SetMaxWidth(-1); }},
        {"negative height", [](TextMesh& t) { t.SetMaxHeight(-1); }},
        {"height below one line", [](TextMesh& t) { t.SetMaxHeight(23); }},
        {"font size 0", [](TextMesh& t) { t.SetFontSize(0); }},
        {"font of size 0", [&](TextMesh& t) { t.SetFont(&sizeless); }},
        {"no line advance under a height limit",
         [](TextMesh& t) {
             // The advance becomes 24 - 24 = 0, so a height of 100 cannot be turned into a number
             // of lines.
             t.SetSpacingY(-24);
             t.SetMaxHeight(100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextMesh& text = NewText("ab\ncd");
        c.setUp(text);
        EXPECT_FALSE(text.GetWrappedText().has_value());
        // Size is asked for twice: here before any build, when it must be worked out on demand,
        // and again after the Step, when the build has run.
        EXPECT_EQ(text.Size(), Vector2::zero());
        engine::Engine::Step(0.1);
        // The build still creates a mesh, only without vertices, unlike a text with no font, which
        // has no mesh at all.
        EXPECT_EQ(text.Mesh()->vertexCount(), 0);
        EXPECT_EQ(text.Size(), Vector2::zero());
        engine::Destroy(&text.gameObject());
    }

    // Without a height limit a zero line advance stacks the lines.
    TextMesh& stacked = NewText("ab\ncd");
    stacked.SetSpacingY(-24);
    ASSERT_TRUE(stacked.GetWrappedText().has_value());
    // Both lines survive although they share one baseline, because without a height limit the
    // advance is not needed to count lines.
    EXPECT_EQ(stacked.GetWrappedText()->String.size(), 2u);
}

// Checks one corner of the first glyph and the opposite corner of the last, which together fix
// both lines. Expected corners include the 0.5 padding around each glyph box. Centred, the block
// is 46 high, so the first pen is at 23 - 22 = 1 and its top at 1 + 22 + 0.5 = 23.5; the second
// pen is at -23 and its bottom at -23 - 6 - 0.5 = -29.5.
TEST_F(TextMeshTest, LinesFollowTheAlignments) {
    struct Case {
        const char* name;
        H horizontal;
        V vertical;
        Vector3 firstTopLeft;     // vertex 0 of "a"
        Vector3 lastBottomRight;  // vertex 2 of "c"
    };
    // "ab" is 24 wide, "c" 12; the second line sits 24 below the first.
    const Case cases[] = {
        {"centre", H::Center, V::Center, {-12.5f, 23.5f, 0}, {6.5f, -29.5f, 0}},
        {"left, last baseline on the origin",
         H::Left,
         V::Top,
         {-0.5f, 46.5f, 0},
         {12.5f, -6.5f, 0}},
        {"right, first top on the origin",
         H::Right,
         V::Bottom,
         {-24.5f, 0.5f, 0},
         {0.5f, -52.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextMesh& text = NewText("ab\nc");
        text.SetHorizontal(c.horizontal);
        text.SetVertical(c.vertical);
        engine::Engine::Step(0.1);
        // Three glyphs of four vertices. The line feed takes no quad, whereas a space does keep a
        // slot.
        ASSERT_EQ(text.Mesh()->vertexCount(), 12);
        EXPECT_TRUE(Near(Quad(text, 0)[0], c.firstTopLeft));
        EXPECT_TRUE(Near(Quad(text, 2)[2], c.lastBottomRight));
        // The height is one advance plus the first line, 24 + 22 = 46, and alignment does not
        // alter it. The part of the glyph box below the last baseline is not counted.
        EXPECT_EQ(text.Size(), Vector2(24.0f, 46.0f));
        engine::Destroy(&text.gameObject());
    }
}

TEST_F(TextMeshTest, QuadHasPaddedCornersTwoTrianglesAndTheSolidColour) {
    TextMesh& text = NewText("a");
    text.SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    // Scales the padding along with the glyph: the left edge is 2 * (-6 - 0.5) = -13 and the top 2
    // * (-11 + 22 + 0.5) = 23.
    text.SetCharacterSize(2.0f);
    engine::Engine::Step(0.1);
    // Pen at (0, -11) for a centred single line, scaled by 2.
    const std::vector<Vector3> expected = {
        {-13.0f, 23.0f, 0}, {13.0f, 23.0f, 0}, {13.0f, -35.0f, 0}, {-13.0f, -35.0f, 0}};
    const std::vector<Vector3> quad = Quad(text, 0);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(quad[i], expected[i]));
        // Vertices keep the red, green and blue but get alpha 1, although 0.5 was set.
        // Transparency is carried by the material, so writing it here as well would apply it
        // twice.
        EXPECT_EQ(text.Mesh()->colors()[i], Color(0.2f, 0.4f, 0.6f, 1.0f));
    }
    EXPECT_EQ(text.Mesh()->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));

    // The atlas keeps its top edge above its bottom one, so the corners move half a texel as
    // for a flipped glyph.
    engine::CharacterInfo glyph;
    ASSERT_TRUE(font->GetCharacterInfo(U'a', glyph, 24));
    const engine::Texture* atlas = font->material()->mainTexture();
    // Half a texel in uv units, which depends on the atlas dimensions and so is computed from the
    // texture in use.
    const float hx = 0.5f / static_cast<float>(atlas->width());
    const float hy = 0.5f / static_cast<float>(atlas->height());
    // Listed in vertex order: top left, top right, bottom right, bottom left.
    const std::vector<Vector2> uv = {
        glyph.uvTopLeft + Vector2(hx, hy), glyph.uvTopRight + Vector2(hx, -hy),
        glyph.uvBottomRight + Vector2(-hx, -hy), glyph.uvBottomLeft + Vector2(-hx, hy)};
    for (std::size_t i = 0; i < uv.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text.Mesh()->uv()[i], uv[i]);
    }
    // Size stays in unscaled units: the character size of 2 enlarges the quad but not this result.
    EXPECT_EQ(text.Size(), Vector2(12.0f, 22.0f));
}

TEST_F(TextMeshTest, EffectCopiesComeInBlocksUnderTheGlyphs) {
    TextMesh& text = NewText("a b");
    text.SetHorizontal(H::Left);
    text.SetVertical(V::Bottom);
    // The value 3 combines shadow and outline, so both kinds of copies appear in the mesh.
    text.SetEffect(static_cast<Effect>(3));
    text.SetOutlineSize(2.0f);
    text.SetOutlineColor(Color::blue());
    text.SetShadowOffset({3.0f, -3.0f});
    text.SetShadowColor(Color::black());
    // Each layer moves back by one shift: glyphs at 0, outlines at 0.5, the shadow at 2 * 0.5 = 1.
    text.SetEffectsShiftZ(0.5f);
    engine::Engine::Step(0.1);

    // Three characters (the space included) in ten blocks: shadow, eight outlines, glyphs.
    ASSERT_EQ(text.Mesh()->vertexCount(), 3 * 10 * 4);
    struct Block {
        const char* name;
        int block;
        Vector3 offset;
        Color color;
    };
    // The index doubles as the position in the vertex buffer. The glyphs come last because the
    // triangles of later blocks follow those of the effects beneath them.
    const Block blocks[] = {
        {"shadow", 0, {3, -3, 1.0f}, Color::black()},
        {"outline +x", 1, {2, 0, 0.5f}, Color::blue()},
        {"outline +y", 2, {0, 2, 0.5f}, Color::blue()},
        {"outline -x", 3, {-2, 0, 0.5f}, Color::blue()},
        {"outline -y", 4, {0, -2, 0.5f}, Color::blue()},
        {"outline ++", 5, {2, 2, 0.5f}, Color::blue()},
        {"outline +-", 6, {2, -2, 0.5f}, Color::blue()},
        {"outline -+", 7, {-2, 2, 0.5f}, Color::blue()},
        {"outline --", 8, {-2, -2, 0.5f}, Color::blue()},
        {"glyph", 9, {0, 0, 0}, Color::white()},
    };
    // "a" at pen (0, -22): its top left corner is (-0.5, 0.5); "b" follows the space at x 24.
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.name);
        // A block spans three quads, so the shadow starts at quad 0 and the glyphs at quad 9 * 3 =
        // 27. Visible characters are packed at the front of the block: "b" is its second quad
        // although it is the third character.
        EXPECT_TRUE(Near(Quad(text, b.block * 3)[0], Vector3(-0.5f, 0.5f, 0) + b.offset));
        EXPECT_TRUE(Near(Quad(text, b.block * 3 + 1)[0], Vector3(23.5f, 0.5f, 0) + b.offset));
        // Colours are per vertex, so a block's first colour is at block * 3 quads * 4 corners, 108
        // for the glyphs.
        EXPECT_EQ(text.Mesh()->colors()[static_cast<std::size_t>(b.block * 3 * 4)], b.color);
        // The space's slot stays empty.
        for (const Vector3& corner : Quad(text, b.block * 3 + 2)) {
            EXPECT_EQ(corner, Vector3::zero());
        }
    }
}

// Guards against needless rebuilds: an unchanged value, or a property of an effect that is
// switched off, must raise nothing. The value 3 among the expected flags is mesh and material
// together.
TEST_F(TextMeshTest, SettersRaiseOnlyTheFlagsTheyNeed) {
    struct Case {
        const char* name;
        Effect effect;
        std::function<void(TextMesh&)> set;
        Dirty expected;
    };
    const std::vector<Case> cases = {
        {"same text", Effect::None, [](TextMesh& t) { t.SetText("ab"); }, Dirty::None},
        {"new text", Effect::None, [](TextMesh& t) { t.SetText("abc"); }, Dirty::Mesh},
        {"alpha only", Effect::None,
         [](TextMesh& t) {
             // White is the starting colour, so only alpha differs here and the vertices can stay
             // as they are.
             t.SetColor({1, 1, 1, 0.5f});
         },
         Dirty::Material},
        {"red only", Effect::None,
         [](TextMesh& t) {
             t.SetColor({0.5f, 1, 1, 1});
         },
         Dirty::Mesh},
        {"colour and alpha", Effect::None,
         [](TextMesh& t) {
             t.SetColor({0, 0, 0, 0});
         },
         static_cast<Dirty>(3)},
        {"outline colour under a shadow", Effect::Shadow,
         [](TextMesh& t) { t.SetOutlineColor(Color::green()); }, Dirty::None},
        {"outline colour under an outline", Effect::Outline,
         [](TextMesh& t) { t.SetOutlineColor(Color::green()); }, Dirty::Mesh},
        {"outline size under both", static_cast<Effect>(3),
         [](TextMesh& t) { t.SetOutlineSize(1.5f); }, Dirty::Mesh},
        {"shadow offset without effects", Effect::None,
         [](TextMesh& t) {
             t.SetShadowOffset({1, 1});
         },
         Dirty::None},
        {"shadow colour under a shadow", Effect::Shadow,
         [](TextMesh& t) { t.SetShadowColor(Color::red()); }, Dirty::Mesh},
        {"font then font size", Effect::None,
         [](TextMesh& t) {
             // A new font object counts as a change even with identical metrics. The flags are
             // read after both calls, so the case checks what they raise together.
             t.SetFont(&engine::Font::CreateFixedMetric(24, 28, 12));
             t.SetFontSize(30);
         },
         static_cast<Dirty>(3)},
        {"sorting order", Effect::None, [](TextMesh& t) { t.SetSortingOrder(7); }, Dirty::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextMesh& text = NewText("ab");
        text.SetEffect(c.effect);
        EXPECT_TRUE(text.AllDirty());
        // Builds at once and clears the flags that a new text starts with. Without this, the flags
        // raised by the tested setter could not be told apart from the initial ones.
        text.UpdateView(true);
        ASSERT_FALSE(text.Dirty());
        c.set(text);
        EXPECT_EQ(text.RaisedDirtyFlags(), c.expected);
        engine::Destroy(&text.gameObject());
    }

    TextMesh& sorted = NewText("ab");
    sorted.SetSortingOrder(7);
    // The order goes straight to the renderer without a Step, which is why it needs no dirty flag.
    EXPECT_EQ(sorted.Renderer()->sortingOrder(), 7);
}

TEST_F(TextMeshTest, WithoutAFontNothingIsBuiltAndTheFlagsStay) {
    TextMesh& text = NewText("ab");
    text.SetFont(nullptr);
    engine::Engine::Step(0.1);
    // The flags have to survive the skipped build, otherwise assigning a font later might not
    // trigger everything the first build needs.
    EXPECT_TRUE(text.AllDirty());
    EXPECT_EQ(text.Mesh(), nullptr);

    text.SetFont(font);
    engine::Engine::Step(0.1);
    EXPECT_FALSE(text.Dirty());
    EXPECT_EQ(text.Mesh()->vertexCount(), 8);
    // The filter must point at the very mesh the text fills, or the renderer would draw something
    // else.
    EXPECT_EQ(text.GetComponent<engine::MeshFilter>()->sharedMesh(), text.Mesh());
    EXPECT_TRUE(text.Mesh()->isDynamic());
}

// Follows one text from opaque to translucent and back while another keeps using the shared
// material, which must not change at any point.
TEST_F(TextMeshTest, OpaqueTextsShareOneMaterialAndTranslucentOnesOwnOne) {
    TextMesh& first = NewText("ab", "First");
    TextMesh& second = NewText("cd", "Second");
    engine::Engine::Step(0.1);
    engine::Material* shared = first.Renderer()->sharedMaterial();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(second.Renderer()->sharedMaterial(), shared);
    EXPECT_EQ(shared->name(), font->name());
    EXPECT_EQ(shared->shader(), engine::Shader::Find("TextMesh/Alpha"));
    EXPECT_EQ(shared->mainTexture(), font->material()->mainTexture());
    EXPECT_EQ(TextMesh::FindMaterial(font), shared);

    const int alpha = TextMesh::AlphaColor();
    second.SetColor({1, 1, 1, 0.5f});
    engine::Engine::Step(0.1);
    // A Ref turns false once its object is destroyed, which lets the test see the private material
    // disappear. A raw pointer could not show that.
    const engine::Ref<engine::Material> own = second.Renderer()->sharedMaterial();
    ASSERT_TRUE(own);
    EXPECT_NE(own.get(), shared);
    EXPECT_EQ(own->name(), "");
    EXPECT_FLOAT_EQ(own->GetFloat(alpha), 0.5f);
    // The faded text must write its alpha to its own copy. On the shared material it would fade
    // the first text as well.
    EXPECT_FLOAT_EQ(shared->GetFloat(alpha), 1.0f);

    // Back to opaque: the private copy goes and the shared one returns.
    second.SetColor({1, 1, 1, 1});
    engine::Engine::Step(0.1);
    EXPECT_EQ(second.Renderer()->sharedMaterial(), shared);
    EXPECT_FALSE(own);

    // Above 1 is still opaque and never written onto the shared material.
    second.SetColor({1, 1, 1, 1.5f});
    engine::Engine::Step(0.1);
    EXPECT_EQ(second.Renderer()->sharedMaterial(), shared);
    EXPECT_FLOAT_EQ(shared->GetFloat(alpha), 1.0f);
}

// One text uses the font's shared material and the other a private one, so the test separates what
// a text owns from what it merely borrows.
TEST_F(TextMeshTest, DestroyedTextFreesItsMeshAndPrivateMaterialOnly) {
    TextMesh& opaque = NewText("ab", "Opaque");
    TextMesh& faded = NewText("cd", "Faded");
    faded.SetColor({1, 1, 1, 0.25f});
    engine::Engine::Step(0.1);
    const engine::Ref<engine::Material> shared = opaque.Renderer()->sharedMaterial();
    const engine::Ref<engine::Material> own = faded.Renderer()->sharedMaterial();
    // The handles are taken before the destruction, since the component can no longer be asked
    // afterwards.
    const engine::Ref<engine::Mesh> mesh = faded.Mesh();
    ASSERT_TRUE(own);
    ASSERT_TRUE(mesh);

    engine::Destroy(&faded.gameObject());
    engine::Engine::Step(0.1);
    EXPECT_FALSE(own);
    EXPECT_FALSE(mesh);
    EXPECT_TRUE(shared);
    EXPECT_EQ(opaque.Renderer()->sharedMaterial(), shared.get());
}

// Instantiating copies a text that is already built. The copy must not adopt the original's mesh
// or private material, or changing or destroying one would affect the other.
TEST_F(TextMeshTest, CloneBuildsItsOwnMeshAndMaterial) {
    TextMesh& original = NewText("ab");
    original.SetColor({1, 1, 1, 0.5f});
    engine::Engine::Step(0.1);
    TextMesh* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // A different alpha from the original's 0.5 reveals sharing: with one common material both
    // would read the same value.
    copy->SetColor({1, 1, 1, 0.25f});
    engine::Engine::Step(0.1);

    const engine::Ref<engine::Material> mine = original.Renderer()->sharedMaterial();
    ASSERT_TRUE(mine);
    ASSERT_NE(copy->Renderer()->sharedMaterial(), mine.get());
    EXPECT_NE(copy->Mesh(), original.Mesh());
    EXPECT_FLOAT_EQ(mine->GetFloat(TextMesh::AlphaColor()), 0.5f);
    EXPECT_FLOAT_EQ(copy->Renderer()->sharedMaterial()->GetFloat(TextMesh::AlphaColor()), 0.25f);

    engine::Destroy(&copy->gameObject());
    engine::Engine::Step(0.1);
    // Destroying the copy must leave the original's material alive and its mesh intact, with two
    // glyphs of four vertices.
    EXPECT_TRUE(mine);
    EXPECT_EQ(original.Mesh()->vertexCount(), 8);
}

TEST_F(TextMeshTest, FontTextureRebuildRebuildsTheMeshAtOnce) {
    TextMesh& text = NewText("ab");
    engine::Engine::Step(0.1);
    // Leaves a pending change, so the flags show whether an event caused a build.
    text.SetText("abc");
    engine::Font& other = engine::Font::CreateFixedMetric(24, 28, 12);
    // The event is common to all fonts and passes the rebuilt one, so a text has to ignore fonts
    // other than its own, even one with equal metrics.
    engine::Font::textureRebuilt().Raise(other);
    EXPECT_TRUE(text.Dirty());

    // For its own font the text rebuilds inside the event, without waiting for a Step, and picks
    // up the pending "abc": 3 * 4 = 12 vertices.
    engine::Font::textureRebuilt().Raise(*font);
    EXPECT_FALSE(text.Dirty());
    EXPECT_EQ(text.Mesh()->vertexCount(), 12);
}

TEST_F(TextMeshTest, SizeBeforeTheFirstBuildIsCachedUntilTheNextBuild) {
    TextMesh& text = NewText("ab");
    // No build has happened, so this call measures the text itself and keeps the result.
    EXPECT_EQ(text.Size(), Vector2(24.0f, 22.0f));
    text.SetText("ab\nabcd");
    // Still the size of "ab": changing the text does not discard the cached value, so callers see
    // the new size only after the next build.
    EXPECT_EQ(text.Size(), Vector2(24.0f, 22.0f));
    engine::Engine::Step(0.1);
    // The widest line decides the width, 4 * 12 = 48, and the height is 24 + 22 = 46.
    EXPECT_EQ(text.Size(), Vector2(48.0f, 46.0f));

    // The line advance is 24 + spacingY whatever the 28 of line height.
    text.SetSpacingY(6);
    engine::Engine::Step(0.1);
    // The advance is now 24 + 6 = 30, giving 30 + 22 = 52. Counting from the line height would
    // give 28 + 6 + 22 = 56.
    EXPECT_EQ(text.Size(), Vector2(48.0f, 52.0f));
}

}  // namespace
}  // namespace Tovik
