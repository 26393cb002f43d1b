#pragma once

// A haptics service for tests: it counts every haptic asked for, by kind.

#include "framework/app/PlexaTaptic.h"

#include <map>
#include <string>

namespace PlexaTools::test {

/// Counts every haptic asked for, by kind.
class RecordingTaptic : public PlexaTaptic {
public:
    void Enable() override {}
    void Disable() override {}
    void DoSoftTap() override { ++calls["soft"]; }
    void DoSharpTap() override { ++calls["sharp"]; }
    void DoSuccess() override { ++calls["success"]; }
    void DoFailure() override { ++calls["failure"]; }
    void DoSelectionClick() override { ++calls["selection"]; }
    void DoMediumHit() override {}
    void DoHeavyHit() override {}
    void DoRigidHit() override {}
    void StartContinuous(float, float, float) override {}
    void UpdateContinuous(float, float) override {}
    void StopContinuous() override {}

    int Count(const std::string& kind) const {
        const auto it = calls.find(kind);
        return it != calls.end() ? it->second : 0;
    }

    std::map<std::string, int> calls;
};

}  // namespace PlexaTools::test
