/*
 * Passes haptic requests on to the engine, each preset as one fixed impact. A continuous effect is
 * started, then adjusted by UpdateContinuous, and ended by StopContinuous or by the next start.
 * For recorded patterns, the static PlayAHAP finds the current service and hands the asset's data
 * to the member overload, which plays it.
 */
#include "framework/app/DeviceHapticsTaptic.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/UsageError.h"
#include "engine/services/Haptics.h"

void DeviceHapticsTaptic::Enable() {
    engine::Haptics::SetEnabled(true);
}

void DeviceHapticsTaptic::Disable() {
    engine::Haptics::SetEnabled(false);
}

void DeviceHapticsTaptic::DoSoftTap() {
    engine::Haptics::Play(engine::Impact::Soft);
}

void DeviceHapticsTaptic::DoSharpTap() {
    // A sharp tap is the Light impact; Rigid belongs to DoRigidHit.
    engine::Haptics::Play(engine::Impact::Light);
}

void DeviceHapticsTaptic::DoSuccess() {
    engine::Haptics::Play(engine::Impact::Success);
}

void DeviceHapticsTaptic::DoFailure() {
    engine::Haptics::Play(engine::Impact::Failure);
}

void DeviceHapticsTaptic::DoSelectionClick() {
    engine::Haptics::Play(engine::Impact::Selection);
}

void DeviceHapticsTaptic::DoMediumHit() {
    engine::Haptics::Play(engine::Impact::Medium);
}

void DeviceHapticsTaptic::DoHeavyHit() {
    engine::Haptics::Play(engine::Impact::Heavy);
}

void DeviceHapticsTaptic::DoRigidHit() {
    engine::Haptics::Play(engine::Impact::Rigid);
}

void DeviceHapticsTaptic::StartContinuous(float intensity, float sharpness, float duration) {
    StopContinuous();
    // Success stands in on iOS versions without continuous haptics. The effect belongs to this
    // component, so it stops when the component goes.
    engine::Haptics::StartContinuous(intensity * AndroidContinuousStrength, sharpness, duration,
                                     engine::Impact::Success, engine::Ref<engine::Object>(this));
}

void DeviceHapticsTaptic::UpdateContinuous(float intensity, float sharpness) {
    // Needs the same scale as the start. An effect started at 0.8 runs at 0.2, and an unscaled
    // update to 0.8 would make it jump to four times that strength.
    engine::Haptics::UpdateContinuous(intensity * AndroidContinuousStrength, sharpness);
}

void DeviceHapticsTaptic::StopContinuous() {
    engine::Haptics::StopContinuous();
}

void DeviceHapticsTaptic::PlayAHAP(std::string_view jsonAHAP, engine::Impact fallbackOldIos,
                                   std::span<const std::int64_t> androidPattern,
                                   std::span<const int> androidAmplitudes) {
    engine::Haptics::PlayPattern(jsonAHAP, fallbackOldIos, androidPattern, androidAmplitudes, -1);
}

void DeviceHapticsTaptic::PlayAHAP(const HapticWaveForm& asset) {
    PlexaTools::PlexaTaptic* service = PlexaTaptic::Instance();
    // Null must be tested before the cast: dynamic_cast turns a null pointer into null as well, so
    // a scene without a service would end in the exception below instead of a warning.
    if (service == nullptr) {
        engine::Log::Warning("DeviceHapticsTaptic: no haptics service is loaded; pattern skipped");
        return;
    }
    auto* device = dynamic_cast<DeviceHapticsTaptic*>(service);
    if (device == nullptr) {
        throw engine::UsageError(
            "DeviceHapticsTaptic::PlayAHAP: the haptics service is not a "
            "DeviceHapticsTaptic");
    }
    // The four arguments select the member overload, so this does not call itself. The text and
    // both arrays are passed as views into the asset, which therefore has to stay alive and
    // unchanged during the call.
    device->PlayAHAP(asset.Pattern(), engine::Impact::Success, asset.AndroidPattern(),
                     asset.AndroidAmplitudes());
}
