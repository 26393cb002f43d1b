#pragma once

#include "engine/services/CallRecorder.h"
#include "engine/services/detail/CallChannel.h"

namespace engine {

/// Test helper: every store page request, while alive.
class StoreRecorder final : public CallRecorder {
public:
    StoreRecorder() : CallRecorder(detail::StoreCalls()) {}
};

}  // namespace engine
