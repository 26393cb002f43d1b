/*
 * Sends log lines to standard error and to registered sinks. The level functions all go through
 * one file-local Write, which reads the sink list and quiet count from a single shared LogState.
 * LogFile and LogCapture are sinks themselves: each registers a lambda holding its own address
 * when constructed and removes it when destroyed. A LogFile stamps and flushes each line, and
 * after a failed write it ignores later ones.
 */
#include "engine/core/Log.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <utility>

namespace engine {
namespace {

struct SinkEntry {
    int id = 0;
    LogSink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    // Ids start at 1 and count up, so 0 names no sink and a removed id is not handed out again.
    int nextId = 1;
    int quietCount = 0;  // live captures keep lines off standard error
};

// Built on first use, so logging also works from another file's static initialisation.
LogState& State() {
    static LogState state;
    return state;
}

// Quiet mode silences standard error only; the sinks still get the line, in the order they were
// added. A sink added during delivery first sees the next line.
void Write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    LogState& state = State();
    if (state.quietCount == 0) {
        std::cerr << Log::LevelName(level) << ": " << line.text << '\n';
    }
    // A sink may add or remove sinks; work on a snapshot.
    const std::vector<SinkEntry> sinks = state.sinks;
    for (const SinkEntry& entry : sinks) {
        entry.sink(line);
    }
}

}  // namespace

namespace Log {

// With NDEBUG defined the body is empty, but callers still evaluate the argument.
void Debug([[maybe_unused]] std::string_view text) {
#ifndef NDEBUG
    Write(LogLevel::Debug, text);
#endif
}

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

// Context "load" and the error "no data" give "load: no data"; an empty context leaves out the
// separator.
void Exception(const std::exception& error, std::string_view context) {
    std::string text(context);
    if (!text.empty()) {
        text += ": ";
    }
    text += error.what();
    Write(LogLevel::Exception, text);
}

int AddSink(LogSink sink) {
    LogState& state = State();
    const int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

// An unknown id removes nothing.
void RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    // Reached only by a value outside the enumerators. Having no default case lets the compiler
    // warn when a new level is not handled.
    return "unknown";
}

}  // namespace Log

struct LogFile::Stream {
    std::FILE* file = nullptr;
    // Set by LogFile::Write and not cleared again, so one failure ends the file's output for good.
    bool failed = false;

    ~Stream() {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
};

std::unique_ptr<LogFile> LogFile::Open(const std::string& path) {
    auto stream = std::make_unique<Stream>();
    // Append mode keeps the lines of earlier runs and creates the file if it does not exist.
    stream->file = std::fopen(path.c_str(), "a");
    if (stream->file == nullptr) {
        Log::Error("log: cannot open '" + path + "' for writing; lines go to standard error only");
        return nullptr;
    }
    // make_unique needs a public constructor; the private OpenKey keeps other callers from using
    // it.
    return std::make_unique<LogFile>(OpenKey{}, path, std::move(stream));
}

LogFile::LogFile(OpenKey /*key*/, std::string path, std::unique_ptr<Stream> stream)
    : path_(std::move(path)),
      stream_(std::move(stream)),
      framesAtOpen_(Time::frameCount()),
      secondsAtOpen_(Time::unscaledTimeAsDouble()) {
    // Registered last, when the members that Write uses are already initialised.
    sinkId_ = Log::AddSink([this](const LogLine& line) { Write(line); });
}

LogFile::~LogFile() {
    // This runs before the members are destroyed, so no line can arrive through the sink once the
    // stream is closed.
    Log::RemoveSink(sinkId_);
}

bool LogFile::isWriting() const {
    return !stream_->failed;
}

// Calls Write directly instead of going through Log, so standard error and the other sinks do not
// see the text.
void LogFile::Note(std::string_view text) {
    Write(LogLine{LogLevel::Info, std::string(text)});
}

std::string LogFile::TimePrefix() {
    // A clock that has not moved since the file opened, with no engine running, is an earlier
    // run's; after a shutdown the clock keeps the run's last time until the next start.
    sawEngine_ = sawEngine_ || Engine::IsInitialized() || Time::frameCount() != framesAtOpen_ ||
                 Time::unscaledTimeAsDouble() != secondsAtOpen_;
    // sawEngine_ stays true once set, so after a shutdown the prefix keeps showing the clock's
    // last time rather than falling back to 0.
    const double gameSeconds = sawEngine_ ? Time::unscaledTimeAsDouble() : 0.0;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // The "?" remains if the local time cannot be worked out.
    char wall[32] = "?";
    if (localtime_r(&now, &local) != nullptr) {
        std::strftime(wall, sizeof wall, "%Y-%m-%d %H:%M:%S", &local);
    }
    // to_chars: a '.' whatever the locale.
    char seconds[64];
    const auto end =
        std::to_chars(seconds, seconds + sizeof seconds, gameSeconds, std::chars_format::fixed, 3);
    // to_chars writes no terminator, so end.ptr marks where the digits stop; 12.35 becomes
    // "12.350".
    return "[game " + std::string(seconds, end.ptr) + " s, " + wall + "] ";
}

void LogFile::Write(const LogLine& line) {
    if (stream_->failed) {
        return;
    }
    const std::string text =
        TimePrefix() + std::string(Log::LevelName(line.level)) + ": " + line.text + "\n";
    // fwrite may only fill the buffer, so an error such as a full disk can first show up in
    // fflush; both must succeed. Flushing each line also keeps it out of the process's buffer if
    // the program crashes later.
    const bool written = std::fwrite(text.data(), 1, text.size(), stream_->file) == text.size() &&
                         std::fflush(stream_->file) == 0;
    if (!written) {
        // Marked first: the warning comes back through this sink.
        stream_->failed = true;
        Log::Warning("log: writing to '" + path_ + "' failed; later lines stay out of the file");
    }
}

LogCapture::LogCapture() {
    // A count rather than a flag lets captures overlap: with two alive, ending one leaves 1 and
    // standard error stays quiet.
    ++State().quietCount;
    sinkId_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
    --State().quietCount;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::size_t n = 0;
    for (const LogLine& line : lines_) {
        n += line.level == level ? 1 : 0;
    }
    return n;
}

// Counts lines, not occurrences, so a line holding `part` twice adds 1. An empty `part` matches
// every line of the level.
std::size_t LogCapture::CountContaining(LogLevel level, std::string_view part) const {
    std::size_t n = 0;
    for (const LogLine& line : lines_) {
        n += (line.level == level && line.text.find(part) != std::string::npos) ? 1 : 0;
    }
    return n;
}

bool LogCapture::Contains(LogLevel level, std::string_view part) const {
    return CountContaining(level, part) > 0;
}

bool LogCapture::AnyContaining(std::string_view part) const {
    for (const LogLine& line : lines_) {
        if (line.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
