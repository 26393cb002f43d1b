#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { Default, RGBA8_UNorm };

/// What a render texture is made of; temporaries are reused only for an equal description.
struct RenderTextureDescriptor {
    int width = 1;
    int height = 1;
    int depthBufferBits = 0;
    RenderTextureFormat format = RenderTextureFormat::Default;
    int msaaSamples = 1;
    bool useMipMap = false;

    friend bool operator==(const RenderTextureDescriptor&,
                           const RenderTextureDescriptor&) = default;
};

/// A texture cameras draw into, made directly or borrowed from the temporary pool.
class RenderTexture : public Texture {
public:
    using Format = RenderTextureFormat;

    RenderTexture(int width, int height, int depthBits = 0, Format format = Format::Default);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);
    RenderTexture(const RenderTexture& other) = default;

    // The pool: a released texture of the same description is handed out again before a new
    // one is made. A width or height of 0 is clamped to 1.
    static RenderTexture* GetTemporary(int width, int height, int depthBits = 0,
                                       Format format = Format::Default, int msaa = 1,
                                       bool mips = false);
    static RenderTexture* GetTemporary(RenderTextureDescriptor descriptor);
    // Back to the pool; the caller drops its reference, as the texture may be handed out again.
    // Releasing what the pool did not lend (or lent and took back) is refused with an error.
    static void ReleaseTemporary(RenderTexture* texture);

    RenderTextureDescriptor descriptor() const;
    int depth() const { return descriptor_.depthBufferBits; }
    Format format() const { return descriptor_.format; }
    int antiAliasing() const { return descriptor_.msaaSamples; }
    bool useMipMap() const { return descriptor_.useMipMap; }

    // Backing storage exists only in the window backend; here it is a flag.
    bool Create();
    void Release() { isCreated_ = false; }
    bool IsCreated() const { return isCreated_; }

private:
    RenderTextureDescriptor descriptor_;
    bool isCreated_ = false;
};

}  // namespace engine
