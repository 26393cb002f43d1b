/*
 * Passes each recorded call, stamped with a time, to the functions registered at that moment, in
 * the order they were added. Each service has a channel of its own, created on first use.
 */
#include "engine/services/detail/CallChannel.h"

#include "engine/time/Time.h"

#include <utility>

namespace engine::detail {

void CallChannel::Record(std::string call, std::vector<std::string> arguments) const {
    if (sinks_.empty()) {
        return;
    }
    const RecordedCall recorded{Time::unscaledTimeAsDouble(), std::move(call),
                                std::move(arguments)};
    // A recorder may come or go from inside a sink; work on a snapshot.
    const std::vector<Sink> sinks = sinks_;
    for (const Sink& entry : sinks) {
        entry.sink(recorded);
    }
}

int CallChannel::Listen(std::function<void(const RecordedCall&)> sink) {
    // Ids count up from 1 and are not reused after a stop, so a late second StopListening cannot
    // remove another listener's sink.
    const int id = nextId_++;
    sinks_.push_back({id, std::move(sink)});
    return id;
}

void CallChannel::StopListening(int id) {
    std::erase_if(sinks_, [id](const Sink& entry) { return entry.id == id; });
}

CallChannel& SdkCalls() {
    static CallChannel channel;
    return channel;
}

CallChannel& HapticsCalls() {
    static CallChannel channel;
    return channel;
}

CallChannel& StoreCalls() {
    static CallChannel channel;
    return channel;
}

}  // namespace engine::detail
