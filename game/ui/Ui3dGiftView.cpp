/*
 * Films a gift with a dedicated camera into a temporary texture and draws it through a private
 * copy of the fill material. The setters only store a value and mark the material dirty;
 * GetModifiedMaterial later writes the stored values into the copy. Texture and copy live from
 * enabling to disabling at most, while the fields keep their values, so the look is rebuilt after
 * each cycle.
 */
#include "game/ui/Ui3dGiftView.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"

#include <algorithm>

void Ui3dGiftView::SetTopBound(float value) {
    _topBound = value;
    SetMaterialDirty();
}

void Ui3dGiftView::SetBottomBound(float value) {
    _bottomBound = value;
    SetMaterialDirty();
}

void Ui3dGiftView::SetProgress(float value) {
    _progress = std::clamp(value, 0.0f, 1.0f);
    SetMaterialDirty();
}

void Ui3dGiftView::SetOverlayIntensity(float value) {
    _overlayIntensity = value;
    SetMaterialDirty();
}

void Ui3dGiftView::SetInactiveFillColor(engine::Color value) {
    _inactiveFillColor = value;
    SetMaterialDirty();
}

void Ui3dGiftView::SetOverlayColor(engine::Color value) {
    _overlayColor = value;
    SetMaterialDirty();
}

// The old copy has to go, because GetModifiedMaterial ignores its base for as long as a copy
// exists.
void Ui3dGiftView::SetGiftMaterial(engine::Material* value) {
    SetMaterial(value);
    DestroyMaterialInstance();
    SetMaterialDirty();
}

engine::Material* Ui3dGiftView::GetModifiedMaterial(engine::Material* baseMaterial) {
    if (!_material) {
        const engine::Material* source = baseMaterial != nullptr ? baseMaterial : material();
        if (source == nullptr) {
            return baseMaterial;
        }
        // Copied so that the fill values of this view do not leak into other graphics using the
        // same material.
        _material = &engine::Assets::Create<engine::Material>(*source);
    }
    engine::Material& instance = *_material;
    instance.SetColor("_InactiveFillColor", _inactiveFillColor);
    // Maps progress onto the span between the bounds: with bottom 0.2, top 0.8 and progress 0.25
    // the shader gets 0.2 + 0.6 * 0.25 = 0.35.
    instance.SetFloat("_FillProgress", _bottomBound + (_topBound - _bottomBound) * _progress);
    // The shader names this one without the leading underscore.
    instance.SetColor("OverlayColor", _overlayColor);
    instance.SetFloat("_OverlayIntensity", _overlayIntensity);
    return &instance;
}

void Ui3dGiftView::OnEnable() {
    engine::RawImage::OnEnable();
    _renderTexture = engine::RenderTexture::GetTemporary(_textureSize, _textureSize, TextureDepth,
                                                         engine::RenderTextureFormat::Default,
                                                         TextureSamples, false);
    if (engine::Camera* camera = _camera.get()) {
        // The target is set before the camera is switched on, so it does not draw to the screen.
        camera->SetTargetTexture(_renderTexture.get());
        // An orthographic size is half the visible height, hence the 0.5. A camera size of 512
        // under a world scale of 0.01 gives 2.56.
        camera->SetOrthographicSize(_cameraSize * 0.5f * camera->transform().lossyScale().x);
        camera->gameObject().SetActive(true);
    }
    SetTexture(_renderTexture.get());
}

// Graphic and camera both let go of the texture before it is released, since a temporary texture
// may be handed to another user afterwards.
void Ui3dGiftView::OnDisable() {
    SetTexture(nullptr);
    if (engine::Camera* camera = _camera.get()) {
        camera->SetTargetTexture(nullptr);
        camera->gameObject().SetActive(false);
    }
    if (engine::RenderTexture* texture = _renderTexture.get()) {
        engine::RenderTexture::ReleaseTemporary(texture);
    }
    _renderTexture = nullptr;
    DestroyMaterialInstance();
    engine::RawImage::OnDisable();
}

void Ui3dGiftView::DestroyMaterialInstance() {
    if (engine::Material* instance = _material.get()) {
        engine::DestroyImmediate(instance);
    }
    _material = nullptr;
}
