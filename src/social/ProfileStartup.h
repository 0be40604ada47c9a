#pragma once

#include "core/Task.h"

#include <exception>
#include <functional>
#include <string>

namespace zentara::core {
class Scheduler;
}

namespace zentara::social {

class CommanderSetupPopup;
class OwnAccount;
class PresenceReport;

/// The steps of the start-up that other parts of the game bring. Any may stay empty.
struct StartupSteps {
    std::function<Task<>()> refreshKickstarterCredits;
    std::function<Task<>()> refreshAdminMenuAccess;
    /// Runs last, also when an earlier step has failed, and continues the login. Once more when a later try succeeds.
    std::function<void()> refreshAnnouncements;
    /// The first failure of a run, with what it said, a later try that fails for another reason, and the later
    /// success: for the player to be told.
    std::function<void(const std::exception&)> onFailed;
    std::function<void(const std::exception&)> onFailureChanged;
    std::function<void()> onRecovered;
};

/// What happens once per launch: signing in, and then everything that depends on the account. When a step fails,
/// the rest are skipped until a later try succeeds: as soon as anything else has signed in, or after RetrySeconds.
/// A player must not be online without the commander setup having asked for a name.
class ProfileStartup {
public:
    static constexpr double RetrySeconds = 30;

    ProfileStartup(OwnAccount& account, CommanderSetupPopup& setup, PresenceReport& presence,
                   core::Scheduler& scheduler)
        : account_(account), setup_(setup), presence_(presence), scheduler_(scheduler) {}

    /// Returns at once.
    void InitializePlayerProfile() { run_ = RunAsync(); }
    /// Whether it succeeded or not; true already while the announcements are fetched.
    bool IsComplete() const { return complete_; }
    bool HasSucceeded() const { return succeeded_; }

    /// A sign-in has just worked: a start-up that waits to try again tries at once.
    void OnSignedIn();

    StartupSteps steps;

private:
    Task<> RunAsync();
    Task<> RetryNextFrameAsync();
    /// False when a step has failed; the failure is logged.
    Task<bool> TryStepsAsync();
    void NoteFailure(const std::exception& error);

    OwnAccount& account_;
    CommanderSetupPopup& setup_;
    PresenceReport& presence_;
    core::Scheduler& scheduler_;
    bool complete_ = false;
    bool succeeded_ = false;
    bool waitingToRetry_ = false;
    bool hasFailed_ = false;
    std::string lastFailure_;
    core::TaskScope tasks_;
    Task<> run_; ///< Last, so that it ends first.
};

} // namespace zentara::social
