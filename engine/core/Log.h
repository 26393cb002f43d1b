#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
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

/// Appends every log line to a file while alive, flushed per line, as
/// "[game 12.350 s, 2025-01-02 13:45:06] level: text": the unscaled game time (0 until an engine
/// runs, the last one after it stops) and the local wall-clock time. Standard error keeps its copy,
/// without the times. A write that fails stops the file's lines with one warning.
class LogFile {
public:
    // Null, after one error line, when the file cannot be opened for appending.
    static std::unique_ptr<LogFile> Open(const std::string& path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::string& path() const { return path_; }
    // False once a write has failed.
    bool isWriting() const;
    // One info line for this file only: what the program already prints on its own output.
    void Note(std::string_view text);

private:
    struct Stream;
    // Only Open makes one.
    struct OpenKey {
        explicit OpenKey() = default;
    };

public:
    LogFile(OpenKey, std::string path, std::unique_ptr<Stream> stream);

private:
    void Write(const LogLine& line);
    std::string TimePrefix();

    std::string path_;
    std::unique_ptr<Stream> stream_;
    int sinkId_ = 0;
    // The engine's clock as the file found it, to tell a stale clock from a running one.
    bool sawEngine_ = false;
    int framesAtOpen_ = 0;
    double secondsAtOpen_ = 0.0;
};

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
