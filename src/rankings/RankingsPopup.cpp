/*
 * Runs the rankings window with its two tabs, player rankings and alliances. The pointer tab_
 * names the tab on show, which supplies the title, is drawn and gets whatever input the popup does
 * not use itself. Both tabs work on the same period and alliance state held in Content, so a
 * change in one is seen by the other. Clicks on rows come back through the links made in the
 * constructor, and tab changes go through ShowTab so that the old tab hears of it.
 */
#include "rankings/RankingsPopup.h"

#include "assets/Pictures.h"
#include "rankings/AlliancesTab.h"
#include "rankings/PeriodSelector.h"
#include "rankings/PlayersTab.h"
#include "rankings/RankingView.h"
#include "rankings/RankingsLayout.h"
#include "services/IPlayerProfileService.h"
#include "social/PlayerProfilePopup.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::rankings {

using services::PlayerRankingEntry;

struct RankingsPopup::Content {
    // The last callback asks for the player id at the moment of the click, so it follows a change
    // of the signed-in player. It refers to the profile service itself, not to the Needs passed
    // in.
    Content(const Needs& needs, const RowLinks& links)
        : period(needs.clock), view(needs.rankings, needs.profile, needs.own, period),
          alliances(needs.alliances, needs.profile, needs.clock),
          playersTab(view, period, alliances, needs.own, needs.pictures, links,
                     [open = links.openProfile, &profile = needs.profile] { open(profile.PlayerId()); }),
          alliancesTab(alliances, needs.alliances, period, needs.own, needs.pictures, links.openProfile) {}

    // The order of these members matters, since C++ initialises them in the order of declaration:
    // the view takes the period, and the tabs take the view, the alliances and the period.
    PeriodSelector period;
    RankingView view;
    AllianceState alliances;
    PlayersTab playersTab;
    AlliancesTab alliancesTab;
};

// The links capture this and read startDirectChallenge only when used, so it can be set after
// construction but must be set before a challenge is made.
RankingsPopup::RankingsPopup(const Needs& needs) : needs_(needs) {
    const RowLinks links{
        .openProfile = [this](const std::string& playerId) { needs_.profilePopup.Open(playerId); },
        .openAlliance = [this](const PlayerRankingEntry& entry) { OpenRankingAllianceProfile(entry); },
        .challenge = [this](const PlayerRankingEntry& entry) { startDirectChallenge(entry); },
    };
    content_ = std::make_unique<Content>(needs, links);
    // ShowTab and Close call Leave on tab_ without a null check, so it points to a tab from here
    // on.
    tab_ = &content_->playersTab;
}

// Defaulted here, where Content is a complete type, because unique_ptr needs that to delete it.
RankingsPopup::~RankingsPopup() = default;

void RankingsPopup::OpenRankingsPopup() {
    ForgetPreviousPlayer();
    ShowTab(content_->playersTab);
    content_->playersTab.ScrollToTop();
    content_->view.Open();
}

void RankingsPopup::Reopen() {
    ShowTab(content_->playersTab);
    content_->view.Reopen();
}

// Leaves tab_ as it is. The next opening calls Leave on the same tab again through ShowTab, so
// Leave has to bear repeated calls.
void RankingsPopup::Close() {
    tab_->Leave();
    content_->view.Close();
}

void RankingsPopup::RefreshRankingView() {
    ForgetPreviousPlayer();
    content_->view.RefreshRankingView();
    if (IsOpen() && ShowsAlliances())
        content_->alliances.RefreshAllianceView();
}

void RankingsPopup::UpdateCachedFounderVisibility(std::string_view playerId, bool visible) {
    content_->view.UpdateCachedFounderVisibility(playerId, visible);
}

bool RankingsPopup::IsOpen() const {
    return content_->view.IsOpen();
}

void RankingsPopup::CloseForChallenge() {
    needs_.profilePopup.Close();
    Close();
}

void RankingsPopup::ShowChallengeRefusal(const std::string& message) {
    content_->view.SetNotice(message);
}

// The topmost window takes the input alone. Otherwise one press has one effect, and a press on the
// Discord spot goes on to the tab while FollowsDiscordLink says no.
void RankingsPopup::UpdateInput(ui::Input& input) {
    if (ui::Popup* window = TopWindow()) {
        window->UpdateInput(input);
    } else if (input.Pressed(RankingsCloseRect)) {
        Close();
    } else if (input.Pressed(RankingsTabRect)) {
        ShowTab(content_->playersTab);
        content_->view.RefreshRankingView();
    } else if (input.Pressed(AlliancesTabRect)) {
        ShowTab(content_->alliancesTab);
        content_->alliancesTab.Enter();
    } else if (input.Pressed(RankingsDiscordRect) && FollowsDiscordLink()) {
        openDiscordInvite();
    } else {
        tab_->UpdateInput(input);
    }
}

void RankingsPopup::OnTextInput(char32_t character) {
    if (ui::Popup* window = TopWindow())
        window->OnTextInput(character);
    else
        tab_->OnTextInput(character);
}

void RankingsPopup::OnEscape() {
    if (needs_.profilePopup.IsOpen())
        needs_.profilePopup.OnEscape();
    else
        Close();
}

// The profile comes before a dialog of the tab, just as Draw paints it last.
ui::Popup* RankingsPopup::TopWindow() const {
    return needs_.profilePopup.IsOpen() ? &needs_.profilePopup : tab_->OpenDialog();
}

bool RankingsPopup::ShowsAlliances() const {
    return tab_ == &content_->alliancesTab;
}

bool RankingsPopup::FollowsDiscordLink() const {
    return needs_.pictures.Get(assets::Picture::DiscordLink) && (!ShowsAlliances() || content_->period.IsCurrent());
}

// Does not enter the new tab. Callers follow up with Enter or EnterWithDetailsOf where the
// alliances need it.
void RankingsPopup::ShowTab(RankingsTab& tab) {
    tab_->Leave();
    tab_ = &tab;
}

// The tab changes inside the callback, so the player rankings stay on show until an alliance is
// delivered.
void RankingsPopup::OpenRankingAllianceProfile(const PlayerRankingEntry& entry) {
    const auto notify = [this](std::string notice) { content_->view.SetNotice(std::move(notice)); };
    content_->alliances.FindAllianceOf(entry, notify, [this](const protocol::AllianceData& alliance) {
        ShowTab(content_->alliancesTab);
        content_->alliancesTab.EnterWithDetailsOf(alliance);
    });
}

// Stores the current id and compares it with the one before, so calling this again for the same
// player drops nothing.
void RankingsPopup::ForgetPreviousPlayer() {
    const std::string previous = std::exchange(playerId_, needs_.profile.PlayerId());
    if (previous == playerId_)
        return;
    content_->view.ForgetRequests();
    content_->alliances.ForgetPlayer();
    content_->alliancesTab.CloseDialogs();
}

void RankingsPopup::Draw(ui::Gui& gui) {
    const auto active = gui.Enabled();
    // Asked once, so that disabling the controls below and drawing the dialog agree within one
    // frame.
    ui::Popup* dialog = tab_->OpenDialog();
    gui.DrawVeil(0.84f);
    gui.DrawSignalWindowFrame(RankingsPanelRect);
    DrawHeading(gui);
    {
        const auto uncovered = gui.EnabledIf(dialog == nullptr);
        DrawRankingsAllianceTabs(gui);
        gui.Button(RankingsCloseRect, "×");
        tab_->Draw(gui);
        DrawDiscordLink(gui);
    }
    if (dialog)
        dialog->Draw(gui);
    needs_.profilePopup.Draw(gui);
}

void RankingsPopup::DrawHeading(ui::Gui& gui) const {
    gui.Label({72, 60, 420, 45}, tab_->Title(), ui::RankingTitleStyle);
    gui.Label({72, 96, 420, 24}, tab_->Subtitle(), ui::RankingHeaderStyle);
    content_->period.DrawTabs(gui);
}

void RankingsPopup::DrawRankingsAllianceTabs(ui::Gui& gui) const {
    gui.Button(RankingsTabRect, content_->playersTab.Title(), OptionStyle(!ShowsAlliances()));
    gui.Button(AlliancesTabRect, content_->alliancesTab.Title(), OptionStyle(ShowsAlliances()));
}

void RankingsPopup::DrawDiscordLink(ui::Gui& gui) const {
    if (const platform::Texture link = needs_.pictures.Get(assets::Picture::DiscordLink)) {
        gui.DrawTextureFitted(RankingsDiscordRect, link);
        gui.Hotspot(RankingsDiscordRect);
    }
}

} // namespace zentara::rankings
