/*
 * Tracks where a read currently is and turns that place into the text of failures and warnings.
 * Each Enter call pushes a segment that its returned guard pops, so guards must end in reverse
 * order.
 */
#include "engine/json/detail/ReadContext.h"

#include "engine/core/Log.h"

namespace engine::Json::detail {

ReadContext::Segment ReadContext::EnterKey(std::string_view key) {
    // The first key has no dot; Path adds one after a name, so "cfg" with keys a and b gives
    // "cfg.a.b".
    segments_.push_back(segments_.empty() ? std::string(key) : "." + std::string(key));
    return Segment(*this);
}

ReadContext::Segment ReadContext::EnterIndex(std::size_t index) {
    segments_.push_back("[" + std::to_string(index) + "]");
    return Segment(*this);
}

std::string ReadContext::Path() const {
    std::string path = name_;
    for (const std::string& segment : segments_) {
        path += path.empty() || segment.front() == '[' || segment.front() == '.' ? segment
                                                                                 : "." + segment;
    }
    return path;
}

std::string ReadContext::Describe(std::string_view reason) const {
    const std::string path = Path();
    return path.empty() ? std::string(reason) : path + ": " + std::string(reason);
}

void ReadContext::KeepMember(std::string_view problem) const {
    Log::Warning("Json: " + std::string(problem) + "; kept its default");
}

}  // namespace engine::Json::detail
