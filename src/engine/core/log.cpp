#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/text.h"

namespace vesk {
namespace {

constexpr std::size_t keptLines = 300;

spdlog::level::level_enum printerLevel(Log::Level level) {
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<std::size_t>(level)];
}

}  // namespace

Log::Log(Level printFrom)
    : printer_(
          std::make_shared<spdlog::logger>("vesk", std::make_shared<spdlog::sinks::stderr_color_sink_mt>())) {
    printer_->set_pattern("%^%l%$: %v");
    printer_->set_level(printerLevel(printFrom));
}

void Log::write(Level level, std::string text) {
    // A line often holds what a server or a save sent; it is written out here, once for every caller.
    text = withControlsWrittenOut(text);
    const std::scoped_lock lock(mutex_);
    // A callback that fails in every frame is printed once.
    if (recent_.empty() || recent_.back().text != text) printer_->log(printerLevel(level), text);
    if (level == Level::Error && errors_.size() < keptLines) errors_.push_back(text);
    if (recent_.size() == keptLines) recent_.erase(recent_.begin());
    recent_.push_back({level, std::move(text)});
}

std::vector<Log::Line> Log::recent() const {
    const std::scoped_lock lock(mutex_);
    return recent_;
}

std::vector<std::string> Log::takeErrors() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(errors_, {});
}

}  // namespace vesk
