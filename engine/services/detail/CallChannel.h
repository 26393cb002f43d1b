#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/CallRecorder.h"

namespace engine::detail {

/// Where one service announces its calls; recorders listen while they live.
class CallChannel {
public:
    // Stamped with the real time of the frame.
    void Record(std::string call, std::vector<std::string> arguments = {}) const;

    int Listen(std::function<void(const RecordedCall&)> sink);
    void StopListening(int id);

private:
    struct Sink {
        int id = 0;
        std::function<void(const RecordedCall&)> sink;
    };

    std::vector<Sink> sinks_;
    int nextId_ = 1;
};

CallChannel& SdkCalls();
CallChannel& HapticsCalls();
CallChannel& StoreCalls();

}  // namespace engine::detail
