#pragma once

#include "framework/core/Singleton.h"

namespace PlexaTools {

/// The game's haptics service, a scene singleton: one operation per kind of vibration the game
/// uses. Game code calls only this; the scene carries an implementation.
class PlexaTaptic : public Singleton<PlexaTaptic> {
public:
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // UI presses: soft on release, sharp on press.
    virtual void DoSoftTap() = 0;
    virtual void DoSharpTap() = 0;
    virtual void DoSuccess() = 0;
    virtual void DoFailure() = 0;
    virtual void DoSelectionClick() = 0;
    virtual void DoMediumHit() = 0;
    virtual void DoHeavyHit() = 0;
    virtual void DoRigidHit() = 0;
    // One continuous vibration at a time, for at most `duration` real seconds; an update changes
    // the running one.
    virtual void StartContinuous(float intensity, float sharpness, float duration) = 0;
    virtual void UpdateContinuous(float intensity, float sharpness) = 0;
    virtual void StopContinuous() = 0;
};

}  // namespace PlexaTools
