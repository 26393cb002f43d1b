/*
 * Checks how a camera is fitted to the screen's aspect ratio when its object wakes, and the angle
 * conversions behind that. The helper subscribes to the change events before waking the object, so
 * the events raised by the first fit are recorded too. The screen size therefore has to be set
 * before the helper is called.
 */
#include "framework/ui/GameCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace PlexaTools::test {
namespace {

class GameCameraTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Init(); }
    void TearDown() override { engine::Engine::Shutdown(); }

    // A camera with the fitter, woken once the events are watched.
    GameCamera& Build() {
        const engine::Ref<engine::GameObject> go = engine::GameObject::Create("Camera");
        // Adding the components to an inactive object delays waking until the subscriptions are
        // made.
        go->SetActive(false);
        camera = &go->AddComponent<engine::Camera>();
        GameCamera& fitter = go->AddComponent<GameCamera>();
        fitter.FovChanged.Subscribe([this](float fov) { fovs.push_back(fov); });
        fitter.OrthographicSizeChanged.Subscribe([this](float size) { sizes.push_back(size); });
        go->SetActive(true);
        return fitter;
    }

    engine::Camera* camera = nullptr;
    std::vector<float> fovs;
    std::vector<float> sizes;
};

TEST_F(GameCameraTest, NarrowScreensKeepTheHorizontalAngleAndWideOnesTheVisibleWidth) {
    struct Case {
        const char* name;
        int width;
        int height;
        bool fovChanges;
        float fov;  // the camera's angle after waking
        float size;
    };
    // The first two angles keep 120 degrees across: at aspect 0.5625 the vertical angle is 2 *
    // atan(tan(60) / 0.5625) = 144.02. In the wide case the size scales by reference over actual
    // aspect: 4 * 0.5625 / 0.75 = 3.
    const Case cases[] = {
        {"1080x2340 is narrower than the reference", 1080, 2340, true, 150.16f, 4.0f},
        {"1440x2560 has exactly the reference aspect", 1440, 2560, true, 144.02f, 4.0f},
        {"1200x1600 is wider: authored angle, smaller size", 1200, 1600, false, 60.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has already started the engine, so each case restarts it to get a fresh scene and
        // screen.
        engine::Engine::Shutdown();
        engine::Engine::Init();
        // The fixture's vectors outlive the engine restart and would carry over events from the
        // case before.
        fovs.clear();
        sizes.clear();
        engine::Screen::SetSize(c.width, c.height);
        Build();
        // Degrees to two decimals, as the figures are given.
        EXPECT_NEAR(camera->fieldOfView(), c.fov, 0.005f);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size);
        // Stops the test on a wrong count, which also guards the element access below.
        ASSERT_EQ(fovs.size(), c.fovChanges ? 1u : 0u);
        if (c.fovChanges) {
            EXPECT_EQ(fovs[0], camera->fieldOfView());
        }
        // The size is announced exactly once in every case, even where it comes out as 4.
        EXPECT_EQ(sizes, std::vector<float>{c.size});
    }
}

TEST_F(GameCameraTest, AngleConversionsAreInverse) {
    for (const float aspect : {0.4615f, 0.5625f, 1.0f, 1.7778f}) {
        SCOPED_TRACE(aspect);
        const float vertical = GameCamera::CalculateVerticalFov(120.0f, aspect);
        // Vertical and back again must return 120 for portrait, square and landscape aspects
        // alike.
        EXPECT_NEAR(GameCamera::CalculateHorizontalFov(vertical, aspect), 120.0f, 1e-3f);
    }
    // The engine's own conversion agrees.
    EXPECT_NEAR(GameCamera::CalculateVerticalFov(120.0f, 1080.0f / 2340.0f),
                engine::Camera::HorizontalToVerticalFieldOfView(120.0f, 1080.0f / 2340.0f), 1e-3f);
}

TEST_F(GameCameraTest, RecalculatingTakesTheHorizontalAngleFromTheCamera) {
    GameCamera& fitter = Build();
    // Changes the camera behind the fitter's back; the fitter's own angle follows only once it is
    // told to recalculate.
    camera->SetFieldOfView(90.0f);
    fitter.RecalculateHorizontalFov();
    EXPECT_NEAR(fitter.HorizontalFov(), GameCamera::CalculateHorizontalFov(90.0f, camera->aspect()),
                1e-4f);
}

TEST_F(GameCameraTest, HorizontalAngleStaysInItsRange) {
    GameCamera& fitter = Build();
    // Values outside the range are clamped to the nearest limit and not rejected.
    fitter.SetHorizontalFov(200.0f);
    EXPECT_EQ(fitter.HorizontalFov(), GameCamera::MaxHorizontalFov);
    fitter.SetHorizontalFov(-5.0f);
    EXPECT_EQ(fitter.HorizontalFov(), GameCamera::MinHorizontalFov);
}

TEST_F(GameCameraTest, ObjectWithoutCameraGetsOne) {
    // The object is active from the start, so the camera must be there as soon as the component
    // has been added.
    GameCamera& fitter = engine::GameObject::Create("Bare")->AddComponent<GameCamera>();
    ASSERT_NE(fitter.Camera(), nullptr);
    EXPECT_EQ(fitter.Camera(), fitter.gameObject().GetComponent<engine::Camera>());
}

}  // namespace
}  // namespace PlexaTools::test
