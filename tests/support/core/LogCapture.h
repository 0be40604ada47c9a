#pragma once

#include "core/Log.h"

#include <mutex>

namespace zentara::support {

/// Collects the log instead of printing it, for as long as it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(Log::Redirect([this](Log::Level, std::string_view line) {
              const std::lock_guard lock(mutex_);
              text_.append(line).append("\n");
          })) {}
    ~LogCapture() { Log::Redirect(std::move(previous_)); }

    std::string Text() const {
        const std::lock_guard lock(mutex_);
        return text_;
    }
    bool Contains(std::string_view wanted) const { return Text().find(wanted) != std::string::npos; }

private:
    mutable std::mutex mutex_;
    std::string text_;
    Log::Sink previous_;
};

} // namespace zentara::support
