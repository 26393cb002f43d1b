/*
 * Checks where layout groups and fitters put their rects and when they do it. A test builds a
 * group, adds children through Child() and lets Frame() or a forced rebuild arrange them;
 * InParent() then gives a child's rect in the group's space, whose origin is the group's centre
 * with y upwards. The fitter tests look at the size of the rect that carries the fitter, against
 * its children or its parent.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine {
namespace {

/// Counts the height passes it is given.
class CountingColumn : public VerticalLayoutGroup {
public:
    int passes = 0;

    void SetLayoutVertical() override {
        // Counts, then still arranges, so tests can check positions as well as passes.
        ++passes;
        VerticalLayoutGroup::SetLayoutVertical();
    }
};

class LayoutGroupTest : public test::UiFixture {
protected:
    // A 300x400 group centred on the canvas: its rect is (-150, -200, 300, 400).
    RectTransform& Group() { return MakeRect("Group", {300.0f, 400.0f}); }

    // A preferred size with a negative x, the default, means no LayoutElement, so the group has
    // just the rect's own size to go by.
    static RectTransform& Child(RectTransform& group, Vector2 size, Vector2 preferred = {-1, -1}) {
        RectTransform& child = MakeRect("Child", group, size);
        if (preferred.x >= 0.0f) {
            LayoutElement& element = child.gameObject().AddComponent<LayoutElement>();
            element.SetPreferredWidth(preferred.x);
            element.SetPreferredHeight(preferred.y);
        }
        return child;
    }
};

struct ArrangeCase {
    const char* name;
    std::function<LayoutGroup&(GameObject&)> add;
    // Child sizes and, for controlled sizes, preferred sizes.
    Vector2 sizes[2];
    Vector2 preferred[2];
    Rect placed[2];
};

LayoutGroup& Configure(LayoutGroup& group, TextAnchor alignment, bool control, bool expandWidth,
                       bool expandHeight) {
    // 10 on the left and right and 20 at the top and bottom leave 280x360 of the 300x400 group,
    // from (-140, -180) to (140, 180).
    group.SetPadding({10, 10, 20, 20});
    group.SetSpacing(5.0f);
    group.SetChildAlignment(alignment);
    group.SetChildControlWidth(control);
    group.SetChildControlHeight(control);
    group.SetChildForceExpandWidth(expandWidth);
    group.SetChildForceExpandHeight(expandHeight);
    return group;
}

TEST_F(LayoutGroupTest, GroupsPlaceTheirChildrenInARowOrAColumn) {
    const ArrangeCase cases[] = {
        {"a column from the top left",
         [](GameObject& go) -> LayoutGroup& {
             // The first child hangs from y = 180 down to 130; the second starts 5 lower at 125
             // and ends at 95.
             return Configure(go.AddComponent<VerticalLayoutGroup>(), TextAnchor::UpperLeft, false,
                              false, false);
         },
         {{100, 50}, {80, 30}},
         {{-1, -1}, {-1, -1}},
         {{-140, 130, 100, 50}, {-140, 95, 80, 30}}},
        {"a column in the middle",
         [](GameObject& go) -> LayoutGroup& {
             // The block is 50 + 5 + 30 = 85 high, so it runs from 42.5 to -42.5, and each child
             // is centred across.
             return Configure(go.AddComponent<VerticalLayoutGroup>(), TextAnchor::MiddleCenter,
                              false, false, false);
         },
         {{100, 50}, {80, 30}},
         {{-1, -1}, {-1, -1}},
         {{-50, -7.5f, 100, 50}, {-40, -42.5f, 80, 30}}},
        {"a row sharing its spare width",
         [](GameObject& go) -> LayoutGroup& {
             // Preferred widths and spacing take 50 + 100 + 5 = 155 of 280. The spare 125 is split
             // evenly, 62.5 each, giving 112.5 and 162.5; heights stay at the preferred 40 and 60.
             return Configure(go.AddComponent<HorizontalLayoutGroup>(), TextAnchor::UpperLeft, true,
                              true, false);
         },
         {{10, 10}, {10, 10}},
         {{50, 40}, {100, 60}},
         {{-140, 140, 112.5f, 40}, {-22.5f, 120, 162.5f, 60}}},
        {"a row of fixed children spread over cells",
         [](GameObject& go) -> LayoutGroup& {
             // The cells are 112.5 and 162.5 wide, but the children keep their size and sit at the
             // lower right of their cells: the first cell ends at -27.5, so its child starts at
             // -77.5.
             return Configure(go.AddComponent<HorizontalLayoutGroup>(), TextAnchor::LowerRight,
                              false, true, false);
         },
         {{50, 40}, {100, 60}},
         {{-1, -1}, {-1, -1}},
         {{-77.5f, -180, 50, 40}, {40, -180, 100, 60}}},
    };
    for (const ArrangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& group = Group();
        c.add(group.gameObject());
        RectTransform& first = Child(group, c.sizes[0], c.preferred[0]);
        RectTransform& second = Child(group, c.sizes[1], c.preferred[1]);
        Frame();
        EXPECT_TRUE(test::Near(InParent(first), c.placed[0]));
        EXPECT_TRUE(test::Near(InParent(second), c.placed[1]));
        Destroy(&group.gameObject());
    }
}

TEST_F(LayoutGroupTest, AGroupArrangesOncePerFrameAndAtOnceWhenForced) {
    RectTransform& group = Group();
    CountingColumn& column = group.gameObject().AddComponent<CountingColumn>();
    RectTransform& child = Child(group, {50, 50});
    Frame();
    // Nothing has changed since the first frame, yet the group arranges again.
    Frame();
    EXPECT_EQ(column.passes, 2);

    // Moved away so that only the forced rebuild can bring it back before the next frame.
    child.SetAnchoredPosition({999.0f, 999.0f});
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_EQ(column.passes, 3);
    EXPECT_TRUE(test::Near(InParent(child), {-150, 150, 50, 50}));

    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(column.passes, 4);
}

TEST_F(LayoutGroupTest, ADisabledGroupLeavesItsChildrenWhereTheyAre) {
    RectTransform& group = Group();
    VerticalLayoutGroup& column = group.gameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform& child = Child(group, {50, 50});
    Frame();
    column.SetEnabled(false);
    child.SetAnchoredPosition({10.0f, -30.0f});
    Frame();
    EXPECT_TRUE(test::Near(child.anchoredPosition(), {10.0f, -30.0f}));

    // Once enabled, the group takes the child back to its top-left corner.
    column.SetEnabled(true);
    Frame();
    EXPECT_TRUE(test::Near(InParent(child), {-150, 150, 50, 50}));
}

TEST_F(LayoutGroupTest, AFitterSizesItsGroupToTheChildren) {
    RectTransform& group = Group();
    VerticalLayoutGroup& column = group.gameObject().AddComponent<VerticalLayoutGroup>();
    column.SetPadding({0, 0, 5, 5});
    column.SetSpacing(10.0f);
    group.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
        Child(group, {100, 50});
    }
    // Padding 10, three children of 50 and two gaps of 10 make 180, known before any frame. A
    // fourth child adds 50 + 10, hence 240.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(group), 180.0f);
    Frame();
    EXPECT_FLOAT_EQ(group.rect().height, 180.0f);

    Child(group, {100, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(group.rect().height, 240.0f);
}

TEST_F(LayoutGroupTest, AnAspectFitterFitsInOrEnvelopesItsParent) {
    const struct {
        const char* name;
        AspectRatioFitter::AspectMode mode;
        Vector2 size;
    } cases[] = {
        {"envelope", AspectRatioFitter::AspectMode::EnvelopeParent, {1920, 1920}},
        {"fit", AspectRatioFitter::AspectMode::FitInParent, {1080, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts small and off centre, so the fitter must set both size and position. At ratio 1
        // on a 1080x1920 canvas, enveloping takes the longer side and fitting the shorter.
        RectTransform& background = MakeRect("Background", {10, 10}, {33, 44});
        AspectRatioFitter& fitter = background.gameObject().AddComponent<AspectRatioFitter>();
        fitter.SetAspectMode(c.mode);
        fitter.SetAspectRatio(1.0f);
        Frame();
        EXPECT_TRUE(test::Near(background.rect().size(), c.size));
        EXPECT_TRUE(test::Near(background.anchoredPosition(), {0, 0}));
        Destroy(&background.gameObject());
    }
}

}  // namespace
}  // namespace engine
