#pragma once

#include "framework/ui/BaseSpriteImage.h"

#include <array>

namespace PlexaTools::UI {

/// A rectangle with rounded corners from one sprite: the sprite's quarters on four corner squares
/// as wide as each corner's radius, its middle lines stretched over the edges and the centre.
class RoundedRectImage : public BaseSpriteImage {
public:
    bool IsCornersLinked() const { return _isCornersLinked; }
    // A change rebuilds.
    void SetIsCornersLinked(bool value);
    // Negative values become 0; a change rebuilds only while the corners are linked.
    float Radius() const { return _radius; }
    void SetRadius(float value);
    // Negative values become 0; a change rebuilds only while the corners are not linked.
    float LeftBottomRadius() const { return _leftBottomRadius; }
    void SetLeftBottomRadius(float value);
    float LeftTopRadius() const { return _leftTopRadius; }
    void SetLeftTopRadius(float value);
    float RigthTopRadius() const { return _rigthTopRadius; }
    void SetRigthTopRadius(float value);
    float RightBottomRadius() const { return _rightBottomRadius; }
    void SetRightBottomRadius(float value);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    void SetCornerRadius(float& corner, float value);
    // Corners 0 left-bottom, 1 right-bottom, 2 right-top, 3 left-top.
    std::array<float, 4> CornerRadii() const;

    bool _isCornersLinked = true;
    float _radius = 40.0f;
    float _leftBottomRadius = 40.0f;
    float _leftTopRadius = 40.0f;
    float _rigthTopRadius = 40.0f;
    float _rightBottomRadius = 40.0f;
};

}  // namespace PlexaTools::UI
