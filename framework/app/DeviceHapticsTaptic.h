#pragma once

#include "framework/app/HapticWaveForm.h"
#include "framework/app/PlexaTaptic.h"

#include "engine/services/Impact.h"

#include <cstdint>
#include <span>
#include <string_view>

/// The haptics service on the device's haptics: presets without a plain-vibration fallback, one
/// continuous effect owned by this component, and recorded patterns played once. With haptics
/// switched off the device drops every call.
class DeviceHapticsTaptic : public PlexaTools::PlexaTaptic {
public:
    // Android motors run continuous effects far stronger than iOS at the same intensity.
    static constexpr float AndroidContinuousStrength = 0.25f;

    // The global switch, which the player's vibration option also sets.
    void Enable() override;
    void Disable() override;
    void DoSoftTap() override;
    void DoSharpTap() override;
    void DoSuccess() override;
    void DoFailure() override;
    void DoSelectionClick() override;
    void DoMediumHit() override;
    void DoHeavyHit() override;
    void DoRigidHit() override;
    // Stops the running effect first; the intensity is scaled by AndroidContinuousStrength.
    void StartContinuous(float intensity, float sharpness, float duration) override;
    void UpdateContinuous(float intensity, float sharpness) override;
    void StopContinuous() override;

    // A pattern played once: the AHAP text (with `fallbackOldIos` where AHAP is unsupported), or
    // the Android timings and amplitudes.
    void PlayAHAP(std::string_view jsonAHAP, engine::Impact fallbackOldIos,
                  std::span<const std::int64_t> androidPattern,
                  std::span<const int> androidAmplitudes);
    // The asset on the current haptics service, with fallback Success. No service in the loaded
    // scenes: one warning and nothing played; a service of another kind is a programming error.
    static void PlayAHAP(const HapticWaveForm& asset);
};
