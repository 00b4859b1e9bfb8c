#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace spdlog {
class logger;
}

namespace vesk {

/// One game's log. Errors are for real faults only: any of them fails a test. Safe on any thread.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    explicit Log(Level printFrom = Level::Warning);

    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    void write(Level level, std::string text);

    std::vector<Line> recent() const;       ///< the last few hundred lines
    std::vector<std::string> takeErrors();  ///< those logged since the last call

private:
    std::shared_ptr<spdlog::logger> printer_;
    mutable std::mutex mutex_;
    std::vector<Line> recent_;
    std::vector<std::string> errors_;
};

}  // namespace vesk
