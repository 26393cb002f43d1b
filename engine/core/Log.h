#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

using LogSink = std::function<void(const LogLine&)>;

/// One line per call, "level: text", on standard error and to every added sink.
namespace Log {
void Debug(std::string_view text);  // debug builds only
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& error, std::string_view context);

int AddSink(LogSink sink);
void RemoveSink(int id);
std::string_view LevelName(LogLevel level);
}  // namespace Log

/// Test helper: records every line while alive and keeps them off standard error.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    std::size_t Count(LogLevel level) const;
    std::size_t CountContaining(LogLevel level, std::string_view part) const;
    bool Contains(LogLevel level, std::string_view part) const;
    bool AnyContaining(std::string_view part) const;  // any level
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int sinkId_ = 0;
};

}  // namespace engine
