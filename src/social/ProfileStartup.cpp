#include "social/ProfileStartup.h"

#include "core/Log.h"
#include "social/CommanderSetupPopup.h"
#include "social/OwnAccount.h"
#include "social/PresenceReport.h"

namespace zentara::social {

Task<> ProfileStartup::RunAsync() {
    try {
        co_await account_.InitializeAsync();
        setup_.OpenIfNeeded();
        if (steps.refreshKickstarterCredits)
            co_await steps.refreshKickstarterCredits();
        if (steps.refreshAdminMenuAccess)
            co_await steps.refreshAdminMenuAccess();
        tasks_.Spawn(presence_.ReportPlayerOnlineAfterRankingReady());
    } catch (const std::exception& error) {
        Log::Warning("[PROFILE] Initialization failed: {}", error.what());
    }
    complete_ = true;
    if (steps.refreshAnnouncements)
        steps.refreshAnnouncements();
}

} // namespace zentara::social
