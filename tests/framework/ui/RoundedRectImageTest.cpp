/*
 * Checks the mesh of a rounded rectangle: how radii are limited, linked or set per corner, when a
 * setter marks the vertices dirty, and how texture coordinates are laid out. Make() gives a
 * centred graphic of a chosen size, so expected positions follow from half the size and the
 * radius. At() reads the mesh as last built, so a test calls Rebuild() before it.
 */
#include "framework/ui/RoundedRectImage.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace PlexaTools::UI {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class RoundedRectImageTest : public test::FrameworkFixture {
protected:
    // A graphic of `size` centred on its origin.
    RoundedRectImage& Make(Vector2 size) {
        GameObject& go = *GameObject::Create("Panel");
        go.AddComponent<engine::RectTransform>().SetSizeDelta(size);
        return go.AddComponent<RoundedRectImage>();
    }

    static Vector3 At(RoundedRectImage& image, int index) {
        return image.mesh().GetUIVertex(index).position;
    }
};

TEST_F(RoundedRectImageTest, RadiusIsLimitedToHalfTheSmallerSide) {
    RoundedRectImage& image = Make({100.0f, 60.0f});  // (-50, -30) to (50, 30), radius 40
    image.Rebuild();
    // The 54 indices are 18 triangles, or nine quads. The last six form the middle quad between
    // the inner corners 2, 5, 8 and 15.
    ASSERT_EQ(image.mesh().currentVertCount(), 16);
    ASSERT_EQ(image.mesh().currentIndexCount(), 54);
    // Half of the smaller side is 30, so the radius of 40 becomes 30 and the inner corner lies at
    // (-50 + 30, -30 + 30) = (-20, 0).
    EXPECT_EQ(At(image, 2), Vector3(-20.0f, 0.0f, 0.0f));
    EXPECT_EQ(At(image, 8), Vector3(20.0f, 0.0f, 0.0f));
    // The side strips have no height: their inner corners meet.
    EXPECT_EQ(At(image, 1), At(image, 12));
    EXPECT_EQ(At(image, 6), At(image, 11));
    const std::vector<int>& indices = image.mesh().indices();
    EXPECT_EQ(std::vector<int>(indices.begin(), indices.begin() + 6),
              (std::vector<int>{0, 1, 3, 2, 3, 1}));
    EXPECT_EQ(std::vector<int>(indices.end() - 6, indices.end()),
              (std::vector<int>{2, 15, 5, 8, 5, 15}));
}

TEST_F(RoundedRectImageTest, UnlinkedCornersUseTheirOwnRadiiAndZeroIsSquare) {
    RoundedRectImage& image = Make({200.0f, 100.0f});  // (-100, -50) to (100, 50)
    image.SetIsCornersLinked(false);
    image.SetLeftBottomRadius(0.0f);
    image.SetRightBottomRadius(10.0f);
    // A negative radius is stored as 0, which puts the inner corner, vertex 8, on the outer corner
    // (100, 50).
    image.SetRigthTopRadius(-5.0f);
    image.SetLeftTopRadius(20.0f);
    EXPECT_EQ(image.RigthTopRadius(), 0.0f);
    image.Rebuild();
    struct Case {
        int index;
        Vector3 position;
    };
    const Case cases[] = {
        {0, {-100.0f, -50.0f, 0.0f}}, {2, {-100.0f, -50.0f, 0.0f}},  // square: no area
        {5, {90.0f, -40.0f, 0.0f}},   {8, {100.0f, 50.0f, 0.0f}},   {15, {-80.0f, 30.0f, 0.0f}},
    };
    // Each inner corner is its outer corner moved inwards by its own radius: 10 gives (100 - 10,
    // -50 + 10) for vertex 5, and 20 gives (-100 + 20, 50 - 20) for vertex 15.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(At(image, c.index), c.position);
    }
}

TEST_F(RoundedRectImageTest, RadiusWhileUnlinkedIsStoredAndUsedOnceLinked) {
    RoundedRectImage& image = Make({200.0f, 100.0f});
    image.SetIsCornersLinked(false);
    image.Rebuild();
    // The shared radius has no effect on the shape while the corners are unlinked, so the value is
    // kept but no rebuild is asked for.
    image.SetRadius(12.0f);
    EXPECT_FALSE(image.verticesDirty());
    EXPECT_EQ(image.Radius(), 12.0f);
    image.SetLeftTopRadius(40.0f);  // unchanged
    EXPECT_FALSE(image.verticesDirty());
    // Linking brings the stored 12 into use: vertex 2 moves to (-100 + 12, -50 + 12) = (-88, -38).
    image.SetIsCornersLinked(true);
    EXPECT_TRUE(image.verticesDirty());
    image.Rebuild();
    EXPECT_EQ(At(image, 2), Vector3(-88.0f, -38.0f, 0.0f));
    // The value is limited to 0 before it is stored, and going from 12 to 0 is a change, so the
    // vertices become dirty.
    image.SetRadius(-3.0f);
    EXPECT_EQ(image.Radius(), 0.0f);
    EXPECT_TRUE(image.verticesDirty());
}

TEST_F(RoundedRectImageTest, TextureCoordinatesRunOverTheSpriteOrZeroToOne) {
    RoundedRectImage& image = Make({200.0f, 100.0f});
    image.Rebuild();
    EXPECT_EQ(image.mesh().GetUIVertex(10).uv0, Vector2(1.0f, 1.0f));
    // An inner corner takes the middle of the range wherever it lies: at radius 40 vertex 2 is at
    // (-60, -10), not at the centre of the graphic.
    EXPECT_EQ(image.mesh().GetUIVertex(2).uv0, Vector2(0.5f, 0.5f));

    auto& texture = engine::Assets::Create<engine::Texture2D>(100, 100);
    // The sprite is the right half of the texture, so u runs from 0.5 to 1 with its middle at
    // 0.75.
    image.SetSprite(&engine::Sprite::Create(&texture, {50.0f, 0.0f, 50.0f, 100.0f}));
    image.SetVerticesDirty();
    image.Rebuild();
    // No half-texel inset here.
    EXPECT_EQ(image.mesh().GetUIVertex(0).uv0, Vector2(0.5f, 0.0f));
    EXPECT_EQ(image.mesh().GetUIVertex(10).uv0, Vector2(1.0f, 1.0f));
    EXPECT_EQ(image.mesh().GetUIVertex(2).uv0, Vector2(0.75f, 0.5f));
}

}  // namespace
}  // namespace PlexaTools::UI
