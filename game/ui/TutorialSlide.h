#pragma once

#include "game/ui/TutorialHint.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <memory>

namespace engine {
class Image;
class Transform;
}  // namespace engine

/// Where the sliding hand starts and ends, as points of the overlay surface.
struct SlideTutorialParams : TutorialBaseParams {
    virtual engine::Vector2 GetFromPoint() = 0;
    virtual engine::Vector2 GetToPoint() = 0;
};

/// The sliding hand: fades in at one point, glides to another, fades out, pauses and repeats.
/// Both ends are read once at show time; the slide does not follow moving targets.
class SlideTutorial : public TutorialHint<SlideTutorialParams> {
public:
    using Params = SlideTutorialParams;

    /// Two fixed points of the game world.
    struct BindToWorldPosition : Params {
        engine::Vector3 From;
        engine::Vector3 To;
        engine::Vector2 GetFromPoint() override;
        engine::Vector2 GetToPoint() override;
    };

    /// Two points around one object; the last known ones once it is gone.
    struct BindToObject : Params {
        engine::Ref<engine::Transform> Target;
        engine::Vector3 FromOffset;
        engine::Vector3 ToOffset;
        engine::Vector2 LastFrom;
        engine::Vector2 LastTo;
        engine::Vector2 GetFromPoint() override;
        engine::Vector2 GetToPoint() override;
    };

    /// From one object to another; the last known points once they are gone.
    struct BindToPair : Params {
        engine::Ref<engine::Transform> Source;
        engine::Ref<engine::Transform> Target;
        engine::Vector3 FromOffset;
        engine::Vector3 ToOffset;
        engine::Vector2 LastFrom;
        engine::Vector2 LastTo;
        engine::Vector2 GetFromPoint() override;
        engine::Vector2 GetToPoint() override;
    };

    // Depth of the moving hand on the overlay.
    static constexpr float Z = -400.0f;
    static constexpr float FadeTime = 0.2f;

    // Replaces the current hint; null only hides it.
    void Show(std::unique_ptr<Params> parameters);

    // Authored. The hand image sits on the hint's own object: hiding deactivates the hint object
    // and showing activates the image's.
    void SetHandImage(engine::Image* value);
    engine::Image* HandImage() const;
    // Surface units per second; a speed of 0 or less makes the glide instant.
    void SetHandMovementSpeed(float value) { _handMovementSpeed = value; }
    float HandMovementSpeed() const { return _handMovementSpeed; }
    void SetPauseIntervalBeforeRepeat(float value) { _pauseIntervalBeforeRepeat = value; }
    float PauseIntervalBeforeRepeat() const { return _pauseIntervalBeforeRepeat; }

private:
    void StartSlide(engine::Image& hand, engine::Vector2 to, float duration);

    engine::Ref<engine::Image> _handImage;
    float _handMovementSpeed = 300.0f;
    float _pauseIntervalBeforeRepeat = 3.0f;
};
