#pragma once

#include "game/ui/TutorialHint.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <memory>

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

/// Where the tapping hand goes, as a point of the overlay surface.
struct ClickTutorialParams : TutorialBaseParams {
    // Presses per cycle.
    int ClicksCount = 1;
    // Placed again every frame, to follow a moving target.
    bool SnappingEnabled = false;

    virtual engine::Vector2 GetPosition() = 0;
};

/// The tapping hand: presses on a point in cycles until hidden or shown elsewhere.
class ClickTutorial : public TutorialHint<ClickTutorialParams> {
public:
    using Params = ClickTutorialParams;

    /// A fixed point of the game world.
    struct BindToWorldPosition : Params {
        engine::Vector3 Position;
        engine::Vector2 GetPosition() override;
    };

    /// An object of the game world; its last known point once it is gone.
    struct BindToObject : Params {
        BindToObject() { SnappingEnabled = true; }
        engine::Ref<engine::Transform> Target;
        engine::Vector3 Offset;
        engine::Vector2 LastPosition;
        engine::Vector2 GetPosition() override;
    };

    /// A fixed point of the HUD.
    struct BindToUiPosition : Params {
        engine::Vector3 Position;
        engine::Vector2 GetPosition() override;
    };

    /// A HUD element; its last known point once it is gone.
    struct BindToUiObject : Params {
        BindToUiObject() { SnappingEnabled = true; }
        engine::Ref<engine::Transform> Target;
        engine::Vector3 Offset;
        engine::Vector2 LastPosition;
        engine::Vector2 GetPosition() override;
    };

    static constexpr float DefaultPressScale = 0.85f;

    // Replaces the current hint; null only hides it.
    void Show(std::unique_ptr<Params> parameters);

    // What is positioned: the authored rectangle, else the hint's own.
    engine::RectTransform* HandTransform();

    // Authored
    void SetImage(engine::Image* value);
    void SetHandNormal(engine::Sprite* value);
    void SetHandPress(engine::Sprite* value);
    void SetHandTransform(engine::RectTransform* value);
    void SetPressScale(float value) { _pressScale = value; }
    void SetPressTime(float value) { _pressTime = value; }
    void SetPressHoldTime(float value) { _pressHoldTime = value; }
    void SetNormalHoldTime(float value) { _normalHoldTime = value; }
    engine::Image* Image() const;
    float PressScale() const { return _pressScale; }
    float PressTime() const { return _pressTime; }
    float PressHoldTime() const { return _pressHoldTime; }
    float NormalHoldTime() const { return _normalHoldTime; }

    void Update() override;

private:
    void StartHint();
    void PlaceHand();
    void SetHandSprite(engine::Sprite* sprite);

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Sprite> _handNormal;
    engine::Ref<engine::Sprite> _handPress;
    float _pressScale = DefaultPressScale;
    float _pressTime = 0.1f;
    float _pressHoldTime = 0.2f;
    float _normalHoldTime = 1.0f;
    engine::Ref<engine::RectTransform> _handTransform;
};
