#pragma once

#include "engine/core/Guid.h"

#include <vector>

class BottleModule;
class TargetBoxesManager;

namespace engine {
class Camera;
}  // namespace engine

namespace app {

class TouchDriver;

/// The autoplayer's moves on pourable bottles: tap a wanted bottle to take it, then hold a drag
/// anywhere on the screen until it has poured enough, and let go so it is handed to the box.
class PourMoves {
public:
    // Frames a finger holds a pour before it lets go: long enough for the slowest bottle.
    static constexpr int PourFrames = 240;

    // True while the table is the bottles' (one in hand): nothing else may be touched.
    bool IsHolding() const;
    // One gesture at most; true when one was queued or a bottle in hand waits for its turn.
    bool Act(const TargetBoxesManager& boxes, const engine::Camera& camera, TouchDriver& touches);

private:
    static std::vector<BottleModule*> WantedBottles(const std::vector<engine::Guid>& wanted);
};

}  // namespace app
