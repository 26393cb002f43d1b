/*
 * Checks that the UI camera component sizes the orthographic camera on its own object so that one
 * world unit covers one pixel, and that it reports a missing camera once.
 */
#include "framework/ui/UiCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

namespace PlexaTools::test {
namespace {

class UiCameraTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Init(); }
    void TearDown() override { engine::Engine::Shutdown(); }
};

TEST_F(UiCameraTest, ShowsOnePixelPerUnit) {
    for (const int height : {1920, 2340}) {
        SCOPED_TRACE(height);
        engine::Screen::SetSize(1080, height);
        const engine::Ref<engine::GameObject> go = engine::GameObject::Create("UiCamera");
        go->SetActive(false);
        engine::Camera& ui = go->AddComponent<engine::Camera>();
        const UiCamera& uiCamera = go->AddComponent<UiCamera>();
        go->SetActive(true);
        EXPECT_EQ(uiCamera.Camera(), &ui);
        // The orthographic size is half the visible height: 1920 pixels give 960 and 2340 give
        // 1170.
        EXPECT_FLOAT_EQ(ui.orthographicSize(), static_cast<float>(height) / 2.0f);
        // Removes this camera so that the next height is tried with a fresh one.
        engine::Destroy(go);
    }
}

TEST_F(UiCameraTest, MissingCameraLogsOnce) {
    // Must exist before the component is added, because the object is active and the error is
    // logged right then, without a frame step.
    engine::LogCapture log;
    engine::GameObject::Create("Lonely")->AddComponent<UiCamera>();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Lonely: UiCamera has no camera"));
}

}  // namespace
}  // namespace PlexaTools::test
