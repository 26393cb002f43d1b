#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

#include <functional>

namespace PlexaTools::UI {

/// The full-screen transit shade that hides scene changes between screens. Its image's material
/// has a float "_Fade": 0 clear, 1 covering. Both animations run on real time, so the shade
/// moves at any time scale.
class UiShadow : public engine::Behaviour {
public:
    // Real seconds.
    static constexpr float ShowDuration = 0.5f;
    static constexpr float ShowHold = 0.2f;
    static constexpr float HideDuration = 0.55f;
    static constexpr float HideHold = 0.2f;

    // The shader property id of "_Fade".
    static int Fade();

    // After `delay` real seconds: clear, enabled, fades in (ease out-sine), holds, then
    // `callback` once the shade covers the screen.
    void Show(std::function<void()> callback, float delay);
    // At once covering and enabled; fades out (ease in-sine), holds, disables the image, then
    // `callback`. Neither call stops an earlier one's animation.
    void Hide(std::function<void()> callback);

    // The "_Fade" of the image's material; 0 without an image.
    float CurrentFade() const;

    // Authored
    engine::Image* Shadow() const { return _shadow.get(); }
    void SetShadow(engine::Image* value) { _shadow = value; }

    // Gives the image a private copy of its material, so fading one shade touches no other
    // graphic.
    void Awake() override;
    void OnDestroy() override;

private:
    void SetFade(float value);
    void SetImageEnabled(bool enabled);

    engine::Ref<engine::Image> _shadow;

    // Run-time state: the copy made on waking, freed with the shade.
    engine::Ref<engine::Material> ownMaterial_;
};

}  // namespace PlexaTools::UI
