/*
 * Checks when a graphic rebuilds its vertices and material, and what ends up in its mesh. Setters
 * mark parts dirty, and the next canvas update rebuilds those parts if the graphic is active. A
 * counting subclass makes each step visible, and mesh effects are checked through the vertices
 * they add.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/UsageError.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/VertexHelper.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Counts each rebuild step and hands out its own material for drawing.
class CountingGraphic : public Graphic {
public:
    int populated = 0;
    int modified = 0;
    int updated = 0;
    // Null passes the base material through unchanged. Being a plain field, setting it marks
    // nothing dirty.
    Material* drawWith = nullptr;

    Material* GetModifiedMaterial(Material* baseMaterial) override {
        ++modified;
        return drawWith != nullptr ? drawWith : baseMaterial;
    }

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        ++populated;
        Graphic::OnPopulateMesh(vh);
    }
    // Counts without calling the base, so the count in modified does not depend on what the base
    // method does.
    void UpdateMaterial() override { ++updated; }
};

class GraphicTest : public test::UiFixture {};

TEST_F(GraphicTest, ADirtyGraphicIsRebuiltOncePerCanvasUpdate) {
    CountingGraphic& graphic = Make<CountingGraphic>("Graphic");
    Frame();
    ASSERT_EQ(graphic.populated, 1);
    ASSERT_EQ(graphic.modified, 1);
    ASSERT_EQ(graphic.updated, 1);

    // Four overlapping requests before one frame must collapse into a single rebuild of each kind.
    graphic.SetColor(Color::red());
    graphic.SetColor(Color::blue());
    graphic.SetVerticesDirty();
    graphic.SetAllDirty();
    Frame();
    EXPECT_EQ(graphic.populated, 2);
    EXPECT_EQ(graphic.modified, 2);
    EXPECT_EQ(graphic.updated, 2);

    Frame();
    EXPECT_EQ(graphic.populated, 2);
    EXPECT_EQ(graphic.modified, 2);

    // A size change rebuilds the vertices only.
    graphic.rectTransform()->SetSizeDelta({300.0f, 40.0f});
    Frame();
    EXPECT_EQ(graphic.populated, 3);
    EXPECT_EQ(graphic.modified, 2);
    // The mesh is centred on the pivot, so a width of 300 puts the right edge at 150.
    EXPECT_FLOAT_EQ(graphic.mesh().vertices()[2].position.x, 150.0f);
}

TEST_F(GraphicTest, TheMaterialForRenderingComesFromTheModifiedMaterial) {
    CountingGraphic& graphic = Make<CountingGraphic>("Graphic");
    Material& own = Assets::Create<Material>(nullptr);
    Material& drawn = Assets::Create<Material>(nullptr);
    graphic.drawWith = &drawn;
    EXPECT_EQ(graphic.material(), &Graphic::defaultGraphicMaterial());

    graphic.SetMaterial(&own);
    EXPECT_EQ(graphic.material(), &own);
    EXPECT_TRUE(graphic.materialDirty());
    Frame();
    // The material that was set is just the input; drawing uses what GetModifiedMaterial returns
    // for it.
    EXPECT_EQ(graphic.materialForRendering(), &drawn);
}

TEST_F(GraphicTest, AnInactiveGraphicWaitsUntilItIsActiveAgain) {
    CountingGraphic& graphic = Make<CountingGraphic>("Graphic");
    Frame();
    graphic.gameObject().SetActive(false);
    graphic.SetColor(Color::green());
    Frame();
    EXPECT_EQ(graphic.populated, 1);
    // The request survives while the object is inactive, so the new colour is not lost and shows
    // up after reactivation.
    EXPECT_TRUE(graphic.verticesDirty());

    graphic.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(graphic.populated, 2);
    EXPECT_EQ(graphic.mesh().vertices()[0].color, Color32(Color::green()));
}

TEST_F(GraphicTest, MeshEffectsDrawTintedCopiesBehindTheGraphic) {
    Graphic& plain = Make<CountingGraphic>("Plain", {100, 100});
    Shadow& shadow = plain.gameObject().AddComponent<Shadow>();
    shadow.SetEffectColor({0.0f, 0.0f, 0.0f, 0.5f});
    shadow.SetEffectDistance({3.0f, -2.0f});
    Frame();

    const VertexHelper& shaded = plain.mesh();
    // The plain quad has 4 vertices and 6 indices, and the shadow doubles both.
    ASSERT_EQ(shaded.currentVertCount(), 8);
    ASSERT_EQ(shaded.currentIndexCount(), 12);
    // The copy comes first, so the graphic draws over it.
    EXPECT_TRUE(test::Near(shaded.vertices()[0].position, {-47.0f, -52.0f, 0.0f}));
    // The shadow colour replaces the white of the graphic, and its alpha of 0.5 becomes 127.5,
    // rounded up to 128.
    EXPECT_EQ(shaded.vertices()[0].color, (Color32{0, 0, 0, 128}));
    EXPECT_TRUE(test::Near(shaded.vertices()[4].position, {-50.0f, -50.0f, 0.0f}));
    EXPECT_EQ(shaded.vertices()[4].color, (Color32{255, 255, 255, 255}));
    // The second quad must point at its own vertices, which now start at 4 behind those of the
    // copy.
    EXPECT_EQ(shaded.indices()[6], 4);

    Graphic& outlined = Make<CountingGraphic>("Outlined", {100, 100});
    outlined.gameObject().AddComponent<Outline>();
    Frame();
    // An outline adds four copies to the original: 5 * 4 = 20 vertices.
    EXPECT_EQ(outlined.mesh().currentVertCount(), 20);

    // Switching the effect off must mark the vertices dirty by itself, as nothing else here asks
    // for a rebuild.
    shadow.SetEnabled(false);
    Frame();
    EXPECT_EQ(plain.mesh().currentVertCount(), 4);
}

TEST_F(GraphicTest, ATriangleOutsideTheVerticesIsAUsageError) {
    VertexHelper vh;
    vh.AddVert({0, 0, 0}, Color32{}, {0, 0});
    vh.AddVert({1, 0, 0}, Color32{}, {1, 0});
    // Two vertices make 0 and 1 the valid indices, so 2 is refused. The check comes before
    // anything is stored, which leaves the index list empty.
    EXPECT_THROW(vh.AddTriangle(0, 1, 2), UsageError);
    EXPECT_EQ(vh.currentIndexCount(), 0);
}

}  // namespace
}  // namespace engine
