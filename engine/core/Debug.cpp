// Log output and captures. Logging may come from any thread (a plugin callback logging before it
// posts to the main thread), so the sink is guarded by a mutex.
#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Sends each log entry to the live captures and, if its level is high enough, to stderr. One
// shared state holds the captures and the print level, and its mutex is taken for writing, for
// changing the level and for adding or removing a capture. A capture registers itself when
// constructed and leaves when destroyed.
struct LogState {
    std::mutex mutex;
    std::vector<Debug::Capture*> captures;
    LogLevel printLevel = LogLevel::Info;
};

LogState& State() {
    // Made on first use, so logging works even from another file's static initialiser.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // The mutex is not recursive: nothing run under this lock may log.
    std::lock_guard lock(state.mutex);
    for (Capture* capture : state.captures) capture->entries_.push_back({level, std::string(message)});
    if (level >= state.printLevel) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
}

void Debug::SetPrintLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().printLevel = level;
}

Debug::Capture::Capture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

Debug::Capture::~Capture() {
    std::lock_guard lock(State().mutex);
    auto& captures = State().captures;
    // Removal is by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool Debug::Capture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
        // An empty text matches every entry of the level.
        return entry.level == level && entry.message.find(text) != std::string::npos;
    });
}

bool Debug::Capture::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; });
}

size_t Debug::Capture::Count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
