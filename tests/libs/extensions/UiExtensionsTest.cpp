/*
 * Checks that the snap functions move a scroll view's content until a chosen item sits at a given
 * offset in the view's space. The fixture builds a fresh view, content and item for each test, and
 * the tests compare the content's anchored position and, for single-axis snaps, the item's place
 * in the view. A scroll view without content must log an error and leave everything where it was.
 */
#include "libs/extensions/UiExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace Tovik::Extensions {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

/// A scroll view away from the world origin, its content, and one item inside the content.
class UiExtensionsTest : public engine::test::EngineFixture {
protected:
    // The base fixture is set up before any object is created. The item ends up at (5 + 30, -20 -
    // 300) = (35, -320) in the view's space, the start of all the sums below.
    void SetUp() override {
        EngineFixture::SetUp();
        view = &GameObject::Create("view")->AddComponent<RectTransform>();
        // Off the world origin, world and view coordinates differ, so code that mixes them up
        // fails these tests.
        view->SetPosition({100.0f, 50.0f, 0.0f});
        scroll = &view->gameObject().AddComponent<engine::ScrollRect>();
        content = &Child(*view, "content");
        content->SetAnchoredPosition({5.0f, -20.0f});
        item = &Child(*content, "item");
        item->SetAnchoredPosition({30.0f, -300.0f});
        scroll->SetContent(content);
    }

    static RectTransform& Child(RectTransform& parent, const char* name) {
        RectTransform& rect = GameObject::Create(name)->AddComponent<RectTransform>();
        rect.SetParent(&parent, false);
        return rect;
    }

    // Where the item sits in the view's own space.
    Vector2 ItemInView() const { return view->InverseTransformPoint(item->position()); }

    // SetUp fills these for each test. They only point at the components; the fixture never
    // deletes them.
    RectTransform* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    RectTransform* item = nullptr;
};

TEST_F(UiExtensionsTest, SnapYToPutsTheItemAtTheOffsetHeight) {
    int canvasUpdates = 0;
    // Counts canvas updates to show that one snap triggers exactly one.
    const auto subscription = engine::Canvas::willRender().Subscribe([&] { ++canvasUpdates; });
    UiExtensions::SnapYTo(*scroll, *item, 40.0f);
    EXPECT_EQ(canvasUpdates, 1);
    // The item has to rise from -320 to 40, which is 360, so the content goes from -20 to 340
    // while its x stays.
    EXPECT_EQ(content->anchoredPosition(), (Vector2{5.0f, 340.0f}));
    EXPECT_EQ(ItemInView(), (Vector2{35.0f, 40.0f}));
    // The lambda holds a reference to the local counter, so it must be unsubscribed before the
    // test returns.
    engine::Canvas::willRender().Unsubscribe(subscription);
}

TEST_F(UiExtensionsTest, SnapXToPutsTheItemAtTheOffsetAcross) {
    UiExtensions::SnapXTo(*scroll, *item, -10.0f);
    // The item goes from 35 to -10, which takes the content from 5 to -40.
    EXPECT_EQ(content->anchoredPosition(), (Vector2{-40.0f, -20.0f}));
    EXPECT_EQ(ItemInView(), (Vector2{-10.0f, -320.0f}));
}

TEST_F(UiExtensionsTest, SnapToMovesOnlyTheScrollingAxesButOffsetsBoth) {
    struct Case {
        const char* name;
        bool horizontal;
        bool vertical;
        Vector2 expectedContent;
    };
    // On a scrolling axis the content lands at its old position minus the item's, plus the offset:
    // 5 - 35 + 3 = -27. On a locked axis just the offset is added: 5 + 3 = 8.
    const Case cases[] = {
        {"both axes", true, true, {-27.0f, 302.0f}},
        {"vertical only", false, true, {8.0f, 302.0f}},
        {"horizontal only", true, false, {-27.0f, -18.0f}},
        {"neither", false, false, {8.0f, -18.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each snap moves the content, so every row must start again from the same place.
        content->SetAnchoredPosition({5.0f, -20.0f});
        scroll->SetHorizontal(c.horizontal);
        scroll->SetVertical(c.vertical);
        UiExtensions::SnapTo(*scroll, *item, {3.0f, 2.0f});
        EXPECT_EQ(content->anchoredPosition(), c.expectedContent);
    }
}

TEST_F(UiExtensionsTest, AScrollWithoutContentLogsAndMovesNothing) {
    // This detaches the content from the scroll view only; the pointer stays usable for the check
    // at the end.
    scroll->SetContent(nullptr);
    // The capture has to exist before the calls whose errors it counts.
    const engine::LogCapture log;
    UiExtensions::SnapYTo(*scroll, *item, 40.0f);
    UiExtensions::SnapXTo(*scroll, *item, 40.0f);
    UiExtensions::SnapTo(*scroll, *item, {1.0f, 1.0f});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "scroll view 'view' has no content"));
    EXPECT_EQ(content->anchoredPosition(), (Vector2{5.0f, -20.0f}));
}

}  // namespace
}  // namespace Tovik::Extensions
