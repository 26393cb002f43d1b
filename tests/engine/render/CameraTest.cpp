/*
 * Checks camera maths and bookkeeping against numbers worked out by hand: projection and its
 * inverse, rays, field of view, viewport and the list of live cameras. A helper puts each camera
 * on a game object of its own, and a test then changes settings on it step by step, so what an
 * earlier step set carries into the later ones. Expected pixels rest on a 1080x1920 screen until a
 * test resizes it or sets a target texture. The projection follows the settings unless a matrix
 * has been set, which then wins until it is reset.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using test::Near;

// Element-wise blend, as the game camera moves between its perspective and orthographic looks.
Matrix4x4 Blend(const Matrix4x4& a, const Matrix4x4& b, float t) {
    // t = 0 gives a and t = 1 gives b. In between the matrix is neither a pure perspective nor a
    // pure orthographic one, so conversions can't take a shortcut for either kind.
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) {
        result.m[i] = a.m[i] + (b.m[i] - a.m[i]) * t;
    }
    return result;
}

// Subtracts the part of the offset that runs along the ray, leaving the perpendicular part. This
// needs a unit-length direction. The line extends both ways, so a point behind the origin can also
// measure 0; callers check the side separately.
float DistanceToLine(const Ray& ray, Vector3 point) {
    const Vector3 offset = point - ray.origin;
    return (offset - ray.direction * Vector3::Dot(offset, ray.direction)).magnitude();
}

class CameraTest : public test::EngineFixture {
protected:
    // The game object owns the camera, so the returned reference is good only until the component
    // or its object is destroyed.
    Camera& MakeCamera(const std::string& name, Vector3 position = Vector3::zero(),
                       Quaternion rotation = Quaternion::identity()) {
        const Ref<GameObject> go = GameObject::Create(name);
        go->transform().SetPosition(position);
        go->transform().SetRotation(rotation);
        return go->AddComponent<Camera>();
    }
};

// Pixels come from mapping the visible span to the screen: at x = 1, (1 / 2.8125 + 1) / 2 * 1080 =
// 732, and at y = 2.5, (2.5 / 5 + 1) / 2 * 1920 = 1440. The z of a screen point is the depth in
// world units, not a 0 to 1 value.
TEST_F(CameraTest, LooksAlongPlusZWithScreenOriginBottomLeft) {
    Camera& camera = MakeCamera("Camera");
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 world;
        Vector3 screen;
    };
    // 1080x1920: aspect 0.5625. Orthographic size 5 spans 2.8125 units either side.
    const Case cases[] = {
        {"perspective ahead", false, {0.0f, 0.0f, 5.0f}, {540.0f, 960.0f, 5.0f}},
        {"orthographic ahead", true, {0.0f, 0.0f, 5.0f}, {540.0f, 960.0f, 5.0f}},
        {"orthographic right and up", true, {1.0f, 2.5f, 3.0f}, {732.0f, 1440.0f, 3.0f}},
        {"orthographic bottom-left corner", true, {-2.8125f, -5.0f, 1.0f}, {0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera.SetOrthographic(c.orthographic);
        EXPECT_TRUE(Near(camera.WorldToScreenPoint(c.world), c.screen, 1e-2f));
    }
    // Right stays right and up stays up in perspective too (a missing Z flip mirrors one).
    camera.SetOrthographic(false);
    const Vector3 rightUp = camera.WorldToScreenPoint({1.0f, 1.0f, 5.0f});
    EXPECT_GT(rightUp.x, 540.0f);
    EXPECT_GT(rightUp.y, 960.0f);
}

TEST_F(CameraTest, ScreenWorldRoundTripInEveryProjection) {
    Camera& camera =
        MakeCamera("Camera", {1.0f, 2.0f, -10.0f}, Quaternion::Euler(10.0f, 20.0f, 5.0f));
    // Set once for all cases: the orthographic case and both blends use it, while the pure
    // perspective case doesn't depend on it.
    camera.SetOrthographicSize(4.0f);
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {3.0f, -1.0f, 4.0f}, {-2.0f, 5.0f, 12.0f}};
    struct Case {
        const char* name;
        bool orthographic;
        float blend;  // negative: no override
    };
    const Case cases[] = {
        {"perspective", false, -1.0f},
        {"orthographic", true, -1.0f},
        {"blend a quarter of the way", false, 0.25f},
        {"blend three quarters of the way", false, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A matrix set by the previous case would otherwise stay in force, and the second blend
        // would read it back as both of its inputs.
        camera.ResetProjectionMatrix();
        camera.SetOrthographic(c.orthographic);
        if (c.blend >= 0.0f) {
            camera.SetOrthographic(false);
            // Taken by value, since the next switch of mode changes what projectionMatrix()
            // returns.
            const Matrix4x4 perspective = camera.projectionMatrix();
            camera.SetOrthographic(true);
            const Matrix4x4 orthographic = camera.projectionMatrix();
            camera.SetProjectionMatrix(Blend(perspective, orthographic, c.blend));
        }
        for (const Vector3 point : points) {
            const Vector3 screen = camera.WorldToScreenPoint(point);
            // Depth is measured along the camera's forward axis, not as the straight distance to
            // the point, and must be the same whichever projection is in force.
            const float along =
                Vector3::Dot(point - camera.transform().position(), camera.transform().forward());
            EXPECT_NEAR(screen.z, along, 1e-3f);
            EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), point, 2e-3f));
            const Ray ray = camera.ScreenPointToRay(screen);
            EXPECT_NEAR(DistanceToLine(ray, point), 0.0f, 2e-3f);
            // The distance check passes for a ray pointing the wrong way too, so this makes sure
            // the point lies ahead of the origin.
            EXPECT_GT(Vector3::Dot(point - ray.origin, ray.direction), 0.0f);
        }
    }
}

TEST_F(CameraTest, OrthographicRaysAreParallelToForward) {
    // A 90 degree pitch turns forward from +z to straight down, so the expected ray direction is
    // -y from every pixel.
    Camera& camera = MakeCamera("Camera", {0.0f, 5.0f, 0.0f}, Quaternion::Euler(90.0f, 0.0f, 0.0f));
    camera.SetOrthographic(true);
    const Ray corner = camera.ScreenPointToRay({0.0f, 0.0f, 0.0f});
    const Ray centre = camera.ScreenPointToRay({540.0f, 960.0f, 0.0f});
    EXPECT_TRUE(Near(corner.direction, {0.0f, -1.0f, 0.0f}));
    EXPECT_TRUE(Near(centre.direction, {0.0f, -1.0f, 0.0f}));
    // The near plane is 0.3 below the camera.
    EXPECT_TRUE(Near(centre.origin, {0.0f, 4.7f, 0.0f}));
}

TEST_F(CameraTest, SetMatrixIsKeptUntilReset) {
    Camera& camera = MakeCamera("Camera");
    const Matrix4x4 custom = Matrix4x4::Ortho(-1.0f, 1.0f, -2.0f, 2.0f, 0.5f, 50.0f);
    camera.SetProjectionMatrix(custom);
    // These setters leave the set matrix alone but still store their values, which show up in the
    // computed matrix after the reset below.
    camera.SetFieldOfView(30.0f);
    camera.SetAspect(2.0f);
    camera.SetNearClipPlane(1.0f);
    EXPECT_EQ(camera.projectionMatrix(), custom);
    // Conversions use the set matrix: x = 1 is the right edge, y = 2 the top.
    EXPECT_TRUE(
        Near(camera.WorldToScreenPoint({1.0f, 2.0f, 7.0f}), {1080.0f, 1920.0f, 7.0f}, 1e-2f));

    camera.ResetProjectionMatrix();
    EXPECT_FALSE(camera.hasProjectionOverride());
    // Built from the three values stored while the override was active; the far plane of 1000 is
    // the default, as the test never sets it.
    EXPECT_EQ(camera.projectionMatrix(), Matrix4x4::Perspective(30.0f, 2.0f, 1.0f, 1000.0f));
}

TEST_F(CameraTest, WorldToCameraMatrixFlipsZ) {
    // World z = 0 lies 10 units ahead of a camera at z = -10, hence view z = -10. Going back, view
    // z = -3 is 3 units ahead, at world z = -7.
    Camera& camera = MakeCamera("Camera", {0.0f, 0.0f, -10.0f});
    camera.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // A point in front ends up at negative view z, unaffected by the transform's scale.
    EXPECT_TRUE(Near(camera.worldToCameraMatrix().MultiplyPoint3x4({1.0f, 2.0f, 0.0f}),
                     {1.0f, 2.0f, -10.0f}));
    EXPECT_TRUE(Near(camera.cameraToWorldMatrix().MultiplyPoint3x4({0.0f, 0.0f, -3.0f}),
                     {0.0f, 0.0f, -7.0f}));
}

// The half angles are linked by tan(horizontal / 2) = tan(vertical / 2) * aspect. For 60 degrees
// at 16:9 that is 0.57735 * 1.7778 = 1.0264, whose arctangent is 45.746, so 91.49 degrees in full.
// Each row is checked in both directions.
TEST_F(CameraTest, FieldOfViewConversions) {
    struct Case {
        const char* name;
        float vertical;
        float horizontal;
        float aspect;
    };
    const Case cases[] = {
        {"square", 90.0f, 90.0f, 1.0f},
        {"landscape 16:9", 60.0f, 91.492844f, 16.0f / 9.0f},
        {"tall phone", 150.16f, 120.0f, 1080.0f / 2340.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Camera::VerticalToHorizontalFieldOfView(c.vertical, c.aspect), c.horizontal,
                    1e-2f);
        EXPECT_NEAR(Camera::HorizontalToVerticalFieldOfView(c.horizontal, c.aspect), c.vertical,
                    1e-2f);
    }
}

TEST_F(CameraTest, AspectAndPixelsFollowTheTarget) {
    Camera& camera = MakeCamera("Camera");
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
    Screen::SetSize(2340, 1080);
    EXPECT_FLOAT_EQ(camera.aspect(), 2340.0f / 1080.0f);
    EXPECT_EQ(camera.pixelWidth(), 2340);

    RenderTexture& texture = Assets::Create<RenderTexture>(256, 128);
    camera.SetTargetTexture(&texture);
    EXPECT_EQ(camera.pixelRect(), (Rect{0.0f, 0.0f, 256.0f, 128.0f}));
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);

    // The rect is in fractions of the target: half of 256 gives x = 128 and width 128, and 128 /
    // 128 brings the aspect down to 1.
    camera.SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(camera.pixelRect(), (Rect{128.0f, 0.0f, 128.0f, 128.0f}));
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    // Screen points are in target pixels, so the viewport's centre is at x = 192.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({0.0f, 0.0f, 2.0f}), {192.0f, 64.0f, 2.0f}, 1e-2f));

    // An aspect set by hand overrides the one from the viewport until ResetAspect.
    camera.SetAspect(3.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 3.0f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);

    // A texture that goes away sends the camera back to the screen.
    DestroyImmediate(&texture);
    EXPECT_EQ(camera.targetTexture(), nullptr);
    // The viewport rect outlives the texture, so the width is half of the 2340 pixel screen.
    EXPECT_EQ(camera.pixelWidth(), 1170);
}

TEST_F(CameraTest, BadSettingsAreRefused) {
    Camera& camera = MakeCamera("Camera");
    // Created before the refused calls so that it sees both errors.
    LogCapture log;
    // Half of 180 degrees is 90, where the tangent has no finite value. A refused setting logs one
    // error and leaves the former value in place.
    camera.SetFieldOfView(180.0f);
    camera.SetAspect(0.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field of view"));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera& other = MakeCamera("Other");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera("First");
    first.gameObject().SetTag("MainCamera");
    Camera& second = MakeCamera("Second");
    second.gameObject().SetTag("MainCamera");

    // Both tagged cameras qualify; the one enabled earlier wins, and the untagged one is passed
    // over although it heads the list.
    EXPECT_EQ(Camera::main(), &first);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&other, &first, &second}));

    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // Deactivating the object takes its camera off the list just as disabling the component does.
    // Only the untagged camera remains, so there is no main one.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);

    // Re-enabled cameras go to the back of the list.
    first.SetEnabled(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&other, &first}));
}

TEST_F(CameraTest, DestroyedCameraLeavesAtOnce) {
    Camera& camera = MakeCamera("Main");
    camera.gameObject().SetTag("MainCamera");
    const Ref<Camera> ref(camera);
    // The reference and the camera list must drop the camera as soon as Destroy is called, before
    // any frame runs. The step afterwards shows that finishing the frame changes nothing.
    Destroy(&camera);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
    Engine::Step(0.02);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(CameraTest, TemplateCamerasAreNeverListed) {
    const Ref<GameObject> prefab = GameObject::CreateTemplate("CameraRig");
    // Tag and component alone would make this the main camera; being on a template is what keeps
    // it out.
    prefab->AddComponent<Camera>();
    prefab->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
