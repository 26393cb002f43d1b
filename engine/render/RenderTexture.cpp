/*
 * Lends temporary render textures from one file-wide pool made of two lists. GetTemporary takes a
 * matching texture out of the released list, or creates one as an asset, and records it as lent;
 * ReleaseTemporary moves it back. The lists hold Ref handles, so a texture destroyed elsewhere
 * leaves an empty entry that has to be pruned.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Only the address matters: it identifies this pool to EnsureSystem.
const int PoolKey = 0;

struct Pool {
    std::vector<Ref<RenderTexture>> lent;
    std::vector<Ref<RenderTexture>> released;  // oldest release first
};

Pool pool;

// Forgets lent textures too, so one borrowed before the reset is afterwards refused by
// ReleaseTemporary.
void ResetPool() {
    pool = Pool{};
}

// Clamping comes before the pool search so that equivalent requests compare equal: 0x256 with 0
// samples becomes 1x256 with 1 sample and can reuse a texture made for that.
RenderTextureDescriptor Checked(RenderTextureDescriptor descriptor) {
    descriptor.width = std::max(descriptor.width, 1);
    descriptor.height = std::max(descriptor.height, 1);
    descriptor.msaaSamples = std::max(descriptor.msaaSamples, 1);
    descriptor.depthBufferBits = std::max(descriptor.depthBufferBits, 0);
    return descriptor;
}

void DropDead(std::vector<Ref<RenderTexture>>& list) {
    std::erase_if(list, [](const Ref<RenderTexture>& ref) { return !ref; });
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, Format format)
    : RenderTexture(RenderTextureDescriptor{width, height, depthBits, format, 1, false}) {}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : Texture("RenderTexture", descriptor.width, descriptor.height), descriptor_(descriptor) {}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits, Format format,
                                           int msaa, bool mips) {
    return GetTemporary(RenderTextureDescriptor{width, height, depthBits, format, msaa, mips});
}

RenderTexture* RenderTexture::GetTemporary(RenderTextureDescriptor descriptor) {
    detail::EnsureSystem(
        &PoolKey, detail::Phase::EndOfFrame, [] {}, ResetPool);
    descriptor = Checked(descriptor);
    // Must run before the search, whose predicate dereferences each entry.
    DropDead(pool.released);
    // Searching from the front hands out the match that was released longest ago.
    const auto reusable = std::find_if(
        pool.released.begin(), pool.released.end(),
        [&](const Ref<RenderTexture>& ref) { return ref->descriptor() == descriptor; });
    RenderTexture* texture = nullptr;
    if (reusable != pool.released.end()) {
        texture = reusable->get();
        pool.released.erase(reusable);
    } else {
        texture = &Assets::Create<RenderTexture>(descriptor);
        texture->SetName("TempBuffer " + std::to_string(descriptor.width) + "x" +
                         std::to_string(descriptor.height));
    }
    DropDead(pool.lent);
    pool.lent.emplace_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (texture == nullptr) {
        return;
    }
    const auto it = std::find(pool.lent.begin(), pool.lent.end(), Ref<RenderTexture>(texture));
    VENDEL_FAIL_COND(it == pool.lent.end(),
                     "render texture '" + texture->name() + "' is not a lent temporary");
    pool.lent.erase(it);
    pool.released.emplace_back(texture);
}

// The size comes from the Texture base, not the stored descriptor, so the pool matches a texture
// by the size it reports now.
RenderTextureDescriptor RenderTexture::descriptor() const {
    RenderTextureDescriptor result = descriptor_;
    result.width = width();
    result.height = height();
    return result;
}

bool RenderTexture::Create() {
    isCreated_ = true;
    return true;
}

}  // namespace engine
