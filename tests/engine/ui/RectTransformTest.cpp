/*
 * Checks how a RectTransform derives its rect, offsets, corners and local position from anchors,
 * pivot, size delta and anchored position, and how these react to resizing, re-parenting, cloning
 * and replacing a plain Transform. One table of cases drives the maths both ways: placement to
 * offsets, then offsets back to placement. Values are read straight after a setter, with no
 * Frame() in between. MakeParent() gives a 400x200 parent with its pivot at its centre, so its
 * top-right corner is (200, 100).
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

/// Notes each dimensions notice with the rect read inside it.
class DimensionsRecorder : public Behaviour {
public:
    // Reads the rect during the notice, so a stale value at that moment shows up in seen. The cast
    // needs the object to carry a RectTransform.
    void OnRectTransformDimensionsChange() override {
        seen.push_back(static_cast<RectTransform&>(transform()).rect());
    }

    std::vector<Rect> seen;
};

class RectTransformTest : public test::UiFixture {
protected:
    // A free root rect of 400x200 around its centre: its rect is (-200, -100, 400, 200).
    static RectTransform& MakeParent() {
        RectTransform& parent = GameObject::Create("Parent")->AddComponent<RectTransform>();
        parent.SetSizeDelta({400.0f, 200.0f});
        return parent;
    }
};

// The first test sets the anchors, pivot, sizeDelta and anchoredPosition and expects the rest; the
// second sets the offsets instead and expects sizeDelta and anchoredPosition.
struct RectCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 sizeDelta;
    Vector2 anchoredPosition;
    // In the child's own space with the pivot at the origin: its size is the anchor span plus
    // sizeDelta, its lower corner minus pivot times size.
    Rect rect;
    // Distance of the lower-left corner from the lower-left anchor: anchoredPosition - sizeDelta *
    // pivot. offsetMax is this plus sizeDelta.
    Vector2 offsetMin;
    Vector2 offsetMax;
    // The pivot seen from the parent's centre: the point at the pivot's fraction between the
    // anchors, plus anchoredPosition.
    Vector2 localPosition;
};

// For the bottom strip the anchors span 400x0, so the size is 300x60 and, with the pivot at (0.5,
// 0), the rect starts at (-150, 0). offsetMin is (0 + 50, 10), offsetMax (50 - 100, 10 + 60). The
// pivot lies halfway between the anchors at (0, -100), moved up by 10 to (0, -90).
const RectCase RectCases[] = {
    {"fixed in the centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, 50},
     {10, 20},
     {-50, -25, 100, 50},
     {-40, -5},
     {60, 45},
     {10, 20}},
    {"stretched over the parent",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {-200, -100, 400, 200},
     {0, 0},
     {0, 0},
     {0, 0}},
    {"stretched with insets",
     {0, 0},
     {1, 1},
     {0, 0},
     {-20, -40},
     {10, 20},
     {0, 0, 380, 160},
     {10, 20},
     {-10, -20},
     {-190, -80}},
    {"top-left corner",
     {0, 1},
     {0, 1},
     {0, 1},
     {120, 30},
     {5, -5},
     {0, -30, 120, 30},
     {5, -35},
     {125, -5},
     {-195, 95}},
    {"bottom strip",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {-100, 60},
     {0, 10},
     {-150, 0, 300, 60},
     {50, 10},
     {-50, 70},
     {0, -90}},
    {"off-centre pivot on the right edge",
     {1, 0.5f},
     {1, 0.5f},
     {1, 0.25f},
     {80, 40},
     {-10, 0},
     {-80, -10, 80, 40},
     {-90, -10},
     {-10, 30},
     {190, 0}},
};

TEST_F(RectTransformTest, RectMathsFollowAnchorsPivotAndSizeDelta) {
    RectTransform& parent = MakeParent();
    for (const RectCase& c : RectCases) {
        SCOPED_TRACE(c.name);
        RectTransform& child = MakeRect(c.name, parent);
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_TRUE(test::Near(child.rect(), c.rect));
        EXPECT_TRUE(test::Near(child.offsetMin(), c.offsetMin));
        EXPECT_TRUE(test::Near(child.offsetMax(), c.offsetMax));
        const Vector3 local = child.localPosition();
        EXPECT_TRUE(test::Near(Vector2{local.x, local.y}, c.localPosition));
    }
}

TEST_F(RectTransformTest, OffsetsSetTheSizeDeltaAndAnchoredPosition) {
    RectTransform& parent = MakeParent();
    for (const RectCase& c : RectCases) {
        SCOPED_TRACE(c.name);
        RectTransform& child = MakeRect(c.name, parent);
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        // Anchors and pivot come first because the offsets are measured from them. Then sizeDelta
        // is offsetMax - offsetMin and anchoredPosition is offsetMin + sizeDelta * pivot: with the
        // insets, (-20, -40) and (10, 20).
        child.SetOffsetMin(c.offsetMin);
        child.SetOffsetMax(c.offsetMax);
        EXPECT_TRUE(test::Near(child.sizeDelta(), c.sizeDelta));
        EXPECT_TRUE(test::Near(child.anchoredPosition(), c.anchoredPosition));
        EXPECT_TRUE(test::Near(child.rect(), c.rect));
    }
}

TEST_F(RectTransformTest, WorldCornersFollowTheParentPose) {
    RectTransform& parent = MakeParent();
    parent.SetPosition({100.0f, 50.0f, 0.0f});
    parent.SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    RectTransform& child = MakeRect("Child", parent, {40.0f, 20.0f});
    // The pivot stays on the parent's centre, so the rect now extends right and up from there and
    // corner 0 falls on the parent's position.
    child.SetPivot({0.0f, 0.0f});

    const std::array<Vector3, 4> local = child.GetLocalCorners();
    // Corners run bottom-left, top-left, top-right, bottom-right.
    EXPECT_TRUE(test::Near(local[0], {0, 0, 0}));
    EXPECT_TRUE(test::Near(local[2], {40, 20, 0}));
    // Scaled by 2, then turned a quarter anticlockwise: (x, y) goes to (-2y, 2x).
    const std::array<Vector3, 4> world = child.GetWorldCorners();
    // Corner 2 is (40, 20): scaled and turned to (-40, 80), then moved by (100, 50) to (60, 130).
    // The tolerance allows for float rounding in the rotation.
    EXPECT_TRUE(test::Near(world[0], {100, 50, 0}, 1e-3f));
    EXPECT_TRUE(test::Near(world[1], {60, 50, 0}, 1e-3f));
    EXPECT_TRUE(test::Near(world[2], {60, 130, 0}, 1e-3f));
    EXPECT_TRUE(test::Near(world[3], {100, 130, 0}, 1e-3f));
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionAgreeBothWays) {
    RectTransform& parent = MakeParent();
    RectTransform& child = MakeRect("Child", parent, {50.0f, 50.0f});
    child.SetAnchorMin({1.0f, 1.0f});
    child.SetAnchorMax({1.0f, 1.0f});

    // The anchors sit at (200, 100), so 150 - 200 = -50 and 80 - 100 = -20. z has no anchor and
    // passes straight through.
    child.SetLocalPosition({150.0f, 80.0f, 7.0f});
    EXPECT_TRUE(test::Near(child.anchoredPosition(), {-50.0f, -20.0f}));
    EXPECT_TRUE(test::Near(child.anchoredPosition3D(), {-50.0f, -20.0f, 7.0f}));

    child.SetAnchoredPosition({-10.0f, -10.0f});
    EXPECT_TRUE(test::Near(child.localPosition(), {190.0f, 90.0f, 7.0f}));

    // A world move goes through the local position too.
    child.SetPosition({0.0f, 0.0f, 7.0f});
    EXPECT_TRUE(test::Near(child.anchoredPosition(), {-200.0f, -100.0f}));

    // Re-parented keeping its world pose, it is measured from the new parent's anchors.
    RectTransform& other = MakeParent();
    other.SetSizeDelta({100.0f, 100.0f});
    other.SetPosition({30.0f, 0.0f, 0.0f});
    // World (0, 0) is (-30, 0) from the new parent, whose top-right corner is at (50, 50): -30 -
    // 50 = -80 and 0 - 50 = -50.
    child.SetParent(&other, true);
    EXPECT_TRUE(test::Near(child.position(), {0.0f, 0.0f, 7.0f}));
    EXPECT_TRUE(test::Near(child.anchoredPosition(), {-80.0f, -50.0f}));

    // Re-parented without it, it keeps its anchored position and its local position follows.
    child.SetParent(&parent, false);
    EXPECT_TRUE(test::Near(child.anchoredPosition(), {-80.0f, -50.0f}));
    child.ForceUpdateRectTransforms();
    EXPECT_TRUE(test::Near(child.localPosition(), {120.0f, 50.0f, 7.0f}));
}

TEST_F(RectTransformTest, AParentResizeKeepsAnchoredPositionsAndNotifiesAtOnce) {
    RectTransform& parent = MakeParent();
    RectTransform& corner = MakeRect("Corner", parent, {20.0f, 20.0f}, {});
    corner.SetAnchorMin({1.0f, 1.0f});
    corner.SetAnchorMax({1.0f, 1.0f});
    corner.SetAnchoredPosition({-10.0f, -10.0f});
    auto& cornerSeen = corner.gameObject().AddComponent<DimensionsRecorder>();
    RectTransform& fill = MakeRect("Fill", parent, {0.0f, 0.0f});
    fill.SetAnchorMin({0.0f, 0.0f});
    fill.SetAnchorMax({1.0f, 1.0f});
    auto& fillSeen = fill.gameObject().AddComponent<DimensionsRecorder>();
    Image& fillImage = fill.gameObject().AddComponent<Image>();
    // Builds the image's mesh, so the dirty flag checked at the end can come only from the resize.
    Frame();
    ASSERT_FALSE(fillImage.verticesDirty());

    parent.SetSizeDelta({600.0f, 300.0f});

    // No frame needed: every read is current.
    EXPECT_TRUE(test::Near(corner.anchoredPosition(), {-10.0f, -10.0f}));
    // The corner moves to (300 - 10, 150 - 10) but keeps its size, so it gets no notice; the
    // stretched rect grows with the parent and gets exactly one.
    EXPECT_TRUE(test::Near(corner.localPosition(), {290.0f, 140.0f, 0.0f}));
    EXPECT_TRUE(cornerSeen.seen.empty());
    ASSERT_EQ(fillSeen.seen.size(), 1u);
    EXPECT_TRUE(test::Near(fillSeen.seen[0], {-300.0f, -150.0f, 600.0f, 300.0f}));
    EXPECT_TRUE(fillImage.verticesDirty());
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsTheAnchors) {
    RectTransform& parent = MakeParent();
    RectTransform& child = MakeRect("Child", parent, {0.0f, 10.0f});
    child.SetAnchorMin({0.25f, 0.5f});
    child.SetAnchorMax({0.75f, 0.5f});
    ASSERT_FLOAT_EQ(child.rect().width, 200.0f);

    // The anchors span half of 400, so a width of 300 leaves 100 for the size delta. Vertically
    // they coincide, and the size delta is the full 40.
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300.0f);
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40.0f);

    EXPECT_TRUE(test::Near(child.sizeDelta(), {100.0f, 40.0f}));
    EXPECT_TRUE(test::Near(child.rect().size(), {300.0f, 40.0f}));
    EXPECT_TRUE(test::Near(child.anchorMin(), {0.25f, 0.5f}));
}

TEST_F(RectTransformTest, AddingItReplacesThePlainTransformKeepingPoseAndChildren) {
    const Ref<GameObject> go = GameObject::Create("Panel");
    go->transform().SetPosition({1.0f, 2.0f, 3.0f});
    go->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    const Ref<GameObject> child = GameObject::Create("Child");
    child->transform().SetParent(&go->transform(), false);
    const Ref<Transform> plain = &go->transform();

    RectTransform& rect = go->AddComponent<RectTransform>();

    EXPECT_EQ(&go->transform(), &rect);
    // The old component is destroyed, and a Ref to it turns false rather than dangling.
    EXPECT_FALSE(plain);
    EXPECT_TRUE(test::Near(rect.position(), {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(test::Near(rect.localScale(), {2.0f, 2.0f, 2.0f}));
    ASSERT_EQ(rect.childCount(), 1);
    EXPECT_EQ(child->transform().parent(), &rect);
}

TEST_F(RectTransformTest, AClonedRectKeepsItsAnchoredPlacementUnderItsNewParent) {
    // A row hung 10 below its parent's top edge, 10 in from each side.
    const Ref<GameObject> shape = GameObject::CreateTemplate("Row");
    RectTransform& original = shape->AddComponent<RectTransform>();
    original.SetAnchorMin({0.0f, 1.0f});
    original.SetAnchorMax({1.0f, 1.0f});
    original.SetPivot({0.5f, 1.0f});
    original.SetSizeDelta({-20.0f, 50.0f});
    original.SetAnchoredPosition({0.0f, -10.0f});

    RectTransform& list = MakeRect("List", {400.0f, 200.0f});
    for (const bool withGraphic : {false, true}) {
        SCOPED_TRACE(withGraphic ? "a graphic wakes on it" : "a plain container");
        GameObject& source = *shape;
        if (withGraphic && source.GetComponent<Image>() == nullptr) {
            source.AddComponent<Image>();
        }
        const Ref<GameObject> copy = Instantiate(source, &list);
        auto* rect = dynamic_cast<RectTransform*>(&copy->transform());
        ASSERT_NE(rect, nullptr);
        EXPECT_TRUE(test::Near(rect->anchoredPosition(), {0.0f, -10.0f}));
        // 400 - 20 = 380 wide, and all below the pivot on the top edge. That edge is 10 under the
        // list's top at 100, hence the local y of 90.
        EXPECT_TRUE(test::Near(rect->rect(), {-190.0f, -50.0f, 380.0f, 50.0f}));
        EXPECT_TRUE(test::Near(rect->localPosition(), {0.0f, 90.0f, 0.0f}));
    }
}

TEST_F(RectTransformTest, ReparentedWithoutWorldPoseItsLocalPositionFollowsAtOnce) {
    RectTransform& small = MakeRect("Small", {100.0f, 100.0f});
    RectTransform& wide = MakeRect("Wide", {400.0f, 200.0f});
    RectTransform& child = MakeRect("Child", small, {20.0f, 20.0f});
    child.SetAnchorMin({1.0f, 1.0f});
    child.SetAnchorMax({1.0f, 1.0f});
    child.SetAnchoredPosition({-10.0f, -10.0f});

    // The anchor point goes from (50, 50) to (200, 100), so the kept offset of -10 moves the local
    // position from (40, 40) to (190, 90).
    child.SetParent(&wide, false);
    EXPECT_TRUE(test::Near(child.anchoredPosition(), {-10.0f, -10.0f}));
    EXPECT_TRUE(test::Near(child.localPosition(), {190.0f, 90.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
