/*
 * Checks how Aligner spreads a row of child transforms about its own object, and when it makes
 * those children itself. The fixture builds the row object and parents fresh items to it; each
 * test hands the items over, sets margin and axis, and compares local positions with values worked
 * out by hand. Two tests call Align directly, while the last steps the engine so that the work
 * happens at start-up from a template.
 */
#include "libs/components/Aligner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tovik {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using engine::test::Near;

class AlignerTest : public engine::test::EngineFixture {
protected:
    // The row stands at x = 100, so an aligner that wrote world positions in place of local ones
    // would miss every expected value.
    Aligner& MakeAligner() {
        GameObject& row = *GameObject::Create("row").get();
        row.transform().SetPosition({100.0f, 0.0f, 0.0f});
        return row.AddComponent<Aligner>();
    }

    // The items become children of the row but are not yet known to the aligner; the caller passes
    // the list to SetItems. A count of 0 gives an empty list.
    std::vector<Ref<Transform>> MakeItems(Aligner& aligner, int count) {
        std::vector<Ref<Transform>> items;
        for (int i = 0; i < count; ++i) {
            GameObject& item = *GameObject::Create("item").get();
            item.transform().SetParent(&aligner.transform(), false);
            items.emplace_back(&item.transform());
        }
        return items;
    }
};

TEST_F(AlignerTest, AlignCentresTheRowOnTheObject) {
    struct Case {
        const char* name;
        int count;
        float margin;
        Vector3 axis;
        std::vector<Vector3> expected;
    };
    // Item i belongs at (i - (count - 1) / 2) * margin * axis. With four items and margin 1, the
    // first gets -1.5, which along {0, 1, 1} is {0, -1.5, -1.5}: the axis is used at its own
    // length, not normalised.
    const Case cases[] = {
        {"three, margin 2 along x", 3, 2.0f, {1, 0, 0}, {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}}},
        {"two, default margin", 2, 1.0f, {1, 0, 0}, {{-0.5f, 0, 0}, {0.5f, 0, 0}}},
        {"one sits on the object", 1, 3.0f, {0, 1, 0}, {{0, 0, 0}}},
        {"four along a slanted axis",
         4,
         1.0f,
         {0, 1, 1},
         {{0, -1.5f, -1.5f}, {0, -0.5f, -0.5f}, {0, 0.5f, 0.5f}, {0, 1.5f, 1.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Aligner& aligner = MakeAligner();
        aligner.SetItems(MakeItems(aligner, c.count));
        aligner.SetMargin(c.margin);
        aligner.SetAxis(c.axis);
        aligner.Align();
        for (int i = 0; i < c.count; ++i) {
            EXPECT_TRUE(Near(aligner.Items()[i]->localPosition(), c.expected[i])) << i;
        }
    }
}

TEST_F(AlignerTest, AGoneItemKeepsItsSlot) {
    Aligner& aligner = MakeAligner();
    aligner.SetItems(MakeItems(aligner, 3));
    // The entry stays in the list, so the others keep indices 1 and 2 and their places at 0 and 1.
    // Closing the gap would put them at -0.5 and 0.5.
    engine::Destroy(&aligner.Items()[0]->gameObject());
    aligner.Align();
    EXPECT_TRUE(Near(aligner.Items()[1]->localPosition(), Vector3::zero()));
    EXPECT_TRUE(Near(aligner.Items()[2]->localPosition(), {1.0f, 0.0f, 0.0f}));
}

TEST_F(AlignerTest, StartMakesTheCopiesOnlyWhenItHasNoItems) {
    const Ref<GameObject> templ = GameObject::CreateTemplate("bead");
    struct Case {
        const char* name;
        bool withTemplate;
        int multiplications;
        int authoredItems;
        int expectedChildren;
    };
    // Authored items win over the template: two items with three multiplications stay two, neither
    // topped up nor replaced.
    const Case cases[] = {
        {"copies made and aligned", true, 3, 0, 3},
        {"no template", false, 3, 0, 0},
        {"zero multiplications", true, 0, 0, 0},
        {"items already authored", true, 3, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Aligner& aligner = MakeAligner();
        aligner.SetItems(MakeItems(aligner, c.authoredItems));
        if (c.withTemplate) {
            aligner.SetItemTemplate(&templ->transform());
        }
        aligner.SetMultiplications(c.multiplications);
        aligner.SetMargin(2.0f);
        // Read before the step to show that the setters alone create nothing.
        EXPECT_EQ(aligner.transform().childCount(), c.authoredItems);
        engine::Engine::Step(0.02);
        EXPECT_EQ(aligner.transform().childCount(), c.expectedChildren);
        EXPECT_EQ(static_cast<int>(aligner.Items().size()), c.expectedChildren);
    }

    // The table counts children; this pass looks at the copies themselves, which must be live
    // children of the row at -2, 0 and 2.
    Aligner& aligner = MakeAligner();
    aligner.SetItemTemplate(&templ->transform());
    aligner.SetMultiplications(3);
    aligner.SetMargin(2.0f);
    engine::Engine::Step(0.02);
    ASSERT_EQ(aligner.Items().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Transform& item = *aligner.Items()[i].get();
        EXPECT_EQ(item.parent(), &aligner.transform());
        EXPECT_FALSE(item.gameObject().IsTemplate());
        EXPECT_TRUE(Near(item.localPosition(), {-2.0f + 2.0f * i, 0.0f, 0.0f}));
    }
}

}  // namespace
}  // namespace Tovik
