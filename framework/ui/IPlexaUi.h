#pragma once

namespace engine {
class Transform;
}

namespace PlexaTools::UI {

/// The common face of the framework's controls: an alpha through the control's canvas group,
/// and its transform. The tween presets fade and move controls through it.
class IPlexaUi {
public:
    virtual ~IPlexaUi() = default;

    virtual float alpha() const = 0;
    virtual void SetAlpha(float value) = 0;
    // Controls are components, whose own `transform()` answers this.
    virtual engine::Transform& transform() const = 0;
};

}  // namespace PlexaTools::UI
