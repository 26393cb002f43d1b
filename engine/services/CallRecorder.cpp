/*
 * Collects the calls of one channel in arrival order and answers questions about them by scanning
 * that list. The listener is tied to the recorder's lifetime, and names are matched exactly.
 */
#include "engine/services/CallRecorder.h"

#include "engine/services/detail/CallChannel.h"

#include <algorithm>

namespace engine {

CallRecorder::CallRecorder(detail::CallChannel& channel) : channel_(channel) {
    sinkId_ = channel_.Listen([this](const RecordedCall& call) { calls_.push_back(call); });
}

CallRecorder::~CallRecorder() {
    // The listener captures `this`, so it must be gone before `calls_` is destroyed.
    channel_.StopListening(sinkId_);
}

std::vector<std::string> CallRecorder::Names() const {
    std::vector<std::string> names;
    names.reserve(calls_.size());
    for (const RecordedCall& call : calls_) {
        names.push_back(call.call);
    }
    return names;
}

std::size_t CallRecorder::Count(std::string_view call) const {
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [&](const RecordedCall& c) { return c.call == call; }));
}

const RecordedCall* CallRecorder::Last(std::string_view call) const {
    // Scans backwards, so the first match is the newest. The pointer is invalidated by Clear or a
    // later recorded call.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->call == call) {
            return &*it;
        }
    }
    return nullptr;
}

}  // namespace engine
