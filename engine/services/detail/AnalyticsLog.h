#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine::detail {

/// Analytics lines appended to one file and flushed one by one. The first failed write logs one
/// warning, and every later line is dropped.
class AnalyticsLog {
public:
    // An empty path writes nowhere. The file opens with the first line.
    void SetFile(std::filesystem::path file);
    void Append(std::string_view line);
    bool failed() const { return failed_; }

private:
    void Fail();

    std::filesystem::path file_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace engine::detail
