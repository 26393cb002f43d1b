#pragma once

namespace engine {

/// Which clock drives a tween: scaled game time, or real time that ignores the time scale.
enum class Clock { Scaled, Real };

/// How a looping tween begins each new loop.
enum class LoopType {
    Restart,      // back to the start value captured on the first loop
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop starts where the last one ended
};

/// The curve a path tween draws through its waypoints.
enum class PathType { CatmullRom, Linear };

/// Whether path waypoints are world positions or positions in the parent's space.
enum class PathSpace { World, Local };

}  // namespace engine
