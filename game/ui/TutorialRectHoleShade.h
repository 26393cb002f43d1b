#pragma once

#include "framework/app/IBackButtonHandler.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/ICanvasRaycastFilter.h"

#include <memory>
#include <tuple>

namespace PlexaTools::UI {
class RectHoleShade;
}

namespace engine {
class RectTransform;
}  // namespace engine

/// The dimming shade with one rectangular hole: only touches inside the hole reach the controls
/// below, and the back key does nothing while it is shown.
class TutorialRectHoleShade : public engine::Behaviour,
                              public PlexaTools::IBackButtonHandler,
                              public engine::ICanvasRaycastFilter {
public:
    /// Where the hole goes and how it opens.
    struct Params {
        virtual ~Params() = default;
        // Seconds before the hole opens; the shade darkens at once.
        float PreDelay = 0.0f;
        // Negative: the value authored on the shade graphic.
        float Margin = -1.0f;
        float Padding = -1.0f;
        bool Animate = true;
        // The hole follows its target every frame.
        bool TrackingEnabled = false;

        // World corners of the hole; `min` is the lower-left one.
        struct WorldRect {
            engine::Vector3 min;
            engine::Vector3 max;
        };
        virtual WorldRect GetTargetWorldRect() = 0;
    };

    /// The hole over a rect transform; the last rectangle once the target is gone.
    struct BindToRectTransform : Params {
        BindToRectTransform() { TrackingEnabled = true; }
        engine::Ref<engine::RectTransform> Target;
        WorldRect LastRect;
        WorldRect GetTargetWorldRect() override;
    };

    static constexpr float FadeTime = 0.4f;

    TutorialRectHoleShade() = default;
    // The shown hole is run-time state: a copy starts hidden.
    TutorialRectHoleShade(const TutorialRectHoleShade& other);
    TutorialRectHoleShade& operator=(const TutorialRectHoleShade&) = delete;

    // Replaces the current hole; null only hides it.
    void Show(std::unique_ptr<Params> parameters);
    // Fades out (or hides at once without animation); nothing when already hidden.
    void Hide();

    // Null while hidden.
    Params* CurrentParams() const { return _params.get(); }

    // Authored: the shade graphic, else the one on this object.
    void SetShade(PlexaTools::UI::RectHoleShade* value);
    PlexaTools::UI::RectHoleShade* Shade() const;

    void OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) override;
    // Catches a touch outside the hole; with nothing shown every touch passes.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Camera* camera) const override;

    void Update() override;
    void OnDestroy() override;

private:
    void InitDefaults(PlexaTools::UI::RectHoleShade& shade);
    void UpdateHole();
    void Destroy();
    void SetAlpha(float alpha);
    float Alpha() const;
    void KillTweens();

    // Authored
    engine::Ref<PlexaTools::UI::RectHoleShade> _shade;
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<TutorialRectHoleShade>(&TutorialRectHoleShade::_shade);
    }
    // Run-time state
    std::unique_ptr<Params> _params;
    bool _isInited = false;
    float _defaultAlpha = 1.0f;
    float _defaultMargin = 0.0f;
    float _defaultPadding = 0.0f;
};
