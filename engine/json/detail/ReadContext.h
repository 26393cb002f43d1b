#pragma once

#include "engine/json/Mode.h"
#include "engine/core/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Json::detail {

/// The rules and the key path of one read, so a failure can say where it happened.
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

    explicit ReadContext(Mode mode, BadMembers badMembers = BadMembers::Fail,
                         std::string_view name = {})
        : mode_(mode), badMembers_(badMembers), name_(name) {}

    Mode mode() const { return mode_; }
    BadMembers badMembers() const { return badMembers_; }
    std::size_t depth() const { return segments_.size(); }

    [[nodiscard]] Segment EnterKey(std::string_view key);
    [[nodiscard]] Segment EnterIndex(std::size_t index);

    // "_settings._odds[2]", or "" at the top; a named read starts with its name.
    std::string Path() const;
    // The path, then the reason: the text of every failure and skip warning.
    std::string Describe(std::string_view reason) const;
    Failure Fail(std::string_view reason) const { return Failure{Describe(reason)}; }
    // The one warning for a member left as it was; `problem` is a failure's text.
    void KeepMember(std::string_view problem) const;

private:
    Mode mode_;
    BadMembers badMembers_;
    std::string name_;
    std::vector<std::string> segments_;
};

}  // namespace engine::Json::detail
