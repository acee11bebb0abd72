// engine::Debug: the one log of the engine and the game. Messages go to stderr with their level;
// tests install a capture to read them back. Content errors are logged here and never thrown.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// Builds a message from pieces with operator<<, locale-free ("C" stream), e.g.
// Debug::LogError(Str("no sprite ", name, " in ", file));
template <typename... Parts>
std::string Str(const Parts&... parts) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    (out << ... << parts);
    return out.str();
}

class Debug {
public:
    static void Log(std::string_view message) { Write(LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void LogError(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Messages below this level are not printed (they still reach captures).
    static void SetPrintLevel(LogLevel level);

    // While a capture lives, every entry is also appended to it. Captures nest; each sees all.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<LogEntry>& Entries() const { return entries_; }
        bool Contains(std::string_view text, LogLevel level) const;
        bool Contains(std::string_view text) const;
        size_t Count(LogLevel level) const;
        void Clear() { entries_.clear(); }

    private:
        friend class Debug;
        std::vector<LogEntry> entries_;
    };
};

}  // namespace engine
