/*
 * Looks a player up in two chained requests, first the player for the typed query, then that
 * player's account status, and opens the profile once both have arrived. Both go through the same
 * request slot, whose busy state holds back a new search and whose status is drawn below the
 * field. The callbacks first check that this screen is still showing, since an answer can come
 * after the administrator has left.
 */
#include "liveops/RewardAdministration.h"

#include "core/Text.h"
#include "liveops/AdminLook.h"
#include "social/PlayerProfilePopup.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::liveops {
namespace {

constexpr Rect RewardAdministrationSearchRect{260, 286, 600, 48};
constexpr Rect RewardAdministrationSearchButtonRect{880, 286, 160, 48};
constexpr Rect RewardAdministrationBackRect{500, 610, 280, 48};

} // namespace

RewardAdministration::RewardAdministration(ui::Navigation& navigation, services::IPlayerProfileService& profiles,
                                           social::PlayerProfilePopup& profile, ui::Popup& rewardsPopup)
    : ProfileHost(navigation, profile, RewardAdministrationSearchRect), profiles_(profiles),
      rewardsPopup_(rewardsPopup) {}

// Escape peels off one layer per press: the rewards popup handles it first, then the base closes
// the profile, and only with neither open does it leave the screen.
void RewardAdministration::OnEscape() {
    if (rewardsPopup_.IsOpen())
        rewardsPopup_.OnEscape();
    else
        ProfileHost::OnEscape();
}

void RewardAdministration::UpdateTool(const ui::Input& input) {
    if ((input.EnterPressed() || input.Pressed(RewardAdministrationSearchButtonRect)) && !request_.IsBusy())
        FindRewardAdministrationPlayer();
    else if (input.Pressed(RewardAdministrationBackRect))
        Leave();
}

/// A failure that comes after the screen was left is only logged.
ui::RequestOptions RewardAdministration::SearchOptions() {
    return {.working = core::TextPair("Spieler wird gesucht …", "Searching for player …"),
            .failure = core::TextPair("Spielersuche fehlgeschlagen.", "Player search failed."),
            .logPrefix = "[PROFILE] Admin player search failed: ",
            .onFailure = [this](const std::exception&) {
                // The request slot outlives the visit to this screen; without the reset the old
                // failure text would still stand there on the next visit.
                if (!IsShown())
                    request_.SetStatus({});
            }};
}

void RewardAdministration::FindRewardAdministrationPlayer() {
    // Trimmed first, so a query of nothing but spaces counts as empty and sends no request.
    const std::string query = core::Trim(search_.Text());
    if (query.empty())
        return request_.SetStatus(
            core::TextPair("Bitte Spielernamen oder Nimbo-UUID eingeben.", "Enter a player name or Nimbo UUID."));

    request_.Run(profiles_.FindAdminPlayerAsync(query), SearchOptions(),
                 [this](const std::optional<protocol::PlayerProfileData>& player) {
                     if (!IsShown())
                         return;
                     if (player)
                         OpenProfile(*player);
                     else
                         request_.SetStatus(core::TextPair("Spieler nicht gefunden.", "Player not found."));
                 });
}

void RewardAdministration::OpenProfile(const protocol::PlayerProfileData& player) {
    // Runs from the first request's callback and reuses its slot. The player is captured by value,
    // because the reference belongs to the first result, which need not live until the status
    // arrives.
    request_.Run(profiles_.GetAdminAccountStatusAsync(player.PlayerId), SearchOptions(),
                 [this, player](social::AccountStatus status) {
                     if (!IsShown())
                         return;
                     // The search field gives up the focus before the popup covers it.
                     search_.Blur();
                     profile_.Open(player, std::move(status));
                 });
}

void RewardAdministration::DrawTool(ui::Gui& gui) {
    DrawBrandedWindow(gui, T("BELOHNUNGEN", "REWARDS"));
    gui.Label({240, 185, 800, 92},
              T("Spieler anhand des exakten Spielernamens oder der Nimbo-UUID suchen.\n"
                "Im Spielerprofil anschließend den versteckten Reiter „Rewards“ öffnen.",
                "Search by exact player name or Nimbo UUID.\nThen open the hidden Rewards tab in the player profile."),
              ui::SubtitleStyle);
    DrawSearch(gui, RewardAdministrationSearchButtonRect, request_.IsBusy());
    DrawStatus(gui, {260, 355, 780, 55}, request_, ui::RankingMutedStyle);
    gui.Button(RewardAdministrationBackRect, BackCaption.Text());
}

} // namespace zentara::liveops
