#pragma once

#include "Account.h"
#include "server/limits/ServerLimits.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zentara::load {

/// A flood of one writing function from other addresses than the fair player's.
struct FloodSettings {
    /// Such as "SubmitBugReport": one of FloodFunctions().
    std::string function;
    int addresses = 8;
    int connections = 2'000;
    /// Writes of the fair player, one after the other, and as many duels seated.
    int samples = 10;
};

/// Those of the load, and none that holds the flood's function back: the flood is to reach the writing thread in
/// full, as the flood of one that stores nothing new would.
server::ServerLimits FloodLimits();

/// The profile that every account of the load has already, so that saving it stores nothing new.
std::string UnchangedProfile();

/// The functions that a flood can call.
std::vector<std::string> FloodFunctions();

struct FloodOutcome {
    /// Seconds that each of the fair player's writes took.
    std::vector<double> fairWrites;
    /// Seconds that each duel took to be seated on the relay, after those writes.
    std::vector<double> seatings;
    /// Of the flood's calls, from when each connection had its first under way to the end.
    int64_t answered = 0;
    int64_t refused = 0;
    double seconds = 0;
};

/// Floods the server from 127.0.0.2 and up, each connection with a call of its own always under way, and times the
/// writes of a fair player on 127.0.0.1 meanwhile, then duels that it seats. Needs one account per connection and
/// two more: the fair player and the one whom it blocks and unblocks, and plays.
FloodOutcome TimeFairWritesUnderFlood(const FloodSettings& settings, const std::string& url,
                                      std::span<const Account> accounts);

} // namespace zentara::load
