#pragma once

#include "engine/json/Mode.h"
#include "engine/core/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Json::detail {

/// The mode and the key path of one read, so a failure can say where it happened.
class ReadContext {
public:
    /// Adds one path segment for as long as it lives.
    class Segment {
    public:
        explicit Segment(ReadContext& context) : context_(context) {}
        ~Segment() { context_.segments_.pop_back(); }
        Segment(const Segment&) = delete;
        Segment& operator=(const Segment&) = delete;

    private:
        ReadContext& context_;
    };

    explicit ReadContext(Mode mode) : mode_(mode) {}

    Mode mode() const { return mode_; }
    std::size_t depth() const { return segments_.size(); }

    [[nodiscard]] Segment EnterKey(std::string_view key);
    [[nodiscard]] Segment EnterIndex(std::size_t index);

    // "_settings._odds[2]", or "" at the top.
    std::string Path() const;
    // The path, then the reason: the text of every failure and skip warning.
    std::string Describe(std::string_view reason) const;
    Failure Fail(std::string_view reason) const { return Failure{Describe(reason)}; }

private:
    Mode mode_;
    std::vector<std::string> segments_;
};

}  // namespace engine::Json::detail
