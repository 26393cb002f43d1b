/*
 * Steps the game camera through simulated frames and checks where it stands, which projection it
 * shows and which callbacks ran. Moves and jumps take pose and projection from plain cameras
 * placed in the scene, and the last of these stays bound. Other tests cover fitting the lens to
 * the screen shape, the optional fluids module and the sync components that pass lens values on to
 * other cameras. Time advances only by explicit engine steps, so a move's progress follows from
 * the frames stepped.
 */
#include "game/flow/GameCamera.h"
#include "game/flow/GameCameraFovSync.h"
#include "game/flow/GameCameraSizeSync.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Ease.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::test::Near;

::testing::AssertionResult NearMatrix(const engine::Matrix4x4& actual,
                                      const engine::Matrix4x4& expected) {
    for (int i = 0; i < 16; ++i) {
        if (std::abs(actual.m[i] - expected.m[i]) > 1e-4f) {
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << actual.m[i] << " vs " << expected.m[i];
        }
    }
    return ::testing::AssertionSuccess();
}

class GameCameraFixture : public engine::test::EngineFixture {
protected:
    // Seconds per frame. The frame counts in the tests are worked out from it, so changing it
    // shifts the expected mid-move positions.
    static constexpr float Dt = 0.05f;

    // The camera fits itself to the screen as it wakes, so a test that depends on the screen shape
    // sets the size first.
    GameCamera& MakeGameCamera() {
        GameObject& go = *GameObject::Create("GameCamera");
        return go.AddComponent<GameCamera>();
    }

    static Camera& Place(const std::string& name, Vector3 position, Vector3 euler,
                         bool orthographic = false) {
        GameObject& go = *GameObject::Create(name);
        go.transform().SetPosition(position);
        go.transform().SetRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
        Camera& camera = go.AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(3.0f);
        return camera;
    }

    // Tests step at least one frame past a move's end before checking arrival, rather than rely on
    // a sum of 0.05 steps hitting it exactly.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(Dt);
        }
    }
};

using GameCameraTest = GameCameraFixture;

TEST_F(GameCameraTest, TranslateToArrivesWithPoseProjectionAndOneCallback) {
    GameCamera& game = MakeGameCamera();
    Camera& table = Place("Table", {1.0f, 8.0f, -4.0f}, {50.0f, 20.0f, 0.0f}, true);
    int arrivals = 0;
    // The move takes 0.55 s, or 11 frames: after 5 frames (0.25 s) it is under way, after 12 (0.6
    // s) it is over.
    game.TranslateTo(table, 0.55f, 0.0f, [&] { ++arrivals; });
    EXPECT_EQ(game.LastBindCamera(), &table);  // bound at the call, not on arrival

    Frames(5);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(Near(game.transform().position(), table.transform().position()));
    Frames(7);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(Near(game.transform().position(), table.transform().position()));
    EXPECT_TRUE(Near(game.transform().rotation(), table.transform().rotation()));
    EXPECT_TRUE(NearMatrix(game.Camera()->projectionMatrix(), table.projectionMatrix()));
    Frames(4);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(GameCameraTest, ANewMoveContinuesFromWhereTheOldStoppedAndOnlyItsCallbackRuns) {
    GameCamera& game = MakeGameCamera();
    Camera& first = Place("First", {10.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f});
    Camera& second = Place("Second", {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f});
    std::vector<std::string> calls;
    game.TranslateTo(first, 1.0f, engine::Ease::Linear, 0.0f, [&] { calls.push_back("first"); });
    // Four frames are 0.2 s of a 1 s linear move to x = 10, hence x = 2.
    Frames(4);
    const Vector3 stopped = game.transform().position();
    EXPECT_TRUE(Near(stopped, {2.0f, 0.0f, 0.0f}));

    // Replaces the first move while it runs. Ten frames are half of the new move, so the camera
    // should be midway between (2, 0, 0) and (0, 0, 10), at (1, 0, 5).
    game.TranslateTo(second, 1.0f, engine::Ease::Linear, 0.0f, [&] { calls.push_back("second"); });
    Frames(10);
    // Linear from the stop point: half-way is the midpoint of stop and target.
    EXPECT_TRUE(Near(game.transform().position(), (stopped + Vector3{0.0f, 0.0f, 10.0f}) * 0.5f));
    // By now the first move's full second has passed as well, so its callback would be in the list
    // had it survived.
    Frames(12);
    EXPECT_TRUE(Near(game.transform().position(), second.transform().position()));
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_EQ(game.LastBindCamera(), &second);
}

TEST_F(GameCameraTest, ProjectionBlendsFromTheMatrixCapturedAtTheCall) {
    GameCamera& game = MakeGameCamera();
    Camera& ortho = Place("Result", {0.0f, 5.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, true);
    const engine::Matrix4x4 from = game.Camera()->projectionMatrix();
    const engine::Matrix4x4 to = ortho.projectionMatrix();
    game.TranslateTo(ortho, 1.0f, engine::Ease::Linear, 0.8f);
    // Changes during the delay move neither end of the blend.
    game.Camera()->SetFieldOfView(20.0f);
    ortho.SetOrthographicSize(9.0f);

    Frames(26);  // the 0.8 s delay, then half of the 1 s move
    engine::Matrix4x4 halfway;
    for (int i = 0; i < 16; ++i) {
        halfway.m[i] = from.m[i] + (to.m[i] - from.m[i]) * 0.5f;
    }
    EXPECT_TRUE(NearMatrix(game.Camera()->projectionMatrix(), halfway));
    EXPECT_TRUE(game.Camera()->hasProjectionOverride());
    // In all 38 frames make 1.9 s, past the 1.8 s of delay and move. The end is the matrix from
    // the call, without the later size of 9.
    Frames(12);
    EXPECT_TRUE(NearMatrix(game.Camera()->projectionMatrix(), to));
}

TEST_F(GameCameraTest, JumpsStopTheMoveAndBind) {
    GameCamera& game = MakeGameCamera();
    Camera& customer = Place("Customer", {0.0f, 2.0f, -6.0f}, {10.0f, 0.0f, 0.0f});
    Camera& table = Place("Table", {4.0f, 9.0f, 0.0f}, {60.0f, 0.0f, 0.0f}, true);
    bool arrived = false;
    game.TranslateTo(table, 0.55f, 0.0f, [&] { arrived = true; });
    // Only 0.15 s of 0.55 s, so the jump interrupts the move. The 20 frames after it would raise
    // the flag if the move kept running.
    Frames(3);
    game.JumpTo(customer);
    Frames(20);
    EXPECT_FALSE(arrived);
    EXPECT_TRUE(Near(game.transform().position(), customer.transform().position()));
    EXPECT_TRUE(Near(game.transform().rotation(), customer.transform().rotation()));
    EXPECT_TRUE(NearMatrix(game.Camera()->projectionMatrix(), customer.projectionMatrix()));
    EXPECT_EQ(game.LastBindCamera(), &customer);

    // A banner fix moved the bound camera: the game camera takes the moved pose.
    customer.transform().SetPosition({0.0f, 3.0f, -6.0f});
    game.TryFixBind();
    EXPECT_TRUE(Near(game.transform().position(), {0.0f, 3.0f, -6.0f}));

    // With the bound camera gone there is no pose to take, so TryFixBind must leave the camera
    // where it was put.
    engine::Destroy(&customer.gameObject());
    engine::Engine::Step(Dt);
    game.transform().SetPosition({1.0f, 1.0f, 1.0f});
    game.TryFixBind();
    EXPECT_TRUE(Near(game.transform().position(), {1.0f, 1.0f, 1.0f}));
}

TEST_F(GameCameraTest, AlongMovesUseTheCamerasOwnAxes) {
    GameCamera& game = MakeGameCamera();
    game.transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // forward is world +X
    game.JumpAlong({0.0f, 0.0f, 1.0f}, 3.0f);
    EXPECT_TRUE(Near(game.transform().position(), {3.0f, 0.0f, 0.0f}));

    bool done = false;
    // Goes 2 units backwards along the local axis, from x = 3 to x = 1. Twelve frames outlast the
    // 0.5 s move.
    game.MoveAlong({0.0f, 0.0f, -1.0f}, 2.0f, 0.5f, engine::Ease::Linear, 0.0f,
                   [&] { done = true; });
    Frames(12);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Near(game.transform().position(), {1.0f, 0.0f, 0.0f}));
}

TEST_F(GameCameraTest, DestroyedMidMoveRunsNoCallback) {
    GameCamera& game = MakeGameCamera();
    Camera& table = Place("Table", {4.0f, 9.0f, 0.0f}, {60.0f, 0.0f, 0.0f});
    bool arrived = false;
    game.TranslateTo(table, 0.3f, 0.0f, [&] { arrived = true; });
    // The camera goes after 0.1 s of a 0.3 s move; the later frames pass the planned end, where a
    // surviving move would call back.
    Frames(2);
    engine::Destroy(&game.gameObject());
    Frames(10);
    EXPECT_FALSE(arrived);
}

TEST_F(GameCameraTest, FullscreenDragTriggerStandsTenUnitsAhead) {
    GameCamera& game = MakeGameCamera();
    game.transform().SetPosition({1.0f, 2.0f, 3.0f});
    game.transform().SetRotation(Quaternion::Euler(0.0f, -90.0f, 0.0f));
    GameObject& trigger = *GameObject::Create("DragTrigger");
    auto& box = trigger.AddComponent<engine::BoxCollider>();
    // A yaw of -90 degrees turns forward to world -X, so ten units ahead of x = 1 is x = -9.
    game.SetUpColliderAsFullscreenDrag(box);
    EXPECT_TRUE(Near(trigger.transform().position(), {-9.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Near(trigger.transform().rotation(), game.transform().rotation()));
}

TEST_F(GameCameraTest, WakeFitsFieldOfViewAndSizeToTheScreen) {
    struct Case {
        int width;
        int height;
        bool fovRecomputed;  // FovChanged raised, the vertical angle showing 120 across
        // Size after fitting. The two narrower screens keep 4, while a screen wider than 9 : 16
        // shrinks it: at 1200 x 1600 the aspect is 0.75, and 4 * 0.5625 / 0.75 = 3.
        float size;
    };
    const Case cases[] = {
        {1080, 2340, true, 4.0f},
        {1080, 1920, true, 4.0f},  // exactly 9 : 16 still recomputes
        {1200, 1600, false, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetSize(c.width, c.height);
        GameObject& go = *GameObject::Create("GameCamera");
        // The fitting raises its events on wake, so the handlers must be subscribed before that.
        // Keeping the object inactive holds the wake back until then.
        go.SetActive(false);
        GameCamera& game = go.AddComponent<GameCamera>();
        std::vector<float> fovs;
        std::vector<float> sizes;
        game.FovChanged.Subscribe([&](float fov) { fovs.push_back(fov); });
        game.OrthographicSizeChanged.Subscribe([&](float size) { sizes.push_back(size); });
        go.SetActive(true);

        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        const float expectedFov =
            c.fovRecomputed ? GameCamera::CalculateVerticalFov(120.0f, aspect) : 60.0f;
        EXPECT_NEAR(game.Camera()->fieldOfView(), expectedFov, 1e-3f);
        EXPECT_EQ(fovs.size(), c.fovRecomputed ? 1u : 0u);
        EXPECT_EQ(sizes, std::vector<float>{c.size});
        EXPECT_FLOAT_EQ(game.Camera()->orthographicSize(), c.size);
        engine::Destroy(&go);
        engine::Engine::Step(Dt);
    }
    // Worked through: tan 60 = 1.732, divided by the aspect 0.4615 gives 3.753; its arc tangent is
    // 75.08 degrees, doubled 150.16.
    EXPECT_NEAR(GameCamera::CalculateVerticalFov(120.0f, 1080.0f / 2340.0f), 150.16f, 0.01f);
}

TEST_F(GameCameraTest, FovFormulasInvertEachOther) {
    const float vertical = GameCamera::CalculateVerticalFov(120.0f, 0.5f);
    EXPECT_NEAR(GameCamera::CalculateHorizontalFov(vertical, 0.5f), 120.0f, 1e-3f);
    GameCamera& game = MakeGameCamera();
    game.RecalculateHorizontalFov();
    EXPECT_NEAR(
        game.HorizontalFov(),
        GameCamera::CalculateHorizontalFov(game.Camera()->fieldOfView(), game.Camera()->aspect()),
        1e-4f);
}

TEST_F(GameCameraTest, OrthographicMatrixUsesTheTargetsSizeAspectAndClips) {
    Camera& target = Place("Result", {}, {}, true);
    target.SetAspect(0.5f);
    target.SetNearClipPlane(0.1f);
    target.SetFarClipPlane(50.0f);
    // The half height is the size 3 set by Place, and the half width is 3 * 0.5 = 1.5.
    EXPECT_TRUE(NearMatrix(GameCamera::CalculateOrthographicMatrix(target),
                           engine::Matrix4x4::Ortho(-1.5f, 1.5f, -3.0f, 3.0f, 0.1f, 50.0f)));
}

/// Notes what the camera asks of its fluids module.
class RecordingFluids : public IFluidsCameraModule {
public:
    explicit RecordingFluids(std::vector<std::string>& calls) : calls_(&calls) {}
    void SetActive(bool isActive) override {
        calls_->push_back(isActive ? "SetActive(true)" : "SetActive(false)");
    }
    void Clear() override { calls_->push_back("Clear"); }

private:
    std::vector<std::string>* calls_;
};

TEST_F(GameCameraTest, FluidsModuleComesFromTheRegisteredMakerOrIsAbsent) {
    GameCamera& bare = MakeGameCamera();
    EXPECT_FALSE(bare.HasFluidRenderer());
    // A camera without a module still hands out something callable, so callers need not check
    // HasFluidRenderer first.
    bare.FluidRenderer().SetActive(true);  // does nothing
    bare.FluidRenderer().Clear();

    std::vector<std::string> calls;
    Camera* madeFor = nullptr;
    // The maker is static, so it outlasts any one camera, and this lambda captures locals by
    // reference. It is cleared once the camera is made, so later cameras do not reach variables
    // that are gone.
    GameCamera::SetFluidsModuleMaker([&](Camera& camera) {
        madeFor = &camera;
        return std::make_unique<RecordingFluids>(calls);
    });
    GameCamera& withFluids = MakeGameCamera();
    GameCamera::ClearFluidsModuleMaker();
    EXPECT_EQ(madeFor, withFluids.Camera());
    ASSERT_TRUE(withFluids.HasFluidRenderer());
    withFluids.FluidRenderer().SetActive(false);
    withFluids.FluidRenderer().Clear();
    EXPECT_EQ(calls, (std::vector<std::string>{"SetActive(false)", "Clear"}));
}

using GameCameraSyncTest = GameCameraFixture;

TEST_F(GameCameraSyncTest, FovSyncTakesAndFollowsTheGameCamerasFieldOfView) {
    // On this tall screen the game camera wakes at about 150 degrees instead of 60, so a match
    // shows the overlay took the value.
    engine::Screen::SetSize(1080, 2340);
    GameCamera& game = MakeGameCamera();
    GameObject& second = *GameObject::Create("Overlay");
    // No camera is added by hand: the sync component brings one with it.
    second.AddComponent<GameCameraFovSync>();
    Camera* overlay = second.GetComponent<Camera>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FLOAT_EQ(overlay->fieldOfView(), game.Camera()->fieldOfView());

    game.SetHorizontalFov(100.0f);
    game.ApplyFov();
    EXPECT_FLOAT_EQ(overlay->fieldOfView(), game.Camera()->fieldOfView());

    engine::Destroy(&second);
    engine::Engine::Step(Dt);
    game.ApplyFov();  // no handler left behind
}

TEST_F(GameCameraSyncTest, SizeSyncFollowsOrFitsItsOwnSize) {
    struct Case {
        const char* name;
        bool useSelfSize;
        // The aspect 0.75 scales sizes by 0.5625 / 0.75 = 0.75, so the game camera's 4 becomes 3
        // and the own 8 becomes 6.
        float expected;  // on a 1200 x 1600 screen, with an own size of 8
    };
    const Case cases[] = {
        {"follows the game camera", false, 3.0f},
        {"fits its own size", true, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSize(1200, 1600);
        GameCamera& game = MakeGameCamera();
        GameObject& second = *GameObject::Create("UiCamera");
        second.AddComponent<Camera>().SetOrthographicSize(8.0f);
        second.AddComponent<GameCameraSizeSync>(c.useSelfSize);
        engine::Engine::Step(Dt);  // Start
        Camera& own = *second.GetComponent<Camera>();
        EXPECT_FLOAT_EQ(own.orthographicSize(), c.expected);

        // Fitted, the new size is 2 * 0.75 = 1.5. A following camera takes it, while one with its
        // own size stays at 6.
        game.SetOrthographicSize(2.0f);
        game.ApplySize();
        EXPECT_FLOAT_EQ(own.orthographicSize(), c.useSelfSize ? 6.0f : 1.5f);
        // Both objects go before the next case, so that it starts with a single game camera.
        engine::Destroy(&game.gameObject());
        engine::Destroy(&second);
        engine::Engine::Step(Dt);
    }
}

}  // namespace
