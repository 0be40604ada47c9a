/*
 * Passes log lines one at a time to spdlog on standard error, or to a sink that replaces it.
 * Write() and Redirect() share one mutex, and the state is built at first use, so early calls find
 * it ready.
 */
#include "core/Log.h"

#include <atomic>
#include <mutex>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <utility>

namespace zentara::core::Log {
namespace {

struct State {
    State() { console.set_pattern("%Y-%m-%d %H:%M:%S.%e %^%-7l%$ %v"); }

    std::mutex mutex;
    // This sink type has no lock of its own and relies on the mutex above.
    spdlog::logger console{"zentara", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Sink sink;
    std::atomic<int> unhandledCount = 0;
};

State& TheLog() {
    static State state;
    return state;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
    }
}

} // namespace

void Write(Level level, std::string_view line) {
    State& log = TheLog();
    // Held while the sink runs, so a sink must not itself log or redirect.
    const std::lock_guard lock(log.mutex);
    if (log.sink)
        log.sink(level, line);
    else
        log.console.log(ConsoleLevel(level), line);
}

void Unhandled(std::string_view where, const std::exception_ptr& exception) {
    ++TheLog().unhandledCount;
    try {
        // What an exception_ptr holds can be read just by rethrowing it, and the pointer must not
        // be null.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Error("[UNHANDLED] {}: {}", where, error.what());
    } catch (...) {
        Error("[UNHANDLED] {}: unknown exception", where);
    }
}

int UnhandledCount() {
    return TheLog().unhandledCount;
}

Sink Redirect(Sink sink) {
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    return std::exchange(log.sink, std::move(sink));
}

} // namespace zentara::core::Log
