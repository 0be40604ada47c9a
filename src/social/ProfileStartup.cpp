#include "social/ProfileStartup.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "social/CommanderSetupPopup.h"
#include "social/OwnAccount.h"
#include "social/PresenceReport.h"

namespace zentara::social {

void ProfileStartup::OnSignedIn() {
    // Replacing the waiting run ends it where it waits.
    if (waitingToRetry_)
        run_ = RetryNextFrameAsync();
}

Task<> ProfileStartup::RetryNextFrameAsync() {
    // The sign-in may tell of itself before it is there for others to share: a try at once would sign in again.
    waitingToRetry_ = false;
    co_await scheduler_.NextFrame();
    co_await RunAsync();
}

Task<> ProfileStartup::RunAsync() {
    waitingToRetry_ = false;
    for (;;) {
        const bool succeeded = co_await TryStepsAsync();
        if (succeeded)
            break;
        if (!complete_) {
            complete_ = true;
            if (steps.refreshAnnouncements)
                steps.refreshAnnouncements();
        }
        waitingToRetry_ = true;
        co_await scheduler_.Delay(RetrySeconds);
        waitingToRetry_ = false;
    }
    const bool recovered = hasFailed_;
    complete_ = true;
    succeeded_ = true;
    if (recovered) {
        Log::Info("[PROFILE] Initialization succeeded after all.");
        if (steps.onRecovered)
            steps.onRecovered();
    }
    if (steps.refreshAnnouncements)
        steps.refreshAnnouncements();
}

Task<bool> ProfileStartup::TryStepsAsync() {
    try {
        co_await account_.InitializeAsync();
        if (!setup_.IsOpen())
            setup_.OpenIfNeeded();
        if (steps.refreshKickstarterCredits)
            co_await steps.refreshKickstarterCredits();
        if (steps.refreshAdminMenuAccess)
            co_await steps.refreshAdminMenuAccess();
        tasks_.Spawn(presence_.ReportPlayerOnlineAfterRankingReady());
        co_return true;
    } catch (const std::exception& error) {
        NoteFailure(error);
    }
    co_return false;
}

void ProfileStartup::NoteFailure(const std::exception& error) {
    // A server that stays away would otherwise fill the log at every try.
    const bool isNew = error.what() != lastFailure_;
    if (isNew)
        Log::Warning("[PROFILE] Initialization failed: {}", error.what());
    lastFailure_ = error.what();
    if (!hasFailed_ && steps.onFailed)
        steps.onFailed(error);
    else if (hasFailed_ && isNew && steps.onFailureChanged)
        steps.onFailureChanged(error);
    hasFailed_ = true;
}

} // namespace zentara::social
