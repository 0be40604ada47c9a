#pragma once

#include "core/Task.h"

namespace zentara::core {
class Scheduler;
}
namespace zentara::services {
class IRankingService;
class ZentaraMessagingService;
} // namespace zentara::services

namespace zentara::social {

struct OwnPlayer;

/// Tells the server that a placed player has come online. Whether that is announced is the server's business.
class PresenceReport {
public:
    PresenceReport(services::IRankingService& ranking, services::ZentaraMessagingService& messaging, OwnPlayer& player,
                   core::Scheduler& scheduler)
        : ranking_(ranking), messaging_(messaging), player_(player), scheduler_(scheduler) {}

    /// Tries a few times and never fails; nothing of it reaches the screen.
    Task<> ReportPlayerOnlineAfterRankingReady();

private:
    /// False when another attempt is worthwhile.
    Task<bool> TryReportAsync(int attempt);

    services::IRankingService& ranking_;
    services::ZentaraMessagingService& messaging_;
    OwnPlayer& player_;
    core::Scheduler& scheduler_;
};

} // namespace zentara::social
