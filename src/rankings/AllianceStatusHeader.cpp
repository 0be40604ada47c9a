/*
 * Draws the bar with the player's name, alliance, role and rank, along with the controls that
 * switch the right column, and handles presses on them. What it offers depends on the player's
 * standing: a leader gets four tabs, a member a button to the members, and anyone else a button
 * for invitations or search. It reads AllianceState but does not change it; presses go out through
 * links_. Whether the description is open is not kept here but passed to the drawing methods.
 */
#include "rankings/AllianceStatusHeader.h"

#include "core/Text.h"
#include "rankings/AllianceLayout.h"
#include "rankings/AllianceTexts.h"
#include "rankings/PanelParts.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::rankings {
namespace {

constexpr Bilingual SetupText{"DATEN", "SETUP"};
constexpr Bilingual DescriptionText{"BESCHREIBUNG", "DESCRIPTION"};
constexpr Bilingual MembersText{"MITGLIEDER", "MEMBERS"};

struct ColumnTab {
    Rect rect;
    AllianceColumn column;
    Bilingual label;
};

// Used for both drawing and presses, so the two cannot drift apart. The description tab is not in
// it because it opens through a link of its own and has no AllianceColumn.
constexpr ColumnTab LeaderTabs[] = {
    {AllianceLeaderSettingsTabRect, AllianceColumn::Form, SetupText},
    {AllianceLeaderMembersTabRect, AllianceColumn::Members, MembersText},
    {AllianceLeaderApplicationsTabRect, AllianceColumn::Applications, {"ANTRÄGE", "REQUESTS"}},
};

void DrawTab(ui::Gui& gui, Rect rect, Bilingual label, bool selected) {
    gui.Button(rect, label.Text(), OptionStyle(selected).WithSize(10));
}

std::string CurrentAlliancePlayerName(std::string_view playerName) {
    return core::IsBlank(playerName) ? T("Kommandant", "Commander") : core::Trim(playerName);
}

} // namespace

void AllianceStatusHeader::UpdateInput(const ui::Input& input) {
    // Leaders must be handled first, as their tabs overlap the find button: a press at x 1100
    // means the applications to a leader and the find button to others.
    if (state_.IsPlayerAllianceLeader())
        PressLeaderTabs(input);
    else if (input.Pressed(AllianceFindRect))
        PressFind();
    else if (!state_.PlayerAlliance() && input.Pressed(AllianceDescriptionTabRect))
        links_.openDescription();
}

void AllianceStatusHeader::PressLeaderTabs(const ui::Input& input) {
    if (input.Pressed(AllianceLeaderDescriptionTabRect))
        links_.openDescription();
    for (const ColumnTab& tab : LeaderTabs) {
        if (input.Pressed(tab.rect))
            links_.showColumn(tab.column);
    }
}

// One button with four meanings. A member goes to the members. Without an alliance, the first
// press shows waiting invitations, the next returns to the form, and with none waiting the search
// begins.
void AllianceStatusHeader::PressFind() {
    if (state_.PlayerAlliance())
        links_.showColumn(AllianceColumn::Members);
    else if (state_.Column() == AllianceColumn::Invitations)
        links_.showColumn(AllianceColumn::Form);
    else if (!state_.Lists().GetInvitations().empty())
        links_.showColumn(AllianceColumn::Invitations);
    else
        links_.beginSearch();
}

std::string AllianceStatusHeader::StatusLine() const {
    const auto& alliance = state_.PlayerAlliance();
    if (!alliance)
        return T("Noch keiner Allianz beigetreten.", "Not currently in an alliance.");
    // The rank is 0 if the alliance is not in the list, and is then left out.
    const int rank = state_.PlayerAllianceRank();
    return TaggedName(alliance->Tag, alliance->Name) + " · " + RoleText() +
           (rank > 0 ? T(" · Rang #{}", " · Rank #{}", rank) : "");
}

std::string AllianceStatusHeader::RoleText() const {
    // Asked before the roster role, since leadership is read from the alliance itself.
    if (state_.IsPlayerAllianceLeader())
        return T("Allianzleitung", "Alliance leader");
    const bool officer = state_.CurrentPlayerAllianceRole() == protocol::AllianceMemberRole::Officer;
    return officer ? T("Commander", "Officer") : T("Mitglied", "Member");
}

std::string AllianceStatusHeader::FindLabel() const {
    const std::size_t invitations = state_.Lists().GetInvitations().size();
    // The count appears only while a press would lead to the invitations. Once they are on show,
    // the label changes, as PressFind then goes back to the form.
    if (invitations > 0 && state_.Column() != AllianceColumn::Invitations)
        return T("EINLADUNGEN ({})", "INVITATIONS ({})", invitations);
    return T("ALLIANZ FINDEN", "FIND ALLIANCE");
}

void AllianceStatusHeader::DrawAlliancePlayerStatus(ui::Gui& gui, std::string_view playerName, bool describing) const {
    DrawStatusFrame(gui, {65, 122, 1119, 62});
    gui.Label({84, 133, 128, 36}, T("DEIN STATUS", "YOUR STATUS"), ui::RankingHeaderStyle);
    gui.Label({220, 128, 270, 32}, CurrentAlliancePlayerName(playerName),
              ui::PopupTitleStyle.Aligned(ui::Align::MiddleLeft).Wrapped(false));
    gui.Label({220, 156, 480, 23}, StatusLine(), ui::RankingMutedStyle);
    // Returns before the guard below, so this button stays enabled during loads and operations.
    if (!state_.PlayerAlliance())
        return gui.Button(AllianceFindRect, FindLabel(), OptionStyle(true));

    // Holds until the end of the function and so covers the leader's tabs as well as the member's
    // button.
    const auto enabled = gui.EnabledIf(!state_.IsLoading() && !state_.IsBusy());
    if (state_.IsPlayerAllianceLeader())
        DrawLeaderTabs(gui, describing);
    else
        gui.Button(AllianceFindRect, MembersText.Text(), OptionStyle(false));
}

void AllianceStatusHeader::DrawLeaderTabs(ui::Gui& gui, bool describing) const {
    // An open description takes the highlight from the column tabs, though the state's column
    // remains set, so a single tab at most looks selected.
    for (const ColumnTab& tab : LeaderTabs)
        DrawTab(gui, tab.rect, tab.label, !describing && state_.Column() == tab.column);
    DrawTab(gui, AllianceLeaderDescriptionTabRect, DescriptionText, describing);
}

// For a leader nothing is drawn here, because their tabs are already in the status bar.
void AllianceStatusHeader::DrawColumnHead(ui::Gui& gui, bool describing) const {
    if (!state_.PlayerAlliance()) {
        DrawTab(gui, AllianceSettingsTabRect, SetupText, !describing);
        DrawTab(gui, AllianceDescriptionTabRect, DescriptionText, describing);
    } else if (!state_.IsPlayerAllianceLeader()) {
        gui.Label({939, 208, 235, 34}, MembersText.Text(), ui::PopupTitleStyle.WithSize(20).Wrapped(false));
    }
}

} // namespace zentara::rankings
