#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

namespace PlexaTools {

/// Keeps a UI panel inside the screen's safe area (notches, rounded corners, system bars), with
/// an allowance per side that gives some of the inset back.
class SafeAreaCanvas : public engine::Behaviour {
public:
    /// The panel's anchors for one safe area, as fractions of the canvas's pixel size.
    struct Anchors {
        engine::Vector2 min;
        engine::Vector2 max;
    };

    // Puts the panel's anchors on the safe area widened by the allowances.
    void ApplySafeArea();

    // The anchors for a screen of `screenWidth` x `screenHeight` pixels with `safeArea`, widened
    // by `negateBy` (x left, y top, z right, w bottom) only when the device has an inset, over a
    // canvas of `canvasSize` pixels.
    static Anchors CalculateAnchors(engine::Rect safeArea, int screenWidth, int screenHeight,
                                    engine::Vector4 negateBy, engine::Vector2 canvasSize);

    // Authored
    engine::Canvas* Canvas() const { return _canvas.get(); }
    void SetCanvas(engine::Canvas* value) { _canvas = value; }
    // The component's own rectangle when left unset.
    engine::RectTransform* SafeZoneRectTransform() const { return _safeZoneRectTransform.get(); }
    void SetSafeZoneRectTransform(engine::RectTransform* value) { _safeZoneRectTransform = value; }
    bool CallInStart() const { return _callInStart; }
    void SetCallInStart(bool value) { _callInStart = value; }
    // Pixels.
    engine::Vector4 NegateSafeZoneBy() const { return _negateSafeZoneBy; }
    void SetNegateSafeZoneBy(engine::Vector4 value) { _negateSafeZoneBy = value; }

    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _safeZoneRectTransform;
    bool _callInStart = false;
    engine::Vector4 _negateSafeZoneBy;
};

}  // namespace PlexaTools
