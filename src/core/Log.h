#pragma once

#include <exception>
#include <fmt/core.h>
#include <functional>
#include <string>
#include <string_view>

/// The program's log, on standard error. A line starts with its tag: Log::Info("[ONLINE] Joined {}", code).
/// Safe on any thread.
namespace zentara::core::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Reports an exception that nothing handled, after which the program goes on.
void Unhandled(std::string_view where, const std::exception_ptr& exception);

/// How many of those there have been; tests expect none.
int UnhandledCount();

/// Sends the lines here instead of to standard error, or there again when empty. Gives the previous sink.
using Sink = std::function<void(Level, std::string_view)>;
Sink Redirect(Sink sink);

} // namespace zentara::core::Log

namespace zentara {
namespace Log = core::Log;
}
