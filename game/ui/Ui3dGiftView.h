#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

/// A gift filmed by its own camera into a temporary texture, drawn with a fill material whose
/// filled band shows the gift's colours and the rest a flat inactive colour.
class Ui3dGiftView : public engine::RawImage {
public:
    static constexpr int TextureDepth = 16;
    static constexpr int TextureSamples = 2;

    float TopBound() const { return _topBound; }
    void SetTopBound(float value);
    float BottomBound() const { return _bottomBound; }
    void SetBottomBound(float value);
    float Progress() const { return _progress; }
    void SetProgress(float value);  // clamped to 0..1
    float OverlayIntensity() const { return _overlayIntensity; }
    void SetOverlayIntensity(float value);
    engine::Transform* HolderTransform() const { return _holder.get(); }
    engine::Transform* GiftObjectTransform() const { return _giftObject.get(); }

    // Replaces the graphic's material and remakes the view's own instance from it.
    void SetGiftMaterial(engine::Material* value);
    // The view's instance with the fill values written, made from the base on first need.
    engine::Material* GetModifiedMaterial(engine::Material* baseMaterial) override;
    engine::RenderTexture* RenderTexture() const { return _renderTexture.get(); }

    void OnEnable() override;
    void OnDisable() override;

    // Authored
    void SetCamera(engine::Camera* value) { _camera = value; }
    void SetHolder(engine::Transform* value) { _holder = value; }
    void SetGiftObject(engine::Transform* value) { _giftObject = value; }
    void SetTextureSize(int value) { _textureSize = value; }
    void SetCameraSize(float value) { _cameraSize = value; }
    void SetInactiveFillColor(engine::Color value);
    void SetOverlayColor(engine::Color value);

private:
    void DestroyMaterialInstance();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _holder;
    engine::Ref<engine::Transform> _giftObject;
    int _textureSize = 512;
    float _cameraSize = 512.0f;  // height of the filmed square in world units
    float _topBound = 1.0f;      // fractions of the filmed height the fill runs between
    float _bottomBound = 0.0f;
    float _progress = 1.0f;
    engine::Color _inactiveFillColor = engine::Color::black();
    engine::Color _overlayColor = engine::Color::white();
    float _overlayIntensity = 0.0f;

    // Run-time state
    engine::Ref<engine::RenderTexture> _renderTexture;
    engine::Ref<engine::Material> _material;
};
