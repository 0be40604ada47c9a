#pragma once

#include "core/Task.h"
#include "online/MatchIdentity.h"

#include <functional>
#include <set>
#include <string>

namespace zentara::core {
class Clock;
class Scheduler;
} // namespace zentara::core

namespace zentara::protocol {
struct ZentaraMatchResult;
}

namespace zentara::services {
class IRankingService;
class IZentaraMatchResultBackend;
} // namespace zentara::services

namespace zentara::online {

struct OnlineHooks;

/// Tells the server how a match began, goes on and ended. Whether it counts is the server's decision, and a failure
/// is only logged. Reports go on after their session has ended.
class RankedReports {
public:
    static constexpr double MatchPresenceIntervalSeconds = 10;

    RankedReports(services::IZentaraMatchResultBackend& backend, services::IRankingService& ranking,
                  const OnlineHooks& hooks, core::Scheduler& scheduler, const core::Clock& clock)
        : backend_(backend), ranking_(ranking), hooks_(hooks), scheduler_(scheduler), clock_(clock) {}

    /// All that follows is about this match. Without a session to name it, the last one stays.
    void CaptureMatchIdentity(MatchIdentity match);
    const MatchIdentity& ActiveMatch() const { return activeMatch_; }

    /// Confirms the start of the match captured last.
    void BeginMatch();

    /// Each frame of a running quick match.
    void UpdateMatchPresence();

    Task<> SubmitExplicitForfeitAsync();

    /// True when the win is in the rankings.
    Task<bool> SubmitDisconnectWinAsync(bool guestHasLeft);

    /// Once for each match, however often it is called, and never for a draw.
    void ReportOnlineMatchResult(int winnerPlayerNumber);
    void ReportFallbackMatchResult(std::string matchId, bool playerWon);

    bool IsReportingResult() const { return !results_.IsIdle(); }

private:
    struct RetryRule;

    /// Makes attempts until one gives true, which is then the result. One that throws has failed.
    Task<bool> RetryAsync(const RetryRule* rule, std::function<Task<bool>()> attempt);

    Task<bool> ConfirmMatchStartedAsync(MatchIdentity match);
    Task<> ReportMatchPresenceAsync(MatchIdentity match);
    Task<bool> TryForfeitAsync(MatchIdentity match);
    Task<bool> TryClaimWinAsync(MatchIdentity match, std::string disconnectedPlayerId);
    Task<> SubmitMatchResultAsync(protocol::ZentaraMatchResult result);
    Task<> SubmitFallbackResultAsync(std::string matchId, bool playerWon);
    Task<bool> TrySubmitFallbackResultAsync(std::string matchId, bool playerWon);
    Task<> RefreshOwnRankingAsync();

    services::IZentaraMatchResultBackend& backend_;
    services::IRankingService& ranking_;
    const OnlineHooks& hooks_;
    core::Scheduler& scheduler_;
    const core::Clock& clock_;

    MatchIdentity activeMatch_;
    std::set<std::string> reportedMatchIds_;
    double nextMatchPresenceAt_ = 0;
    Task<bool> matchStartConfirmation_;
    Task<> matchPresence_;
    core::TaskScope results_;
};

} // namespace zentara::online
