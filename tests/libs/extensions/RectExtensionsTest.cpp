/*
 * Checks the two ScaleSizeBy overloads, one scaling a rectangle about its centre and the other
 * about a given pivot, with one table serving both.
 */
#include "libs/extensions/RectExtensions.h"

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <gtest/gtest.h>

namespace Tovik::Extensions {
namespace {

using engine::Rect;

TEST(RectExtensionsTest, ScaleSizeByAboutTheCentreOrAPivot) {
    struct Case {
        const char* name;
        Rect rect;
        float scale;
        bool aboutCentre;
        engine::Vector2 pivot;
        Rect expected;
    };
    // The corner moves to pivot + (corner - pivot) * scale and the size is multiplied by scale.
    // For the far pivot, x is 2 + (0 - 2) * 3 = -4 and the size grows from 1 to 3.
    const Case cases[] = {
        {"double about the centre", {0, 0, 4, 2}, 2.0f, true, {}, {-2, -1, 8, 4}},
        {"half about the centre", {10, 10, 4, 4}, 0.5f, true, {}, {11, 11, 2, 2}},
        {"double about the origin", {1, 1, 2, 2}, 2.0f, false, {0, 0}, {2, 2, 4, 4}},
        {"double about the minimum corner", {1, 1, 2, 2}, 2.0f, false, {1, 1}, {1, 1, 4, 4}},
        {"triple about a far pivot", {0, 0, 1, 1}, 3.0f, false, {2, 0}, {-4, 0, 3, 3}},
        {"zero collapses onto the pivot", {0, 0, 4, 4}, 0.0f, false, {1, 3}, {1, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows about the centre leave the pivot empty, since that overload does not take one.
        const Rect result = c.aboutCentre ? RectExtensions::ScaleSizeBy(c.rect, c.scale)
                                          : RectExtensions::ScaleSizeBy(c.rect, c.scale, c.pivot);
        EXPECT_EQ(result, c.expected);
    }
}

}  // namespace
}  // namespace Tovik::Extensions
