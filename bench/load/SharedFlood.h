#pragma once

#include "Account.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zentara::load {

/// Floods of what the server shares besides its writing thread, from 127.0.0.2 and up at the server's defaults:
/// "GetAlliances" keeps its reading threads busy from one address on 256 connections, "GetAlliancesFromMany" from 200
/// addresses that each keep one read waiting, "GetPlayerInfoFromMany" as that with a cheap read, "SignIn" is a burst of
/// 750 password sign-ins from 25 addresses (ten accounts each), "JoinAlliance" joins and leaves alliances from one
/// address on 128 connections for 10 s, each answered with all 307 alliances at their longest texts.
std::vector<std::string> SharedFloodFunctions();
bool IsSharedFlood(const std::string& function);

/// The accounts that the flood needs; the last is the fair player's.
int SharedFloodAccounts(const std::string& function);
/// Before the server starts, in its database: the password logins of the accounts, for the sign-in burst.
void PrepareSharedFlood(const std::string& function, const std::string& dataFolder, std::span<const Account> accounts);

struct SharedFloodOutcome {
    /// What the fair player on 127.0.0.1 does meanwhile: a read of its own player, or a sign-in.
    std::string fairCall;
    std::vector<double> fairCalls;
    /// Of the flood's calls, over its whole time.
    int64_t answered = 0;
    /// What the flood's address was sent in answers, and what one player's game draws in a session of its alliance
    /// panel before the flood: the list, an alliance's details, joining and leaving it.
    int64_t floodBytes = 0;
    int64_t panelBytes = 0;
    int64_t refused = 0;
    double seconds = 0;
};

SharedFloodOutcome TimeFairCallsUnderSharedFlood(const std::string& function, const std::string& url,
                                                 std::span<const Account> accounts);

} // namespace zentara::load
