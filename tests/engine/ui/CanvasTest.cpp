/*
 * Checks how a canvas gets its size, scale and place from the screen or a camera, and in which
 * order a canvas update does its work. Layout comes first, then graphic rebuilds, then the
 * willRender event. The fixture supplies a root canvas on a 1080x1920 screen, and changes to the
 * screen, scaler or camera are picked up by the next Frame.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class CanvasTest : public test::UiFixture {};

struct ScaleCase {
    const char* name;
    int width;
    int height;
    Vector2 reference;
    float match;
    float factor;
};

// The factor is 2 to the power of the weighted mean of the two log2 ratios, with match as the
// weight of the height. For the half-way row the ratios are 2 and 1, so the result is 2^0.5 =
// 1.4142, where a plain average would give 1.5. Matching the height alone gives 2340 / 1920 =
// 1.21875.
TEST_F(CanvasTest, TheScalerBlendsWidthAndHeightRatiosInLogSpace) {
    const ScaleCase cases[] = {
        {"reference screen", 1080, 1920, {1080, 1920}, 0.0f, 1.0f},
        {"taller screen, width matched", 1080, 2340, {1080, 1920}, 0.0f, 1.0f},
        {"taller screen, height matched", 1080, 2340, {1080, 1920}, 1.0f, 1.21875f},
        {"half-way blend", 1080, 1920, {540, 1920}, 0.5f, 1.4142135f},
        {"both twice the reference", 2160, 1920, {1080, 960}, 0.25f, 2.0f},
    };
    CanvasScaler& scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        scaler.SetReferenceResolution(c.reference);
        scaler.SetMatchWidthOrHeight(c.match);
        Frame();
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-5f);
        // The canvas measures itself in its own units, so a larger factor means a smaller rect:
        // 1080x2340 at 1.21875 is about 886x1920.
        const Vector2 size = canvas->rectTransform()->rect().size();
        EXPECT_TRUE(test::Near(
            size, Vector2{static_cast<float>(c.width), static_cast<float>(c.height)} / c.factor));
    }
}

TEST_F(CanvasTest, AnOverlayFollowsAScreenResizeKeepingAnchoredChildren) {
    RectTransform& topBar = MakeRect("Top bar", {0.0f, 100.0f});
    // Both anchors lie on the top edge and span its full width, so the zero width in the size
    // means as wide as the canvas. With the pivot on the top edge too, a zero anchored position
    // keeps the bar flush with it.
    topBar.SetAnchorMin({0.0f, 1.0f});
    topBar.SetAnchorMax({1.0f, 1.0f});
    topBar.SetPivot({0.5f, 1.0f});
    topBar.SetAnchoredPosition({0.0f, 0.0f});

    Screen::SetSize(1080, 2340);
    Frame();

    EXPECT_TRUE(test::Near(canvas->rectTransform()->rect().size(), {1080.0f, 2340.0f}));
    EXPECT_TRUE(test::Near(canvas->rectTransform()->position(), {540.0f, 1170.0f, 0.0f}));
    // Still hung from the top edge: its top is the screen's top pixel row.
    EXPECT_TRUE(test::Near(topBar.GetWorldCorners()[1], {0.0f, 2340.0f, 0.0f}));
}

struct PlacementCase {
    const char* name;
    bool orthographic;
    bool scaled;
};

TEST_F(CanvasTest, AScreenSpaceCameraCanvasFillsItsCameraView) {
    Camera& camera = GameObject::Create("UI Camera")->AddComponent<Camera>();
    camera.transform().SetPosition({3.0f, 4.0f, -10.0f});
    // Half of the 1920 pixel height, so in the orthographic rows one pixel covers one world unit.
    camera.SetOrthographicSize(960.0f);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    CanvasScaler& scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({540.0f, 960.0f});
    const PlacementCase cases[] = {
        {"orthographic", true, false},
        {"orthographic, scaled", true, true},
        {"perspective", false, false},
        {"perspective, scaled", false, true},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        camera.SetOrthographic(c.orthographic);
        // Without the scaler the factor is back to 1 and the rect is 1080x1920. With it the factor
        // is 2 and the rect is 540x960, yet both must cover the same view.
        scaler.SetEnabled(c.scaled);
        Frame();
        const RectTransform& root = *canvas->rectTransform();
        // The canvas plane lies 100 units in front of the camera, at -10 + 100 = 90, and is
        // centred on its x and y.
        EXPECT_TRUE(test::Near(root.position(), {3.0f, 4.0f, 90.0f}));
        EXPECT_TRUE(test::Near(root.rect().size(),
                               c.scaled ? Vector2{540.0f, 960.0f} : Vector2{1080.0f, 1920.0f}));
        const std::array<Vector3, 4> corners = root.GetWorldCorners();
        const Vector3 bottomLeft = camera.WorldToScreenPoint(corners[0]);
        const Vector3 topRight = camera.WorldToScreenPoint(corners[2]);
        EXPECT_TRUE(test::Near(Vector2{bottomLeft.x, bottomLeft.y}, {0.0f, 0.0f}, 0.05f));
        EXPECT_TRUE(test::Near(Vector2{topRight.x, topRight.y}, {1080.0f, 1920.0f}, 0.05f));
    }
    // Orthographic at half the screen height: a canvas unit is scaleFactor world units.
    camera.SetOrthographic(true);
    Frame();
    // The last row left the scaler enabled, so the expected scale is 2.
    EXPECT_NEAR(canvas->rectTransform()->lossyScale().x, canvas->scaleFactor(), 1e-5f);
}

/// Notes its vertex rebuilds.
class CountedGraphic : public Graphic {
public:
    int populated = 0;

protected:
    // The base call still builds the mesh; the override merely adds the count.
    void OnPopulateMesh(VertexHelper& vh) override {
        ++populated;
        Graphic::OnPopulateMesh(vh);
    }
};

// The column is 200x400 around its own centre, so its top-left corner is (-100, 200). The second
// update finds nothing dirty, which is why the event is raised again but the build count stays at
// 1.
TEST_F(CanvasTest, WillRenderComesAfterLayoutAndGraphicRebuilds) {
    RectTransform& column = MakeRect("Column", {200.0f, 400.0f});
    column.gameObject().AddComponent<VerticalLayoutGroup>();
    CountedGraphic& row = Make<CountedGraphic>("Row", column, {50.0f, 50.0f});
    std::vector<std::string> seen;
    Canvas::willRender().Subscribe([&] {
        // Placed at the column's top-left by now, and built with that rect.
        seen.push_back(std::to_string(static_cast<int>(InParent(*row.rectTransform()).x)) + "," +
                       std::to_string(static_cast<int>(InParent(*row.rectTransform()).yMax())) +
                       " built " + std::to_string(row.populated));
    });

    Frame();
    Canvas::ForceUpdateCanvases();

    EXPECT_EQ(seen, (std::vector<std::string>{"-100,200 built 1", "-100,200 built 1"}));
    EXPECT_FALSE(row.verticesDirty());
}

TEST_F(CanvasTest, ForceUpdateCanvasesRunsTheUpdateAtOnceButNotFromInsideIt) {
    CountedGraphic& graphic = Make<CountedGraphic>("Graphic");
    int raised = 0;
    Canvas::willRender().Subscribe([&] {
        ++raised;
        // A nested call has to return without starting another update, or the event would raise
        // itself endlessly.
        Canvas::ForceUpdateCanvases();
    });

    Canvas::ForceUpdateCanvases();

    EXPECT_EQ(raised, 1);
    EXPECT_EQ(graphic.populated, 1);
}

TEST_F(CanvasTest, NestedCanvasesSortWithTheirRootUnlessTheyOverride) {
    canvas->SetSortingOrder(3);
    canvas->SetSortingLayerID(7);
    Canvas& nested = MakeRect("Nested").gameObject().AddComponent<Canvas>();

    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(nested.rootCanvas(), canvas);
    EXPECT_EQ(&nested.sortingCanvas(), canvas);
    nested.SetOverrideSorting(true);
    EXPECT_EQ(&nested.sortingCanvas(), &nested);
    // The root's scale and screen hold for the whole tree.
    canvas->SetScaleFactor(2.0f);
    // Overriding the sorting does not detach the nested canvas from the scale of its root.
    EXPECT_FLOAT_EQ(nested.scaleFactor(), 2.0f);
}

TEST_F(CanvasTest, AZeroScaleFactorIsRefused) {
    LogCapture log;
    // The size of the canvas is the screen size divided by this factor, so zero has no usable
    // meaning. The old value of 1 stays and one error is logged.
    canvas->SetScaleFactor(0.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine
