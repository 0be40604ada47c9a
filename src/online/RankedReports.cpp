/*
 * Reports a ranked match to the server from its start to its result, and fetches the player's
 * ranking again once a result is processed. The identity captured last feeds the reports of an
 * online match; each takes its own copy before it waits, so capturing the next match does not
 * redirect one under way. Start, forfeit, disconnect win and fallback result share one retry loop.
 * The result of an online match has its own, since it may have to wait for the other player's
 * submission.
 */
#include "online/RankedReports.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "core/Text.h"
#include "online/OnlinePlay.h"
#include "services/IRankingService.h"
#include "services/IZentaraMatchResultBackend.h"

#include <utility>

namespace zentara::online {

// Handed to the retry coroutine by pointer, so a rule must outlive the function that names it.
// That is why each one is a static constant.
struct RankedReports::RetryRule {
    int attempts;
    double pauseSeconds;
    std::string_view failure; ///< Logged when the last attempt throws.
};

namespace {

constexpr int MostPendingSubmissions = 7;
constexpr double PendingPauseSeconds = 3;
constexpr double ErrorPauseSeconds = 1;

std::string_view StatusForLog(const std::string& status) {
    return status.empty() ? "No response" : std::string_view(status);
}

} // namespace

void RankedReports::CaptureMatchIdentity(MatchIdentity match) {
    if (!match.matchId.empty())
        activeMatch_ = std::move(match);
}

void RankedReports::BeginMatch() {
    static constexpr RetryRule Rule{3, 0.5, "Match start confirmation failed"};
    const MatchIdentity match = activeMatch_;
    // Lets the first presence report go out without waiting for an interval to pass.
    nextMatchPresenceAt_ = 0;
    matchStartConfirmation_ = RetryAsync(&Rule, [this, match] { return ConfirmMatchStartedAsync(match); });
}

void RankedReports::UpdateMatchPresence() {
    // One report at a time, and the interval counts from its start. Sent at 20 s, the next is due
    // at 30 s; if the answer takes until 32 s, it goes out on the first call after that.
    if ((matchPresence_ && !matchPresence_.IsDone()) || clock_.UnscaledTime() < nextMatchPresenceAt_)
        return;
    nextMatchPresenceAt_ = clock_.UnscaledTime() + MatchPresenceIntervalSeconds;
    matchPresence_ = ReportMatchPresenceAsync(activeMatch_);
}

Task<> RankedReports::SubmitExplicitForfeitAsync() {
    static constexpr RetryRule Rule{3, ErrorPauseSeconds, "Forfeit submission failed"};
    const std::function<Task<bool>()> attempt = [this, match = activeMatch_] { return TryForfeitAsync(match); };
    // The forfeit follows the start confirmation, including its retries. Whether that succeeded
    // does not matter here.
    co_await matchStartConfirmation_;
    co_await RetryAsync(&Rule, attempt);
}

Task<bool> RankedReports::SubmitDisconnectWinAsync(bool guestHasLeft) {
    static constexpr RetryRule Rule{3, ErrorPauseSeconds, "Disconnect win submission failed"};
    return RetryAsync(&Rule, [this, match = activeMatch_, guestHasLeft] {
        // Player 1 is the host and player 2 the guest; the id passed on is that of the player who
        // left.
        return TryClaimWinAsync(match, guestHasLeft ? match.player2Id : match.player1Id);
    });
}

void RankedReports::ReportOnlineMatchResult(int winnerPlayerNumber) {
    const MatchIdentity& match = activeMatch_;
    const bool isComplete = !core::IsBlank(match.matchId) && !core::IsBlank(match.player1Id) &&
                            !core::IsBlank(match.player2Id) && match.player1Id != match.player2Id;
    // The insertion stands last so that it runs only for a valid winner and a complete identity. A
    // call with winner 0 leaves no mark, and a later call with 1 is still reported.
    if ((winnerPlayerNumber != 1 && winnerPlayerNumber != 2) || !isComplete ||
        !reportedMatchIds_.insert(match.matchId).second)
        return;
    const bool hostWon = winnerPlayerNumber == 1;
    results_.Spawn(SubmitMatchResultAsync({.MatchId = match.matchId,
                                           .Player1Id = match.player1Id,
                                           .Player2Id = match.player2Id,
                                           .WinnerPlayerId = hostWon ? match.player1Id : match.player2Id,
                                           .LoserPlayerId = hostWon ? match.player2Id : match.player1Id,
                                           .CompletedAtUtc = clock_.UtcNow().ToIso()}));
}

void RankedReports::ReportFallbackMatchResult(std::string matchId, bool playerWon) {
    if (!core::IsBlank(matchId))
        results_.Spawn(SubmitFallbackResultAsync(std::move(matchId), playerWon));
}

// A false result uses up an attempt just as an exception does, but only an exception on the last
// attempt is logged. Three attempts have two pauses between them and none after the last.
Task<bool> RankedReports::RetryAsync(const RetryRule* rule, std::function<Task<bool>()> attempt) {
    for (int made = 1;; ++made) {
        try {
            const bool succeeded = co_await attempt();
            if (succeeded)
                co_return true;
        } catch (const std::exception& error) {
            if (made == rule->attempts)
                Log::Warning("[RANKING] {}: {}", rule->failure, error.what());
        }
        if (made == rule->attempts)
            co_return false;
        // The pause stands outside the handler because a coroutine may not await inside a catch
        // block.
        co_await scheduler_.Delay(rule->pauseSeconds);
    }
}

Task<bool> RankedReports::ConfirmMatchStartedAsync(MatchIdentity match) {
    const auto answer = co_await backend_.ConfirmMatchStartedAsync(match.matchId, match.player1Id, match.player2Id);
    Log::Info("[RANKING] Match start {0}: {1}, confirmed={2}", match.matchId, StatusForLog(answer.Status),
              answer.MatchStarted);
    // Any answer ends the retries, even one that does not confirm the start; only an exception
    // brings another attempt.
    co_return true;
}

Task<> RankedReports::ReportMatchPresenceAsync(MatchIdentity match) {
    try {
        co_await backend_.ReportMatchPresenceAsync(match.matchId, match.player1Id, match.player2Id);
    } catch (const std::exception& error) {
        Log::Warning("[RANKING] Match presence update failed: {}", error.what());
    }
}

Task<bool> RankedReports::TryForfeitAsync(MatchIdentity match) {
    const auto answer = co_await backend_.SubmitForfeitAsync(match.matchId, match.player1Id, match.player2Id);
    Log::Info("[RANKING] Forfeit {}: {}", match.matchId, StatusForLog(answer.Status));
    // Only a rejection is tried again. Any other status, even an empty one, counts as delivered.
    co_return !core::EqualsIgnoreCase(answer.Status, protocol::RankedStatus::Rejected);
}

Task<bool> RankedReports::TryClaimWinAsync(MatchIdentity match, std::string disconnectedPlayerId) {
    const auto answer = co_await backend_.SubmitDisconnectWinAsync(match.matchId, match.player1Id, match.player2Id,
                                                                   disconnectedPlayerId);
    co_return answer.Processed;
}

// The server answers "Pending" until the other player has submitted too.
Task<> RankedReports::SubmitMatchResultAsync(protocol::ZentaraMatchResult result) {
    int answers = 0;
    // One failure is forgiven, two in a row end the submission. An answer in between clears the
    // mark, but the count of pending answers goes on.
    bool lastAttemptFailed = false;
    while (true) {
        try {
            const auto answer = co_await backend_.SubmitForServerValidationAsync(result);
            Log::Info("[RANKING] Match {}: {}", result.MatchId, StatusForLog(answer.Status));
            lastAttemptFailed = false;
            if (answer.Processed)
                break;
            // The count rises only for a pending answer; any other unprocessed status ends at
            // once. The seventh pending answer gives up, after six pauses of 3 s, or 18 s without
            // failures. The match stays marked as reported either way.
            if (!core::EqualsIgnoreCase(answer.Status, protocol::RankedStatus::Pending) ||
                ++answers == MostPendingSubmissions)
                co_return;
        } catch (const std::exception& error) {
            if (std::exchange(lastAttemptFailed, true)) {
                // Without this, a later call of ReportOnlineMatchResult for the same match would
                // be turned away as a duplicate.
                reportedMatchIds_.erase(result.MatchId);
                Log::Warning("[RANKING] Match result could not be submitted and may be retried: {}", error.what());
                co_return;
            }
        }
        const double pause = lastAttemptFailed ? ErrorPauseSeconds : PendingPauseSeconds;
        co_await scheduler_.Delay(pause);
    }

    // Kept apart from the loop, so that a failed refresh does not send a processed result again.
    try {
        co_await RefreshOwnRankingAsync();
    } catch (const std::exception& error) {
        Log::Warning("[RANKING] Result was processed, but ranking refresh failed: {}", error.what());
    }
}

Task<> RankedReports::SubmitFallbackResultAsync(std::string matchId, bool playerWon) {
    static constexpr RetryRule Rule{2, ErrorPauseSeconds, "Fallback result could not be submitted"};
    const std::function<Task<bool>()> attempt = [this, matchId, playerWon] {
        return TrySubmitFallbackResultAsync(matchId, playerWon);
    };
    co_await RetryAsync(&Rule, attempt);
}

Task<bool> RankedReports::TrySubmitFallbackResultAsync(std::string matchId, bool playerWon) {
    const auto answer = co_await backend_.SubmitFallbackResultAsync(matchId, playerWon);
    Log::Info("[RANKING] Fallback match {}: {}", matchId, StatusForLog(answer.Status));
    // An unprocessed answer changes no ranking, so there is nothing to fetch, and it is not tried
    // again.
    if (answer.Processed)
        co_await RefreshOwnRankingAsync();
    co_return true;
}

Task<> RankedReports::RefreshOwnRankingAsync() {
    const auto row = co_await ranking_.GetMyRankingAsync();
    if (hooks_.ownRankingChanged)
        hooks_.ownRankingChanged(row);
}

} // namespace zentara::online
