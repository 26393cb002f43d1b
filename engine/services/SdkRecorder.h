#pragma once

#include "engine/services/CallRecorder.h"
#include "engine/services/detail/CallChannel.h"

namespace engine {

/// Test helper: every SDK call with its arguments, while alive.
class SdkRecorder final : public CallRecorder {
public:
    SdkRecorder() : CallRecorder(detail::SdkCalls()) {}
};

}  // namespace engine
