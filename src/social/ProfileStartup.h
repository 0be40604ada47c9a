#pragma once

#include "core/Task.h"

#include <functional>

namespace zentara::social {

class CommanderSetupPopup;
class OwnAccount;
class PresenceReport;

/// The steps of the start-up that other parts of the game bring. Any may stay empty.
struct StartupSteps {
    std::function<Task<>()> refreshKickstarterCredits;
    std::function<Task<>()> refreshAdminMenuAccess;
    /// Runs last, also when an earlier step has failed, and continues the login.
    std::function<void()> refreshAnnouncements;
};

/// What happens once per launch: signing in, and then everything that depends on the account.
class ProfileStartup {
public:
    ProfileStartup(OwnAccount& account, CommanderSetupPopup& setup, PresenceReport& presence)
        : account_(account), setup_(setup), presence_(presence) {}

    /// Returns at once.
    void InitializePlayerProfile() { tasks_.Spawn(RunAsync()); }
    /// Whether it succeeded or not; true already while the announcements are fetched.
    bool IsComplete() const { return complete_; }

    StartupSteps steps;

private:
    Task<> RunAsync();

    OwnAccount& account_;
    CommanderSetupPopup& setup_;
    PresenceReport& presence_;
    bool complete_ = false;
    core::TaskScope tasks_;
};

} // namespace zentara::social
