/*
 * Checks which graphics a pointer position hits and in what order they are reported. Scenes are
 * built from images, canvases, groups, masks and filters, then queried through the event system,
 * which gathers the hits with the topmost first. Table-driven tests rebuild engine and scene for
 * each row, so a change made by one row cannot leak into the next. Positions are screen pixels,
 * with the centre at (540, 960).
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Names = std::vector<std::string>;

/// A graphic with no mesh: a pure touch area.
class TouchArea : public Graphic {
protected:
    void OnPopulateMesh(VertexHelper& /*vh*/) override {}
};

/// A full-screen shade that lets touches through inside a hole given in screen pixels.
class Shade : public Graphic {
public:
    Rect hole;

    // Returning false inside the hole means the shade itself is not hit there, so graphics below
    // it can be reported.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* /*camera*/) const override {
        return !hole.Contains(screenPoint);
    }
};

/// Refuses every hit at or below its object.
class Blocker : public Behaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera* /*camera*/) const override {
        return false;
    }
};

class GraphicRaycasterTest : public test::UiFixture {
protected:
    // Everything hit at the point, top first.
    Names HitsAt(Vector2 point) const {
        PointerEventData data;
        data.position = point;
        Names names;
        for (const RaycastResult& hit : EventSystem::current()->RaycastAll(data)) {
            names.push_back(hit.gameObject->name());
        }
        return names;
    }

    // A fresh engine and scene for a table row.
    void Fresh() {
        Engine::Shutdown();
        SetUp();
    }

    Camera& MakeUiCamera() {
        Camera& camera = GameObject::Create("UI Camera")->AddComponent<Camera>();
        camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera.SetOrthographic(true);
        // Half of the 1920 pixel screen height, which makes one world unit one pixel and lets
        // sizes in a camera canvas match those in an overlay.
        camera.SetOrthographicSize(960.0f);
        return camera;
    }
};

struct SortCase {
    const char* name;
    // Run after the restart; objects made while the table is being filled would be lost with the
    // old engine.
    std::function<void()> build;
    // The complete list of expected hits, topmost first.
    Names top;
};

TEST_F(GraphicRaycasterTest, SortingDecidesTheTopHit) {
    const SortCase cases[] = {
        {"a later sibling lies on top",
         [this] {
             Make<Image>("First", {300, 300});
             Make<Image>("Second", {300, 300});
         },
         {"Second", "First"}},
        {"a higher sorting order wins over creation order",
         [this] {
             // The order is raised on the canvas made first, so creation order alone would put the
             // other one on top.
             canvas->SetSortingOrder(5);
             Make<Image>("High", {300, 300});
             Canvas& low = MakeCanvas("Low canvas");
             Make<Image>("Low", low.transform(), {300, 300});
         },
         {"High", "Low"}},
        {"a higher sorting layer wins over order",
         [this] {
             canvas->SetSortingOrder(100);
             Make<Image>("Busy", {300, 300});
             Canvas& upper = MakeCanvas("Upper canvas");
             // Layers are compared before orders: layer 1 with the default order beats order 100
             // on the default layer.
             upper.SetSortingLayerID(1);
             Make<Image>("Upper", upper.transform(), {300, 300});
         },
         {"Upper", "Busy"}},
        {"a nested canvas without override sorts by draw order",
         [this] {
             GameObject& nested = MakeRect("Nested", {300, 300}).gameObject();
             // The nested canvas has its own raycaster, yet its hits must still merge with those
             // of the root by draw order. Nested is the earlier sibling, so After is drawn over
             // its content.
             nested.AddComponent<Canvas>();
             nested.AddComponent<GraphicRaycaster>();
             Make<Image>("Inside", nested.transform(), {300, 300});
             Make<Image>("After", {300, 300});
         },
         {"After", "Inside"}},
        {"a nested canvas overriding with a higher order comes first",
         [this] {
             GameObject& nested = MakeRect("Nested", {300, 300}).gameObject();
             Canvas& own = nested.AddComponent<Canvas>();
             own.SetOverrideSorting(true);
             // Order 1 beats the default order of the root, which lifts Inside above the later
             // sibling After.
             own.SetSortingOrder(1);
             nested.AddComponent<GraphicRaycaster>();
             Make<Image>("Inside", nested.transform(), {300, 300});
             Make<Image>("After", {300, 300});
         },
         {"Inside", "After"}},
        {"an overlay lies over a camera canvas of any order",
         [this] {
             Make<Image>("Overlay", {300, 300});
             Canvas& seen = MakeCanvas("Camera canvas");
             seen.SetRenderMode(RenderMode::ScreenSpaceCamera);
             seen.SetWorldCamera(&MakeUiCamera());
             // Even this high order does not help, because the render mode is weighed before the
             // sorting values.
             seen.SetSortingOrder(100);
             Make<Image>("Behind", seen.transform(), {300, 300});
         },
         {"Overlay", "Behind"}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.build();
        EXPECT_EQ(HitsAt(ScreenCentre), c.top);
    }
}

struct RuleCase {
    const char* name;
    std::function<void(Graphic&)> change;
    Vector2 point;
    bool hit;
};

// Each row makes one change to a plain target that would otherwise be hit. The target spans 440 to
// 640 across and 860 to 1060 up, so (441, 861) is just inside and (700, 960) is outside.
// Transparency and a group that is faded and not interactable do not prevent a hit; a group that
// does not block raycasts does.
TEST_F(GraphicRaycasterTest, AGraphicIsHitOnlyWhenEveryRuleHolds) {
    const Vector2 centre = ScreenCentre;
    const RuleCase cases[] = {
        {"as made", [](Graphic&) {}, centre, true},
        {"just inside the bottom-left edge", [](Graphic&) {}, {441, 861}, true},
        {"outside its rect", [](Graphic&) {}, {700, 960}, false},
        {"not a raycast target", [](Graphic& g) { g.SetRaycastTarget(false); }, centre, false},
        {"disabled", [](Graphic& g) { g.SetEnabled(false); }, centre, false},
        {"inactive", [](Graphic& g) { g.gameObject().SetActive(false); }, centre, false},
        {"fully transparent", [](Graphic& g) { g.SetColor(Color::clear()); }, centre, true},
        {"under a group that does not block",
         [](Graphic& g) {
             g.transform().parent()->gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(
                 false);
         },
         centre, false},
        {"under a faded, non-interactable group",
         [](Graphic& g) {
             CanvasGroup& group = g.transform().parent()->gameObject().AddComponent<CanvasGroup>();
             group.SetAlpha(0.0f);
             group.SetInteractable(false);
         },
         centre, true},
        {"under a refusing filter",
         [](Graphic& g) { g.transform().parent()->gameObject().AddComponent<Blocker>(); }, centre,
         false},
        {"under a disabled refusing filter",
         [](Graphic& g) {
             g.transform().parent()->gameObject().AddComponent<Blocker>().SetEnabled(false);
         },
         centre, true},
        {"turned away from the viewer",
         [](Graphic& g) { g.transform().SetLocalRotation(Quaternion::Euler(0, 180, 0)); }, centre,
         false},
        {"its raycaster disabled",
         [this](Graphic&) { canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, centre,
         false},
        {"its canvas disabled", [this](Graphic&) { canvas->SetEnabled(false); }, centre, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The holder has no graphic and so is not reported itself. It gives the rows a parent on
        // which to place groups and filters that act on the target.
        RectTransform& holder = MakeRect("Holder", {200, 200});
        Graphic& target = Make<Image>("Target", holder, {200, 200});
        c.change(target);
        // No frame runs between the change and the query, so the hit test must see the new state
        // at once.
        EXPECT_EQ(HitsAt(c.point), c.hit ? Names{"Target"} : Names{});
    }
}

TEST_F(GraphicRaycasterTest, AGraphicWithoutAMeshIsStillHit) {
    TouchArea& area = Make<TouchArea>("Area", {200, 200});
    Frame();
    // Guards the premise: with vertices present, a hit would not prove that the rect alone
    // decides.
    ASSERT_EQ(area.mesh().currentVertCount(), 0);
    EXPECT_EQ(HitsAt(ScreenCentre), Names{"Area"});
}

// The viewport spans 440 to 640 and the row 240 to 840, so x = 790 lies on the row but outside the
// mask. The unmasked image spans 890 to 990 and is a sibling of the viewport, so the mask does not
// touch it. Disabling the mask makes the clipped part of the row hittable again.
TEST_F(GraphicRaycasterTest, ARectMaskClipsHitsToItsRect) {
    RectTransform& mask = MakeRect("Viewport", {200, 200});
    RectMask2D& clip = mask.gameObject().AddComponent<RectMask2D>();
    Make<Image>("Wide row", mask, {600, 200});
    Make<Image>("Unmasked", {100, 100}, {400, 0});

    EXPECT_EQ(HitsAt(ScreenCentre), Names{"Wide row"});
    EXPECT_EQ(HitsAt({790, 960}), Names{});
    EXPECT_EQ(HitsAt({940, 960}), Names{"Unmasked"});
    clip.SetEnabled(false);
    EXPECT_EQ(HitsAt({790, 960}), Names{"Wide row"});
}

TEST_F(GraphicRaycasterTest, AFilterLetsTouchesThroughOnlyInsideTheHole) {
    Make<Image>("Button", {100, 100});
    Shade& shade = Make<Shade>("Shade", {1080, 1920});
    // Covers the button exactly: both span 490 to 590 across and 910 to 1010 up.
    shade.hole = Rect{490, 910, 100, 100};

    EXPECT_EQ(HitsAt(ScreenCentre), Names{"Button"});
    EXPECT_EQ(HitsAt({300, 300}), Names{"Shade"});
    // Beside the hole the shade covers the button's own edge as well.
    shade.hole = Rect{540, 910, 50, 100};
    // With the hole now starting at 540, x = 500 is on the shade as well as the button. Both are
    // listed, the shade first because it was made later.
    EXPECT_EQ(HitsAt({500, 960}), (Names{"Shade", "Button"}));
}

TEST_F(GraphicRaycasterTest, ACanvasWhoseCameraIsDisabledIsNotHit) {
    Camera& camera = MakeUiCamera();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    Make<Image>("Panel", {200, 200});

    PointerEventData data;
    data.position = ScreenCentre;
    // Queried directly instead of through HitsAt, since the distance and the module of the hit are
    // needed too.
    std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(data);
    ASSERT_EQ(hits.size(), 1u);
    // The distance is measured from the camera to the canvas plane, which lies 100 units away.
    EXPECT_NEAR(hits[0].distance, 100.0f, 1e-3f);
    EXPECT_EQ(hits[0].module->eventCamera(), &camera);

    // The canvas itself stays enabled; losing its camera is enough to hide it and stop its hits,
    // and enabling the camera again restores both without further setup.
    camera.SetEnabled(false);
    EXPECT_FALSE(canvas->isVisible());
    EXPECT_EQ(HitsAt(ScreenCentre), Names{});

    camera.SetEnabled(true);
    EXPECT_TRUE(canvas->isVisible());
    EXPECT_EQ(HitsAt(ScreenCentre), Names{"Panel"});
}

}  // namespace
}  // namespace engine
