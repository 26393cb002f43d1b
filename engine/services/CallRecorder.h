#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One call a service stand-in received: when (real seconds), what, and its arguments as text.
struct RecordedCall {
    double time = 0.0;
    std::string call;
    std::vector<std::string> arguments;
};

namespace detail {
class CallChannel;
}

/// Test helper shared by the service recorders: notes every call of one service while alive.
class CallRecorder {
public:
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;

    const std::vector<RecordedCall>& calls() const { return calls_; }
    // The call names in order.
    std::vector<std::string> Names() const;
    std::size_t Count(std::string_view call) const;
    // The latest call of that name, or nullptr.
    const RecordedCall* Last(std::string_view call) const;
    void Clear() { calls_.clear(); }

protected:
    explicit CallRecorder(detail::CallChannel& channel);
    ~CallRecorder();

private:
    detail::CallChannel& channel_;
    int sinkId_ = 0;
    std::vector<RecordedCall> calls_;
};

}  // namespace engine
