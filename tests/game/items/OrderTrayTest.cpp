/*
 * Checks where a tray puts finished boxes when their orders are combined. A table of cases varies
 * the number of boxes and of the two kinds of places, and each case builds its own tray, places
 * and boxes, calls CombineOrders once and compares every box with one letter of the expected
 * string. The tray must have both place lists before CombineOrders runs.
 */
#include "game/items/OrderTray.h"

#include "game/items/TargetBox.h"
#include "tests/game/items/BoxTestKit.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using box_test::BoxFixture;
using engine::Vector3;
using engine::test::Near;

class OrderTrayTest : public BoxFixture {
protected:
    // Creates empty objects as children of tray_, so tray_ must already point at the current tray.
    // Each place sits at its own local x, which keeps the places apart: three places lie at x 0, 1
    // and 2.
    std::vector<engine::Ref<engine::Transform>> Places(const char* prefix, int count) {
        std::vector<engine::Ref<engine::Transform>> places;
        for (int i = 0; i < count; ++i) {
            engine::Ref<engine::GameObject> place =
                engine::GameObject::Create(prefix + std::to_string(i));
            place->transform().SetParent(&tray_->transform(), false);
            place->transform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
            places.push_back(engine::Ref<engine::Transform>(&place->transform()));
        }
        return places;
    }

    OrderTray* tray_ = nullptr;
};

TEST_F(OrderTrayTest, BoxesTakeTheirPlacesAndTheSurplusIsDestroyed) {
    struct Case {
        const char* name;
        int boxes;
        int twoPlaces;
        int maxPlaces;
        const char* expected;  // per box: 't' two-box place, 'm' general place, 'x' destroyed
        bool warns;
    };
    const Case cases[] = {
        {"two boxes use the two-box places", 2, 2, 3, "tt", false},
        {"three boxes use the general places", 3, 2, 3, "mmm", false},
        {"three boxes and two general places", 3, 2, 2, "mmx", false},
        {"one box uses a general place", 1, 2, 3, "m", false},
        {"two boxes without two-box places fall back", 2, 1, 3, "mm", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a restarted engine and a fresh set-up, so boxes and trays of the
        // case before cannot take part.
        engine::Engine::Shutdown();
        SetUp();
        engine::Ref<engine::GameObject> trayObject = engine::GameObject::Create("Tray");
        tray_ = &trayObject->AddComponent<OrderTray>();
        const auto two = Places("Two", c.twoPlaces);
        const auto max = Places("Max", c.maxPlaces);
        tray_->SetTwoOrdersPlacements(two);
        tray_->SetMaxOrdersPlacements(max);
        std::vector<engine::Ref<TargetBox>> boxes;
        for (int i = 0; i < c.boxes; ++i) {
            TargetBox& box = MakeBox<TargetBox>({5.0f, 1.0f, static_cast<float>(i)}, 900 + i);
            // The scale of 2 and the turn of 30 degrees differ from the final pose on purpose;
            // otherwise the checks below would pass even if CombineOrders only changed the parent.
            box.transform().SetLocalScale(Vector3::one() * 2.0f);
            box.transform().SetRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
            boxes.push_back(engine::Ref<TargetBox>(&box));
        }
        // Capture starts after the scene is built, so the counted lines come from CombineOrders.
        engine::LogCapture capture;
        tray_->CombineOrders(boxes);
        if (c.warns) {
            ASSERT_EQ(capture.lines().size(), 1u);
            EXPECT_EQ(capture.lines()[0].text,
                      "Tray: fewer than two two-box places; the general places are used");
        } else {
            EXPECT_TRUE(capture.lines().empty());
        }
        for (int i = 0; i < c.boxes; ++i) {
            SCOPED_TRACE(i);
            const char kind = c.expected[i];
            if (kind == 'x') {
                // The reference to a surplus box must read as empty straight after the call, with
                // no engine step in between.
                EXPECT_FALSE(boxes[i]);
                continue;
            }
            ASSERT_TRUE(boxes[i]);
            engine::Transform& t = boxes[i]->transform();
            // Box i belongs at place i of the chosen list. With "mmx", boxes 0 and 1 hang under
            // Max0 and Max1 and box 2 is gone.
            EXPECT_EQ(t.parent(), (kind == 't' ? two : max)[i].get());
            EXPECT_TRUE(Near(t.localPosition(), Vector3::zero()));
            EXPECT_TRUE(Near(t.localRotation(), engine::Quaternion::identity()));
            EXPECT_TRUE(Near(t.localScale(), Vector3::one()));
        }
    }
}

}  // namespace
