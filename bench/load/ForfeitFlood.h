#pragma once

#include "Account.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zentara::load {

class ServerProcess;

struct ForfeitFloodOutcome {
    /// Seconds that each of the fair host's pings took to come back; one that never did counts as its wait.
    std::vector<double> fairPings;
    int pingsOverThreeSeconds = 0;
    int64_t notices = 0;
    int64_t profileSaves = 0;
    double seconds = 0;
    double memoryBeforeMebibytes = 0;
    double memoryPeakMebibytes = 0;
    /// Whether the fair session's guest stayed connected and still heard its host at the end.
    bool fairSessionHeld = false;
};

/// One session's host on 127.0.0.2 sends forfeit notices for so long, while another account of its address saves its
/// unchanged profile on many connections; a fair session on 127.0.0.1 pings the relay meanwhile. Needs four
/// accounts, and one more for the saves.
ForfeitFloodOutcome MeasureForfeitFlood(const ServerProcess& server, std::span<const Account> accounts, double seconds,
                                        int saveConnections);

} // namespace zentara::load
