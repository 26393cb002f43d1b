#include "engine/core/Log.h"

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
    int nextId = 1;
    int quietCount = 0;  // live captures keep lines off standard error
};

LogState& State() {
    static LogState state;
    return state;
}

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

void Debug([[maybe_unused]] std::string_view text) {
#ifndef NDEBUG
    Write(LogLevel::Debug, text);
#endif
}

void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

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
    return "unknown";
}

}  // namespace Log

LogCapture::LogCapture() {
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
