#pragma once

#include <span>

namespace zentara::server {

class Context;

/// Periodic work. Each runs in a transaction of its own: before the first call, and then about once a second.
struct Tick {
    const char* name;
    void (*run)(Context&);
};

std::span<const Tick> TickTable();

} // namespace zentara::server
