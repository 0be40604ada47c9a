#pragma once

#include "Account.h"

#include <span>
#include <vector>

namespace zentara::load {

class ServerProcess;

struct QueueFloodOutcome {
    /// Pairings that a fair player was in, and how many of them were with the flood.
    int fairPairings = 0;
    int metFlood = 0;
    /// The flood's searches, and those of them that were refused.
    int floodSearches = 0;
    int floodRefused = 0;
    /// Fair searches refused, for any reason.
    int fairRefused = 0;
    /// Seconds from each fair player's first search to their pairing with another fair player.
    std::vector<double> fairWaits;
    double seconds = 0;
};

/// For so long, 127.0.0.2 keeps one account in the quick-match queue, leaves each match as soon as it is found and
/// queues its next account, while a new fair player on 127.0.0.1 searches every second and one whom the flood left
/// searches again at once. Needs an account for each second and ten more.
QueueFloodOutcome MeasureQueueFlood(const ServerProcess& server, std::span<const Account> accounts, double seconds);

/// The accounts that MeasureQueueFlood takes for so long.
int QueueFloodAccounts(double seconds);

} // namespace zentara::load
