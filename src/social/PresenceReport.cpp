/*
 * Reports the player as online, first making sure that the own ranking row is loaded. The public
 * coroutine repeats TryReportAsync until an attempt is settled or the attempts run out, with a
 * pause between them. Failures are logged and turned into another attempt, so they don't reach the
 * caller as exceptions.
 */
#include "social/PresenceReport.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "services/IRankingService.h"
#include "services/ZentaraMessagingService.h"
#include "social/OwnPlayer.h"

namespace zentara::social {
namespace {

constexpr int MaxAttempts = 5;
constexpr double SecondsBetweenAttempts = 5;

/// Logs the answer; false when it is not the last word.
bool IsSettled(const protocol::OnlineAnnouncementResultData& result, int attempt) {
    using namespace protocol::OnlineAnnouncementStatuses;
    const std::string status = result.Status.empty() ? "Unknown" : result.Status;
    if (result.Published) {
        Log::Info("[MESSAGING] Online announcement published.");
        return true;
    }
    // A time for the next announcement or one of these two statuses is a final answer, so asking
    // again is pointless. Other unpublished answers, an empty status among them, lead to a retry.
    if (result.NextAllowedAtUtc || status == Disabled || status == NotAvailable) {
        Log::Info("[MESSAGING] Online announcement skipped: {}.", status);
        return true;
    }
    Log::Warning("[MESSAGING] Online announcement not published: {} (attempt {}/{}).", status, attempt, MaxAttempts);
    return false;
}

} // namespace

Task<> PresenceReport::ReportPlayerOnlineAfterRankingReady() {
    for (int attempt = 1;; ++attempt) {
        const bool settled = co_await TryReportAsync(attempt);
        // The check comes before the delay, so five failed attempts wait four times, 20 seconds in
        // all, and the last returns without a pause.
        if (settled || attempt == MaxAttempts)
            co_return;
        co_await scheduler_.Delay(SecondsBetweenAttempts);
    }
}

Task<bool> PresenceReport::TryReportAsync(int attempt) {
    try {
        // The row is stored in the shared player_, so a retry after a failed report skips the
        // ranking request.
        if (!player_.currentPlayerRanking) {
            auto row = co_await ranking_.GetMyRankingAsync();
            if (!row) {
                Log::Warning("[MESSAGING] Ranking not ready (attempt {}/{}).", attempt, MaxAttempts);
                co_return false;
            }
            player_.currentPlayerRanking = std::move(row);
        }
        const auto result = co_await messaging_.ReportPlayerOnlineAsync();
        co_return IsSettled(result, attempt);
    } catch (const std::exception& error) {
        Log::Warning("[MESSAGING] Online announcement attempt {}/{} failed: {}", attempt, MaxAttempts, error.what());
        co_return false;
    }
}

} // namespace zentara::social
