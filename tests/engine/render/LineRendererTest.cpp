/*
 * Checks how a line stores its points, refuses bad indices and derives world positions and bounds
 * from them. The position count comes first in every test that sets points, because it decides
 * which indices exist and how much of a list is taken. Points are read as world coordinates unless
 * the line is switched to local space, when the object's transform applies.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using test::Near;

class LineRendererTest : public test::EngineFixture {
protected:
    // The object sits at y = 10, so a point read in the wrong space is off by 10 instead of
    // matching by chance.
    LineRenderer& MakeLine() {
        const Ref<GameObject> go = GameObject::Create("Aim");
        go->transform().SetPosition({0.0f, 10.0f, 0.0f});
        return go->AddComponent<LineRenderer>();
    }
};

TEST_F(LineRendererTest, PositionsAreSetByIndexAndReadBack) {
    LineRenderer& line = MakeLine();
    line.SetPositionCount(3);
    line.SetPosition(0, {1.0f, 0.0f, 0.0f});
    line.SetPosition(2, {3.0f, 0.0f, 0.0f});
    // Index 1 was never written and reads as zero.
    EXPECT_EQ(line.GetPositions(),
              (std::vector<Vector3>{{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}}));
    // Growing keeps the first points; shrinking drops the last.
    line.SetPositionCount(4);
    EXPECT_EQ(line.GetPosition(2), (Vector3{3.0f, 0.0f, 0.0f}));
    line.SetPositionCount(1);
    EXPECT_EQ(line.GetPositions(), (std::vector<Vector3>{{1.0f, 0.0f, 0.0f}}));
}

// The count stays as set: a longer list loses its surplus, and a shorter one overwrites only the
// first points and leaves the rest.
TEST_F(LineRendererTest, SetPositionsFillsUpToTheCount) {
    LineRenderer& line = MakeLine();
    line.SetPositionCount(2);
    line.SetPositions({{1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f}, {3.0f, 3.0f, 3.0f}});
    EXPECT_EQ(line.GetPositions(), (std::vector<Vector3>{{1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f}}));
    line.SetPositions({{9.0f, 9.0f, 9.0f}});
    EXPECT_EQ(line.GetPositions(), (std::vector<Vector3>{{9.0f, 9.0f, 9.0f}, {2.0f, 2.0f, 2.0f}}));
}

TEST_F(LineRendererTest, IndexOutsideThePositionsIsRefused) {
    LineRenderer& line = MakeLine();
    line.SetPositionCount(2);
    LogCapture log;
    // With two positions, only 0 and 1 are valid, so the count itself is the first index refused.
    line.SetPosition(2, {5.0f, 5.0f, 5.0f});
    line.SetPosition(-1, {5.0f, 5.0f, 5.0f});
    // A refused read logs an error as well and returns zero, which makes three errors with the two
    // writes.
    EXPECT_EQ(line.GetPosition(7), Vector3::zero());
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "index 2 outside 2 positions"));
    EXPECT_EQ(line.positionCount(), 2);
}

TEST_F(LineRendererTest, WorldSpaceByDefaultOrLocalOnRequest) {
    LineRenderer& line = MakeLine();
    EXPECT_TRUE(line.useWorldSpace());
    line.SetPositionCount(2);
    line.SetPosition(0, {0.0f, 0.0f, 0.0f});
    line.SetPosition(1, {4.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(line.GetWorldPosition(1), {4.0f, 0.0f, 0.0f}));
    line.SetStartWidth(0.5f);
    line.SetEndWidth(0.25f);
    // Grown by half the wider end either side.
    EXPECT_TRUE(Near(line.bounds().min(), {-0.25f, -0.25f, -0.25f}));
    // Half of the wider end, 0.5, is 0.25, so x reaches 4 + 0.25 even though the line ends at the
    // narrower width.
    EXPECT_TRUE(Near(line.bounds().max(), {4.25f, 0.25f, 0.25f}));

    // The stored points stay the same; only their reading changes. The object's height is added,
    // so the top of the bounds becomes 10 + 0.25.
    line.SetUseWorldSpace(false);
    EXPECT_TRUE(Near(line.GetWorldPosition(1), {4.0f, 10.0f, 0.0f}));
    EXPECT_TRUE(Near(line.bounds().max(), {4.25f, 10.25f, 0.25f}));
}

TEST_F(LineRendererTest, SettingsHaveTheirDefaults) {
    LineRenderer& line = MakeLine();
    EXPECT_EQ(line.positionCount(), 0);
    EXPECT_EQ(line.textureMode(), LineTextureMode::Stretch);
    EXPECT_TRUE(line.enabled());
    // A new line has no material until one is set, so code that uses it must expect null.
    EXPECT_EQ(line.material(), nullptr);
    line.SetTextureMode(LineTextureMode::Tile);
    line.SetShadowCasting(ShadowCastingMode::Off);
    line.SetReceiveShadows(false);
    EXPECT_EQ(line.textureMode(), LineTextureMode::Tile);
    EXPECT_EQ(line.shadowCasting(), ShadowCastingMode::Off);
    EXPECT_FALSE(line.receiveShadows());
}

}  // namespace
}  // namespace engine
