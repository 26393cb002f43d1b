/*
 * Checks the mesh, rects, tween and texture of a shade that frames a rectangular hole, and of its
 * image variant where the two differ. Make() gives both the same geometry: a focused rect, a
 * margin that widens it to the outer edge and a padding that narrows it to the inner edge.
 * Positions() rebuilds the graphic before reading, so a setter's effect shows up in the vertices.
 * Tests that look at dirty flags call Rebuild() themselves, since a rebuild clears them.
 */
#include "framework/ui/RectHoleShade.h"

#include "tests/framework/FrameworkFixture.h"

#include "framework/ui/RectHoleImage.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace PlexaTools::UI {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Allows for float rounding in the interpolated and inset positions.
constexpr float Tolerance = 1e-4f;

class RectHoleShadeTest : public test::FrameworkFixture {
protected:
    // A 200 x 100 graphic centred on its origin: its rect is (-100, -50) to (100, 50).
    template <class G>
    G& Make() {
        // The focused rect runs from (10, 10) to (50, 30). Margin 5 puts the outer edge at (5, 5)
        // to (55, 35), and padding 2 puts the inner edge at (12, 12) to (48, 28).
        GameObject& go = *GameObject::Create("Shade");
        go.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 100.0f});
        auto& graphic = go.AddComponent<G>();
        graphic.SetFocusedRect({10.0f, 10.0f, 40.0f, 20.0f});
        graphic.SetMargin(5.0f);
        graphic.SetPadding(2.0f);
        return graphic;
    }

    static std::vector<Vector3> Positions(engine::Graphic& graphic) {
        // Setters only mark the graphic dirty, so without a rebuild the mesh would still hold the
        // previous shape.
        graphic.Rebuild();
        std::vector<Vector3> positions;
        for (const engine::UIVertex& v : graphic.mesh().vertices()) {
            positions.push_back(v.position);
        }
        return positions;
    }

    static void ExpectNear(Vector3 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, Tolerance);
        EXPECT_NEAR(actual.y, expected.y, Tolerance);
        EXPECT_EQ(actual.z, 0.0f);
    }
};

TEST_F(RectHoleShadeTest, MeshHasTwentyVerticesAndFourBandsAroundTheHole) {
    auto& shade = Make<RectHoleShade>();
    shade.SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    const std::vector<Vector3> p = Positions(shade);
    ASSERT_EQ(p.size(), 20u);
    // Four bands of 18 indices, which is six triangles each.
    ASSERT_EQ(shade.mesh().indices().size(), 72u);
    struct Case {
        int index;
        Vector2 position;
        Vector2 uv;
    };
    // F = (10, 10)-(50, 30); I inset by 2; O outset by 5.
    const Case cases[] = {
        {0, {-100.0f, -50.0f}, {0.0f, 0.0f}}, {1, {5.0f, 5.0f}, {0.0f, 0.0f}},
        {2, {12.0f, 12.0f}, {0.5f, 0.5f}},    {3, {12.0f, 5.0f}, {0.5f, 0.0f}},
        {8, {5.0f, 28.0f}, {0.0f, 0.5f}},     {10, {100.0f, 50.0f}, {1.0f, 1.0f}},
        {13, {48.0f, 35.0f}, {0.5f, 1.0f}},   {19, {55.0f, 12.0f}, {1.0f, 0.5f}},
    };
    // Coordinates follow a vertex's role, not its position: the outer edge has 0 or 1 and the
    // inner edge 0.5. Vertices 0 and 1 therefore share (0, 0) although they lie far apart. An
    // alpha of 0.5 is 127.5 of 255 and is stored as 128.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ExpectNear(p[c.index], c.position);
        const engine::UIVertex v = shade.mesh().GetUIVertex(c.index);
        EXPECT_EQ(v.uv0, c.uv);
        EXPECT_EQ(v.color, (engine::Color32{0, 0, 0, 128}));
        EXPECT_EQ(v.normal, Vector3::zero());
    }
    const std::vector<int> bottomBand = {0,  16, 1,  16, 0,  15, 1,  3, 2,
                                         16, 17, 18, 3,  17, 2,  17, 3, 18};
    const std::vector<int>& indices = shade.mesh().indices();
    // The order of the indices is fixed as well as their number, because it decides how each band
    // is split into triangles. The last six close the final band with two triangles that share the
    // edge from vertex 2 to vertex 8.
    EXPECT_EQ(std::vector<int>(indices.begin(), indices.begin() + 18), bottomBand);
    EXPECT_EQ(std::vector<int>(indices.end() - 6, indices.end()),
              (std::vector<int>{8, 2, 7, 2, 8, 4}));
}

TEST_F(RectHoleShadeTest, LerpZeroSpreadsTheHoleOverTheGraphicAndOutOfRangeIsClamped) {
    auto& shade = Make<RectHoleShade>();
    // Padding would push the inner edge inside the graphic, so it has to be 0 for the check below.
    // At lerp 0 the focused rect equals the graphic's own rect.
    shade.SetPadding(0.0f);
    shade.SetRectLerp(0.0f);
    const std::vector<Vector3> atZero = Positions(shade);
    for (const Vector3& v : atZero) {
        // Nothing strictly inside the graphic's rect: all that is drawn lies in the margin.
        EXPECT_FALSE(v.x > -100.0f && v.x < 100.0f && v.y > -50.0f && v.y < 50.0f);
    }
    shade.SetRectLerp(-0.5f);
    EXPECT_EQ(Positions(shade), atZero);

    shade.SetRectLerp(1.0f);
    const std::vector<Vector3> atOne = Positions(shade);
    shade.SetRectLerp(1.7f);
    EXPECT_EQ(Positions(shade), atOne);
    // The corner is midway between (-100, -50) and (10, 10), and the size midway between 200 x 100
    // and 40 x 20. Margin 5 then moves vertex 1 from (-45, -20) to (-50, -25).
    shade.SetRectLerp(0.5f);
    // F halfway: corner (-45, -20), size (120, 60).
    ExpectNear(Positions(shade)[1], {-50.0f, -25.0f});
}

TEST_F(RectHoleShadeTest, OversizedPaddingInvertsOnlyTheShade) {
    struct Case {
        const char* name;
        bool image;
        Vector2 innerMin;  // vertex 2
        Vector2 innerMax;  // vertex 12
    };
    // F is 40 x 20 at (10, 10): the image limits the padding to 10, a line along x at y = 20.
    const Case cases[] = {
        {"image collapses to a line", true, {20.0f, 20.0f}, {40.0f, 20.0f}},
        {"shade inverts", false, {40.0f, 40.0f}, {20.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        // The two types share only the Graphic interface here, so the padding is set before the
        // type is dropped.
        engine::Graphic* graphic = nullptr;
        if (c.image) {
            auto& image = Make<RectHoleImage>();
            image.SetPadding(30.0f);
            graphic = &image;
        } else {
            // The shade applies the full 30: its inner minimum becomes 10 + 30 = 40 on both axes
            // and its maximum (50 - 30, 30 - 30) = (20, 0), so the two corners swap sides.
            auto& shade = Make<RectHoleShade>();
            shade.SetPadding(30.0f);
            graphic = &shade;
        }
        const std::vector<Vector3> p = Positions(*graphic);
        ExpectNear(p[2], c.innerMin);
        ExpectNear(p[12], c.innerMax);
    }
}

TEST_F(RectHoleShadeTest, MarginZeroPutsTheOuterEdgeOnTheFocusedRect) {
    auto& shade = Make<RectHoleShade>();
    shade.SetMargin(0.0f);
    const std::vector<Vector3> p = Positions(shade);
    // Vertices 1 and 11 are opposite corners of the outer edge.
    ExpectNear(p[1], {10.0f, 10.0f});
    ExpectNear(p[11], {50.0f, 30.0f});
}

TEST_F(RectHoleShadeTest, DerivedRectsReadTheAuthoredRectAndSettersRebuild) {
    auto& shade = Make<RectHoleShade>();
    // Lerp 0 would spread the drawn hole over the graphic, yet the rects below still come from the
    // authored 40 x 20 at (10, 10). Padding 30 on each side leaves a width of 40 - 60 = -20 and a
    // height of 20 - 60 = -40.
    shade.SetRectLerp(0.0f);
    shade.SetPadding(30.0f);
    EXPECT_EQ(shade.PaddingRect(), (Rect{40.0f, 40.0f, -20.0f, -40.0f}));
    EXPECT_EQ(shade.MarnigRect(), (Rect{5.0f, 5.0f, 50.0f, 30.0f}));

    // Moving the centre keeps the size, so the corner becomes (-20, -10). Changing the size keeps
    // that corner, so the centre moves to (-20 + 5, -10 + 3) = (-15, -7).
    shade.SetFocusedRectCenter({0.0f, 0.0f});
    EXPECT_EQ(shade.FocusedRect(), (Rect{-20.0f, -10.0f, 40.0f, 20.0f}));
    shade.SetFocusedRectSize({10.0f, 6.0f});
    EXPECT_EQ(shade.FocusedRect(), (Rect{-20.0f, -10.0f, 10.0f, 6.0f}));
    EXPECT_EQ(shade.FocusedRectCenter(), Vector2(-15.0f, -7.0f));

    // The rebuild clears the flag, so the one seen afterwards can only come from SetMargin().
    shade.Rebuild();
    EXPECT_FALSE(shade.verticesDirty());
    shade.SetMargin(7.0f);
    EXPECT_TRUE(shade.verticesDirty());
}

TEST_F(RectHoleShadeTest, DoLerpRectTweensOnScaledTime) {
    auto& shade = Make<RectHoleShade>();
    shade.SetRectLerp(0.0f);
    // Linear easing makes the halfway value exactly 0.5. The middle step runs at time scale 0 and
    // adds nothing, so 0.5 s of scaled time takes three steps of 0.25 s.
    shade.DoLerpRect(1.0f, 0.5f).SetEase(engine::Ease::Linear);
    engine::Engine::Step(0.25);
    EXPECT_FLOAT_EQ(shade.RectLerp(), 0.5f);
    engine::Time::SetTimeScale(0.0f);
    engine::Engine::Step(0.25);
    EXPECT_FLOAT_EQ(shade.RectLerp(), 0.5f);
    engine::Time::SetTimeScale(1.0f);
    engine::Engine::Step(0.25);
    EXPECT_FLOAT_EQ(shade.RectLerp(), 1.0f);
}

TEST_F(RectHoleShadeTest, TextureFallsBackToWhiteAndOnlyAChangeDirtiesTheMaterial) {
    auto& shade = Make<RectHoleShade>();
    EXPECT_EQ(shade.mainTexture(), &engine::Texture2D::whiteTexture());
    auto& texture = engine::Assets::Create<engine::Texture2D>(16, 16);
    shade.SetTexture(&texture);
    EXPECT_EQ(shade.mainTexture(), &texture);
    // Clears the flag left by the first assignment, so that the repeated one is tested alone.
    shade.Rebuild();
    shade.SetTexture(&texture);
    EXPECT_FALSE(shade.materialDirty());
}

TEST_F(RectHoleShadeTest, ImageMapsCoordinatesOverItsSpriteInsetByHalfATexel) {
    auto& image = Make<RectHoleImage>();
    image.Rebuild();
    // Without a sprite the image has no area to map, and the coordinates stay at zero.
    for (const engine::UIVertex& v : image.mesh().vertices()) {
        EXPECT_EQ(v.uv0, Vector2(0.0f, 0.0f));
    }
    auto& texture = engine::Assets::Create<engine::Texture2D>(100, 100);
    // The sprite is the left half of a 100 x 100 texture, so u spans 0 to 0.5 and v spans 0 to 1.
    // Half a texel is 0.5 / 100 = 0.005, which gives outer limits of 0.005 and 0.495 in u, 0.005
    // and 0.995 in v. The inner vertex sits in the middle at (0.25, 0.5).
    image.SetSprite(&engine::Sprite::Create(&texture, {0.0f, 0.0f, 50.0f, 100.0f}));
    EXPECT_EQ(image.mainTexture(), &texture);
    // A new sprite rebuilds the material only; the vertices follow at their next rebuild.
    image.Rebuild();
    EXPECT_EQ(image.mesh().GetUIVertex(2).uv0, Vector2(0.0f, 0.0f));
    image.SetVerticesDirty();
    image.Rebuild();
    const engine::UIVertex centre = image.mesh().GetUIVertex(2);
    EXPECT_NEAR(centre.uv0.x, 0.25f, Tolerance);
    EXPECT_NEAR(centre.uv0.y, 0.5f, Tolerance);
    const engine::UIVertex top = image.mesh().GetUIVertex(10);
    EXPECT_NEAR(top.uv0.x, 0.495f, Tolerance);
    EXPECT_NEAR(top.uv0.y, 0.995f, Tolerance);
    const engine::UIVertex bottom = image.mesh().GetUIVertex(0);
    EXPECT_NEAR(bottom.uv0.x, 0.005f, Tolerance);
    EXPECT_NEAR(bottom.uv0.y, 0.005f, Tolerance);
}

}  // namespace
}  // namespace PlexaTools::UI
