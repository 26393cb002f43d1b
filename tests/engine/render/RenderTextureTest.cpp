/*
 * Checks the pool of temporary render textures and the redraw counter of custom ones. GetTemporary
 * lends a texture and ReleaseTemporary puts it back, after which a request with an equal
 * description gets the same object again. A texture on loan goes to nobody else, and returning one
 * that is not on loan is an error. Pooled textures are destroyed when the engine shuts down, so a
 * restart begins with new ones.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/CustomRenderTexture.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class RenderTextureTest : public test::EngineFixture {};

TEST_F(RenderTextureTest, ReleasedTemporaryIsReusedForTheSameDescription) {
    RenderTexture* first = RenderTexture::GetTemporary(512, 256, 24);
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(RenderTexture::GetTemporary(512, 256, 24), first);
}

TEST_F(RenderTextureTest, DifferentDescriptionsGetDifferentTextures) {
    RenderTexture* base = RenderTexture::GetTemporary(512, 256);
    // The base texture has to be back in the pool, or getting a different one would prove nothing
    // about how descriptions are compared.
    RenderTexture::ReleaseTemporary(base);
    struct Case {
        const char* name;
        RenderTextureDescriptor descriptor;
    };
    // Each row departs from {512, 256, 0, Default, 1, false} in the one field it is named after,
    // so a field left out of the comparison fails under its own name.
    const Case cases[] = {
        {"width", {256, 256, 0, RenderTextureFormat::Default, 1, false}},
        {"depth", {512, 256, 16, RenderTextureFormat::Default, 1, false}},
        {"format", {512, 256, 0, RenderTextureFormat::RGBA8_UNorm, 1, false}},
        {"msaa", {512, 256, 0, RenderTextureFormat::Default, 4, false}},
        {"mips", {512, 256, 0, RenderTextureFormat::Default, 1, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderTexture* texture = RenderTexture::GetTemporary(c.descriptor);
        EXPECT_NE(texture, base);
        EXPECT_EQ(texture->descriptor(), c.descriptor);
        RenderTexture::ReleaseTemporary(texture);
    }
}

TEST_F(RenderTextureTest, LentTemporariesAreNeverHandedOutTwice) {
    RenderTexture* a = RenderTexture::GetTemporary(64, 64);
    RenderTexture* b = RenderTexture::GetTemporary(64, 64);
    EXPECT_NE(a, b);
}

TEST_F(RenderTextureTest, ZeroSizeIsClampedToOnePixel) {
    RenderTexture* texture = RenderTexture::GetTemporary(0, 0);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->height(), 1);
    // Clamping happens before the pool lookup: a texture asked for as 0x0 is filed as 1x1 and
    // serves a later 1x1 request.
    RenderTexture::ReleaseTemporary(texture);
    EXPECT_EQ(RenderTexture::GetTemporary(1, 1), texture);
}

TEST_F(RenderTextureTest, ReleasingWhatWasNotLentIsRefused) {
    RenderTexture& own = Assets::Create<RenderTexture>(32, 32);
    RenderTexture* temporary = RenderTexture::GetTemporary(32, 32);
    RenderTexture::ReleaseTemporary(temporary);
    LogCapture log;
    // Two of these three calls are errors: the first texture never came from the pool and the
    // second is already back in it. Null is ignored without a message, hence the count of 2.
    RenderTexture::ReleaseTemporary(&own);
    RenderTexture::ReleaseTemporary(temporary);
    RenderTexture::ReleaseTemporary(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // The double release did not put the texture in the pool twice.
    RenderTexture* again = RenderTexture::GetTemporary(32, 32);
    EXPECT_EQ(again, temporary);
    // The texture is on loan again through the call above. Had it been pooled twice, this request
    // would return the same pointer to a second user.
    EXPECT_NE(RenderTexture::GetTemporary(32, 32), temporary);
}

TEST_F(RenderTextureTest, PoolStartsEmptyAfterARestart) {
    const Ref<RenderTexture> before(RenderTexture::GetTemporary(16, 16));
    // Released first, so the texture is idle in the pool when the engine goes down.
    RenderTexture::ReleaseTemporary(before.get());
    Engine::Shutdown();
    Engine::Init();
    EXPECT_EQ(before.get(), nullptr);
    EXPECT_NE(RenderTexture::GetTemporary(16, 16), nullptr);
}

TEST_F(RenderTextureTest, CustomTextureCountsItsRedraws) {
    CustomRenderTexture& onDemand = Assets::Create<CustomRenderTexture>(128, 64);
    CustomRenderTexture& realtime = Assets::Create<CustomRenderTexture>(128, 64);
    realtime.SetUpdateMode(CustomRenderTextureUpdateMode::Realtime);
    EXPECT_EQ(onDemand.updateMode(), CustomRenderTextureUpdateMode::OnDemand);

    // The requests add up to 1 + 2 + 0 = 3, and the three frames add nothing on demand. The
    // realtime texture reaches 3 by one redraw per frame.
    onDemand.Update();
    onDemand.Update(2);
    onDemand.Update(0);
    Engine::RunFrames(3, 0.02);
    EXPECT_EQ(onDemand.redrawCount(), 3);
    EXPECT_EQ(realtime.redrawCount(), 3);

    // The explicit request accounts for the fourth redraw; with the mode back on demand, the step
    // adds no automatic one.
    realtime.Update();
    realtime.SetUpdateMode(CustomRenderTextureUpdateMode::OnDemand);
    Engine::Step(0.02);
    EXPECT_EQ(realtime.redrawCount(), 4);
}

}  // namespace
}  // namespace engine
