/*
 * Connects the rankings popup with the menu, the online manager, the profile and the army
 * designer. Changes to a ranking or a profile flow in as refreshes, and a challenge flows out to
 * the online manager.
 */
#include "game/GameParts.h"
#include "platform/Links.h"
#include "platform/Platform.h"

namespace zentara::game {

void GameParts::WireRankings() {
    router.Register(PopupId::Rankings, rankings);
    menu.Links().openRankingsPopup = [this] { rankings.OpenRankingsPopup(); };
    rankings.openDiscordInvite = [this] { environment.platform.GetLinks().Open(linkAddresses.DiscordInviteUrl); };

    rankings.startDirectChallenge = [this](const auto& row) { onlineManager.StartDirectChallenge(row); };
    onlineManager.hooks.rankings = &rankings;
    onlineManager.hooks.ownRankingChanged = [this](const auto& row) {
        // Stored before the refresh, so that a view that reads the player's own row finds the new
        // one.
        social.own.currentPlayerRanking = row;
        rankings.RefreshRankingView();
    };

    social.profile.hooks.rankingsChanged = [this] { rankings.RefreshRankingView(); };
    social.profile.hooks.founderVisibilityChanged = [this](const std::string& playerId, bool visible) {
        rankings.UpdateCachedFounderVisibility(playerId, visible);
    };
    social.armyDesigner.closeRankings = [this] { rankings.Close(); };
    social.armyDesigner.reopenRankings = [this] { rankings.Reopen(); };
}

} // namespace zentara::game
