/*
 * Checks that an application pause closes an open drag exactly once, and that no end is sent when
 * no drag is open. The tests start a drag through the engine's event dispatch, send pause changes,
 * and look at what a second end-drag receiver on the same object was given.
 */
#include "framework/ui/DraggableMobile.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/ExecuteEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace PlexaTools {
namespace {

using engine::GameObject;
using engine::PointerEventData;

/// Another end-drag receiver on the same object, noting the data it was given.
class EndDragRecorder : public engine::Behaviour, public engine::IEndDragHandler {
public:
    void OnEndDrag(PointerEventData& eventData) override { received.push_back(&eventData); }
    // Holds addresses for identity checks only; the event data are locals of the test bodies.
    std::vector<const PointerEventData*> received;
};

class DraggableMobileTest : public test::FrameworkFixture {
protected:
    void SetUp() override {
        test::FrameworkFixture::SetUp();
        GameObject& go = *GameObject::Create("Item");
        draggable = &go.AddComponent<DraggableMobile>();
        recorder = &go.AddComponent<EndDragRecorder>();
    }

    static void Pause(bool paused) {
        // The frame after the notification gives work put off until the next update a chance to
        // run before the test looks.
        engine::Application::SendPause(paused);
        engine::Engine::Step(1.0 / 60.0);
    }

    DraggableMobile* draggable = nullptr;
    EndDragRecorder* recorder = nullptr;
};

TEST_F(DraggableMobileTest, PauseDuringADragEndsItOnceWithItsOwnData) {
    PointerEventData drag;
    engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(
        engine::Ref<GameObject>(&draggable->gameObject()), drag);
    EXPECT_EQ(draggable->ActiveDrag(), &drag);

    // Resuming must leave the open drag alone; only the change to paused ends it.
    Pause(false);
    EXPECT_TRUE(recorder->received.empty());
    Pause(true);
    EXPECT_EQ(recorder->received, std::vector<const PointerEventData*>{&drag});
    EXPECT_EQ(draggable->ActiveDrag(), nullptr);
    Pause(false);
    // The drag was already closed by the first pause, so the count has to stay at one.
    Pause(true);
    EXPECT_EQ(recorder->received.size(), 1u);
}

TEST_F(DraggableMobileTest, PauseWithoutADragSendsNothing) {
    PointerEventData drag;
    engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(
        engine::Ref<GameObject>(&draggable->gameObject()), drag);
    engine::ExecuteEvents::Execute<engine::IEndDragHandler>(
        engine::Ref<GameObject>(&draggable->gameObject()), drag);
    // Drops what the ordinary end of the drag recorded, so that anything found later must come
    // from the pause.
    recorder->received.clear();
    Pause(true);
    EXPECT_TRUE(recorder->received.empty());
}

}  // namespace
}  // namespace PlexaTools
