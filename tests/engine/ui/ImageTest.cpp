/*
 * Checks the meshes, texture coordinates and sizes that Image and RawImage produce from their
 * settings. A test makes a graphic, sets its properties and, where the mesh matters, calls Frame()
 * so that it is built before the vertices are read. Expected bounds are in the graphic's own space
 * with the pivot as origin, so a centred 200x100 image spans -100 to 100 and -50 to 50.
 */
#include "engine/ui/Image.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

class ImageTest : public test::UiFixture {
protected:
    // A 64x32 sprite in the upper-right quarter of a 128x64 texture.
    Sprite& MakeSprite() {
        Texture2D& texture = Assets::Create<Texture2D>(128, 64, "Atlas");
        return Sprite::Create(&texture, Rect{64, 32, 64, 32});
    }

    // The extent of the built mesh, in the image's local space.
    static Rect MeshBounds(const Graphic& graphic) {
        // Seeded inside out, so the first vertex replaces both corners. With no vertices the seeds
        // would remain and give an inverted rect, so callers must rule out an empty mesh first.
        Vector2 low{1e9f, 1e9f};
        Vector2 high{-1e9f, -1e9f};
        for (const UIVertex& v : graphic.mesh().vertices()) {
            low = Vector2::Min(low, {v.position.x, v.position.y});
            high = Vector2::Max(high, {v.position.x, v.position.y});
        }
        return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    }
};

TEST_F(ImageTest, FillAmountIsClamped) {
    Image& image = Make<Image>("Bar");
    const struct {
        float set;
        float read;
    } cases[] = {{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        image.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.read);
    }
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // Read per method: 0 is the left edge and 1 the right for Horizontal, while 0 is the bottom
    // for Vertical and Radial360.
    int origin;
    float amount;
    int vertices;
    Rect bounds;
};

TEST_F(ImageTest, AFilledImageDrawsOnlyItsFilledPart) {
    Image& image = Make<Image>("Bar", {200, 100});
    image.SetSprite(&MakeSprite());
    image.SetType(Image::Type::Filled);
    // A quarter of 200 is 50 wide, starting at x = -100 from the left or ending at x = 100 from
    // the right. Half round from the bottom covers the left half, so the sweep runs clockwise. A
    // full circle needs just a plain quad of four vertices.
    const FillCase cases[] = {
        {"a quarter from the left",
         Image::FillMethod::Horizontal,
         0,
         0.25f,
         4,
         {-100, -50, 50, 100}},
        {"a quarter from the right",
         Image::FillMethod::Horizontal,
         1,
         0.25f,
         4,
         {50, -50, 50, 100}},
        {"most from the bottom", Image::FillMethod::Vertical, 0, 0.75f, 4, {-100, -50, 200, 75}},
        {"empty", Image::FillMethod::Vertical, 0, 0.0f, 0, {}},
        {"half round from the bottom",
         Image::FillMethod::Radial360,
         0,
         0.5f,
         5,
         {-100, -50, 100, 100}},
        {"full", Image::FillMethod::Radial360, 0, 1.0f, 4, {-100, -50, 200, 100}},
    };
    // One image goes through all the cases, so the empty one also shows that the vertices of the
    // case before are dropped.
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        Frame();
        ASSERT_EQ(image.mesh().currentVertCount(), c.vertices);
        if (c.vertices > 0) {
            EXPECT_TRUE(test::Near(MeshBounds(image), c.bounds));
        }
    }
}

TEST_F(ImageTest, TheSpriteUvsCoverOnlyTheSpritesPartOfTheTexture) {
    Image& image = Make<Image>("Icon", {200, 100});
    Sprite& sprite = MakeSprite();
    image.SetSprite(&sprite);
    Frame();
    EXPECT_EQ(image.mainTexture(), sprite.texture());
    // Vertex 0 is the bottom-left corner and 2 the top-right. The sprite starts at pixel (64, 32)
    // of 128x64, hence (0.5, 0.5).
    const UIVertex bottomLeft = image.mesh().vertices()[0];
    const UIVertex topRight = image.mesh().vertices()[2];
    EXPECT_TRUE(test::Near(bottomLeft.uv0, {0.5f, 0.5f}));
    EXPECT_TRUE(test::Near(topRight.uv0, {1.0f, 1.0f}));
}

TEST_F(ImageTest, SetNativeSizeTakesTheSpritesPixelSize) {
    Image& image = Make<Image>("Icon", {0, 0});
    RectTransform& rect = *image.rectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});

    // Without a sprite this leaves the rect alone: it still stretches over the whole 1080x1920
    // canvas.
    image.SetNativeSize();
    EXPECT_TRUE(test::Near(rect.rect().size(), {1080.0f, 1920.0f}));

    image.SetSprite(&MakeSprite());
    // Now the anchors collapse onto anchorMin, so the size is the sprite's alone; left stretched,
    // a size delta of 64x32 would add to the canvas size.
    image.SetNativeSize();
    EXPECT_TRUE(test::Near(rect.anchorMax(), {0.0f, 0.0f}));
    EXPECT_TRUE(test::Near(rect.rect().size(), {64.0f, 32.0f}));
    EXPECT_FLOAT_EQ(image.preferredWidth(), 64.0f);
    EXPECT_FLOAT_EQ(image.preferredHeight(), 32.0f);
}

TEST_F(ImageTest, PreserveAspectShrinksTowardsThePivot) {
    Image& image = Make<Image>("Icon", {200, 200});
    image.SetSprite(&MakeSprite());
    image.SetPreserveAspect(true);
    // Puts the local rect at y 0 to 200, so the 100 units of spare height are all left at the top.
    image.rectTransform()->SetPivot({0.5f, 0.0f});
    Frame();
    // 2:1 in a square rect: full width, half height, sitting on the bottom edge like the pivot.
    EXPECT_TRUE(test::Near(MeshBounds(image), {-100, 0, 200, 100}));
}

TEST_F(ImageTest, ARawImageShowsItsUvRectAndSizesToIt) {
    RawImage& raw = Make<RawImage>("Photo");
    Texture2D& texture = Assets::Create<Texture2D>(256, 128, "Photo");
    raw.SetTexture(&texture);
    raw.SetUvRect({0.5f, 0.0f, 0.5f, 1.0f});
    // Half of the 256 pixels across and all 128 down give 128x128.
    raw.SetNativeSize();
    Frame();
    EXPECT_EQ(raw.mainTexture(), &texture);
    EXPECT_TRUE(test::Near(raw.rectTransform()->rect().size(), {128.0f, 128.0f}));
    EXPECT_TRUE(test::Near(raw.mesh().vertices()[0].uv0, {0.5f, 0.0f}));
    EXPECT_TRUE(test::Near(raw.mesh().vertices()[2].uv0, {1.0f, 1.0f}));
}

}  // namespace
}  // namespace engine
