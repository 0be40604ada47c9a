/*
 * Runs the account's sign-in, linking and deletion through the services and, after a sign-in,
 * brings the army colours and the shared OwnPlayer in line with the loaded profile, each step
 * waiting for the one before.
 */
#include "social/OwnAccount.h"

#include "assets/ArmyColors.h"
#include "core/Log.h"
#include "protocol/PlayerRules.h"
#include "services/Services.h"
#include "social/IdList.h"
#include "social/OwnPlayer.h"
#include "ui/Navigation.h"

namespace zentara::social {

Task<> OwnAccount::InitializeAsync() {
    co_await services_.profile.InitializeAsync();
    colors_.LoadLocalArmyColorScheme(services_.profile.Profile().ArmyColorsJson);
    Adopt(services_.profile.Profile());
}

Task<> OwnAccount::SignInExistingAsync() {
    co_await services_.nimbo.SignInWithNimboPlayerAccountAsync();
    // The previous player's state must go before InitializeAsync loads the new one. With the
    // ranking entry reset, Adopt has no badge to update.
    services_.ForgetPlayer();
    player_ = {};
    co_await InitializeAsync();
    player_.rankingPlayerName = services_.profile.DisplayName();
}

Task<> OwnAccount::LinkAsync() {
    // Copied before the wait, since linking must leave the player id as it was.
    const std::string playerId = services_.profile.PlayerId();
    co_await services_.nimbo.LinkCurrentPlayerWithNimboAsync();
    if (services_.profile.PlayerId() != playerId)
        throw std::runtime_error("Player ID changed while linking the account.");
}

bool OwnAccount::IsLinked() const {
    return services_.nimbo.IsNimboPlayerAccountLinked();
}

Task<> OwnAccount::DeleteAsync() {
    const protocol::AccountDeletionResultData deleted = co_await services_.profile.DeleteOwnAccountAsync();
    Log::Info("[PROFILE] Account deletion verified: chatCopies={}, matches={}, monthlyRankings={}, "
              "yearlyRankings={}, bugReports={}",
              deleted.ChatMessageCopiesDeleted, deleted.MatchRecordsDeleted, deleted.MonthlyRankingEntriesDeleted,
              deleted.YearlyRankingEntriesDeleted, deleted.BugReportsDeleted);
    // Not reached when the deletion throws, so the game keeps running then.
    navigation_.RequestQuit();
}

void OwnAccount::Adopt(const protocol::PlayerProfileData& profile) {
    // Passes false as well as true, so a profile without the reward is reported too.
    colors_.SetArmyColorsReward(Holds(profile.UnlockedRewardIds, protocol::PlayerProfileRules::ArmyColorsRewardId));
    if (player_.currentPlayerRanking)
        player_.currentPlayerRanking->ShowFounderBadge = profile.ShowFounderBadge;
}

} // namespace zentara::social
