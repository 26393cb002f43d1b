#pragma once

#include <vector>

#include "engine/render/Renderer.h"

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile };

/// A polyline drawn as a strip of the given widths; positions are world-space by default.
class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    // Positions. A new count keeps the first points and adds points at the origin.
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    // An index outside 0..positionCount-1 is refused with an error (the zero vector on read).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // Writes the first min(count, positionCount) points; set the count first.
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float value) { startWidth_ = value; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float value) { endWidth_ = value; }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color value) { startColor_ = value; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color value) { endColor_ = value; }
    LineTextureMode textureMode() const { return textureMode_; }
    void SetTextureMode(LineTextureMode value) { textureMode_ = value; }
    // When false, positions are in this object's local space.
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool value) { useWorldSpace_ = value; }
    // Joins the last point back to the first.
    bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }

    // Position i in world space, whichever space the line uses.
    Vector3 GetWorldPosition(int index) const;
    // Around every point, grown by half the wider end.
    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    LineTextureMode textureMode_ = LineTextureMode::Stretch;
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
