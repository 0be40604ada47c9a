#pragma once

#include "Account.h"
#include "ServerProcess.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zentara::load {

/// Floods at the server's door from 127.0.0.2, with the server at its defaults: "Churn" opens connections as fast as
/// some threads can and resets each after 2,000 newer ones; "Hello" sends a canned TLS hello on a new connection at a
/// rate, and does no cryptography itself.
std::vector<std::string> DoorFloodFunctions();
bool IsDoorFlood(const std::string& function);
/// Whether the flood needs the server to speak TLS.
bool NeedsTls(const std::string& function);

struct DoorFloodSettings {
    std::string function;
    int churnThreads = 2;
    int hellosPerSecond = 3'000;
    double seconds = 10;
};

struct DoorFloodOutcome {
    /// What the fair player on 127.0.0.1 does, again and again: a new connection and a call on it.
    std::string fairCall;
    std::vector<double> before;
    std::vector<double> during;
    /// Fair tries that failed or did not finish.
    int failedDuring = 0;
    std::string firstFailure;
    /// Of the flood, over its whole time.
    int64_t opened = 0;
    double seconds = 0;
    /// Of the server's processor, per fair connection before the flood.
    double fairProcessorMicroseconds = 0;
};

DoorFloodOutcome TimeFairConnectionsUnderDoorFlood(const DoorFloodSettings& settings, const ServerProcess& server,
                                                   const Account& fair);

} // namespace zentara::load
