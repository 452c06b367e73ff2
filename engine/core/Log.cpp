/*
 * Filters messages by level, then hands them to the installed sink or, with none set, to stderr.
 * LogCapture swaps in a sink that appends to its own text and puts the previous one back when it
 * ends, so nested captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
log::Sink& currentSink() {
    static log::Sink sink;
    return sink;
}
LogLevel& minimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

namespace log {
void write(LogLevel level, std::string_view message) {
    if (level < minimumLevel()) return;
    if (currentSink()) {
        currentSink()(level, message);
        return;
    }
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "laneway %s: %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}
void info(std::string_view message) { write(LogLevel::Info, message); }
void warning(std::string_view message) { write(LogLevel::Warning, message); }
void error(std::string_view message) { write(LogLevel::Error, message); }
Sink setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}
void setMinimumLevel(LogLevel level) { minimumLevel() = level; }
}  // namespace log

LogCapture::LogCapture() {
    // The sink holds this object's address, which is valid because the class cannot be copied and
    // the destructor replaces the sink.
    previous_ = log::setSink([this](LogLevel level, std::string_view message) {
        text_ += levelName(level);
        text_ += ": ";
        text_ += message;
        text_ += '\n';
    });
}

LogCapture::~LogCapture() { log::setSink(std::move(previous_)); }

}  // namespace engine
