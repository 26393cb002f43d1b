#pragma once

/// The celebration cue of the well-done screen and of a completed gift: the cheers clip with the
/// music ducked, and the cheers haptic.
namespace CheersFx {

// Each half is skipped when its service or asset is missing.
void Play();

}  // namespace CheersFx
