#pragma once

#include "core/Files.h"
#include "core/Random.h"
#include "protocol/SignIn.h"

#include <string>
#include <vector>

namespace zentara::core {
class Clock;
class Scheduler;
} // namespace zentara::core

namespace zentara::net {
class HttpTransport;
}

namespace zentara::platform {
class Platform;
}

namespace zentara::game {

/// What the command line decides.
struct GameOptions {
    core::Path dataFolder;
    core::Path configFolder;
    protocol::ServerAddress server;
    bool plainMenu = false;

    /// All of the command line, for the single-dash options that their own owners look up.
    std::vector<std::string> arguments;
};

/// The world outside the game, which a test replaces. Whoever runs the game ticks the clock and updates the scheduler.
struct GameEnvironment {
    platform::Platform& platform;
    const core::Clock& clock;
    core::Scheduler& scheduler;
    core::SeededRandom& random;
    core::IdSource& ids;
    net::HttpTransport& transport;
};

} // namespace zentara::game
