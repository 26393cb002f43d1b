#pragma once

#include "engine/services/CallRecorder.h"
#include "engine/services/detail/CallChannel.h"

namespace engine {

/// Test helper: every haptic call that reached the device, with its arguments, while alive.
class HapticsRecorder final : public CallRecorder {
public:
    HapticsRecorder() : CallRecorder(detail::HapticsCalls()) {}
};

}  // namespace engine
