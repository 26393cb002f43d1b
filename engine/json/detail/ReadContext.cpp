#include "engine/json/detail/ReadContext.h"

namespace engine::Json::detail {

ReadContext::Segment ReadContext::EnterKey(std::string_view key) {
    segments_.push_back(segments_.empty() ? std::string(key) : "." + std::string(key));
    return Segment(*this);
}

ReadContext::Segment ReadContext::EnterIndex(std::size_t index) {
    segments_.push_back("[" + std::to_string(index) + "]");
    return Segment(*this);
}

std::string ReadContext::Path() const {
    std::string path;
    for (const std::string& segment : segments_) {
        path += segment;
    }
    return path;
}

std::string ReadContext::Describe(std::string_view reason) const {
    const std::string path = Path();
    return path.empty() ? std::string(reason) : path + ": " + std::string(reason);
}

}  // namespace engine::Json::detail
