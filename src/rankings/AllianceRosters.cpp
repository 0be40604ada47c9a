/*
 * Shows the invitations, members or applications in the right column and turns presses on them
 * into calls on AllianceState. The state's column decides which list is meant, for drawing and for
 * input alike, and all three share one scroll area. Invitations and applications are brought into
 * one Request form, so they share their drawing and press code. Nothing is changed here directly:
 * an answer alters the state's lists, and the next Draw reads them afresh.
 */
#include "rankings/AllianceRosters.h"

#include "rankings/AllianceLayout.h"
#include "rankings/AllianceTexts.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::rankings {
namespace {

constexpr Rect HeadingRect{940, 282, 220, 20};
constexpr ui::Style NameStyle = ui::RankingRowStyle.WithSize(11);

constexpr float MemberHeight = 46;
constexpr Rect MemberProfileRect{0, 0, 137, MemberHeight};
// The buttons start at 140, just right of the profile area that ends at 137, so no press belongs
// to both.
constexpr MemberButtons RowButtons{{140, 7, 21, 28}, {164, 7, 21, 28}, {188, 7, 21, 28}};

constexpr float RequestHeight = 42;
constexpr Rect AcceptRect{144, 5, 31, 30};
constexpr Rect DeclineRect{179, 5, 31, 30};

} // namespace

AllianceRosters::AllianceRosters(AllianceState& state, OpenProfile openProfile)
    : state_(state), openProfile_(std::move(openProfile)), list_(AllianceApplicationListRect) {}

// The id is an alliance's for an invitation and a player's for an application. The order of the
// source list is kept, so a row index found by PressRequests means the same entry that
// DrawRequests put there.
std::vector<AllianceRosters::Request> AllianceRosters::Requests() const {
    std::vector<Request> requests;
    if (ShowsInvitations()) {
        for (const protocol::AllianceInvitationData& invitation : state_.Lists().GetInvitations())
            requests.push_back({invitation.AllianceId, invitation.AllianceName, invitation.Power});
    } else {
        for (const protocol::AllianceApplicationData& applicant : state_.Lists().GetApplications())
            requests.push_back(
                {applicant.PlayerId, MemberName(applicant.PlayerName, applicant.IsBot), applicant.Power});
    }
    return requests;
}

void AllianceRosters::UpdateInput(const ui::Input& input) {
    list_.SetOptions({.dragsContent = ShowsMembers()});
    list_.Update(input);
    // Checked after the list's update, so scrolling goes on during an operation while presses are
    // dropped. The state does not refuse a second operation itself.
    if (!input.PointerPress() || state_.IsBusy())
        return;
    if (!ShowsMembers())
        PressRequests(input);
    else if (input.Pressed(Placed(AllianceMemberExitRect)))
        PressExit();
    else
        PressMembers(input);
}

void AllianceRosters::PressMembers(const ui::Input& input) {
    const std::vector<protocol::AllianceMemberData>& members = state_.Lists().GetMembers();
    // The row height must be the one given to DrawRows, or a press would be assigned to the wrong
    // member.
    const auto press = PressedRow(input, list_, members.size(), MemberHeight);
    if (!press)
        return;
    const protocol::AllianceMemberData& member = members[press->index];
    // The left part of the row, up to 137, opens the profile. Presses elsewhere go to the row's
    // buttons, together with the player's own role.
    if (press->IsInColumnOf(MemberProfileRect))
        openProfile_(member.PlayerId);
    else
        RowButtons.Press(*press, member, state_.CurrentPlayerAllianceRole(), state_);
}

void AllianceRosters::PressExit() {
    // A load may replace the player's alliance and its leader, and with them the choice between
    // disbanding and leaving.
    if (state_.IsLoading())
        return;
    if (state_.IsPlayerAllianceLeader())
        state_.DisbandAlliance();
    else
        state_.LeaveAlliance();
}

void AllianceRosters::PressRequests(const ui::Input& input) {
    const std::vector<Request> requests = Requests();
    const auto press = PressedRow(input, list_, requests.size(), RequestHeight);
    if (!press)
        return;
    const bool accept = press->IsInColumnOf(AcceptRect);
    // A press on the name or between the buttons must not count as a refusal.
    if (!accept && !press->IsInColumnOf(DeclineRect))
        return;
    // Requests() has read the same column just before, so the id is of the kind that the chosen
    // call expects.
    if (ShowsInvitations())
        state_.ResolveAllianceInvitation(requests[press->index].id, accept);
    else
        state_.ResolveAllianceApplication(requests[press->index].id, accept);
}

void AllianceRosters::Draw(ui::Gui& gui) {
    // Set on every draw because the place depends on whether the player leads an alliance, which
    // an answer can change. UpdateInput works with the viewport set here last.
    list_.SetViewport(Placed(AllianceApplicationListRect));
    // A column that is neither Members nor Invitations is drawn as applications, Form included, so
    // this should be called only while a list is on show.
    if (ShowsMembers())
        DrawAllianceMembers(gui);
    else if (ShowsInvitations())
        DrawRequests(gui, T("OFFENE EINLADUNGEN", "OPEN INVITATIONS"),
                     T("Keine offenen Einladungen.", "No open invitations."));
    else
        DrawRequests(gui, T("OFFENE BEWERBUNGEN", "OPEN APPLICATIONS"),
                     T("Keine offenen Bewerbungen.", "No open applications."));
    gui.Label(Placed({940, 560, 230, 26}), state_.Error(), ColumnStatusStyle.WithColor(ui::MenuRed));
}

void AllianceRosters::DrawAllianceMembers(ui::Gui& gui) {
    gui.Label(Placed(HeadingRect), T("ALLIANZMITGLIEDER", "ALLIANCE MEMBERS"), ui::RankingHeaderStyle);
    const std::vector<protocol::AllianceMemberData>& members = state_.Lists().GetMembers();
    list_.DrawRows(gui, static_cast<int>(members.size()), MemberHeight, [&](int row, float top) {
        const auto shift = gui.Translated({0, top});
        DrawMember(gui, members[row]);
    });
    // The same test as in PressExit, so the label names what the press will do.
    const std::string exit = state_.IsPlayerAllianceLeader() ? T("ALLIANZ AUFLÖSEN", "DISBAND ALLIANCE")
                                                             : T("ALLIANZ VERLASSEN", "LEAVE ALLIANCE");
    gui.Button(Placed(AllianceMemberExitRect), exit, OptionStyle(false), !state_.IsBusy());
}

void AllianceRosters::DrawMember(ui::Gui& gui, const protocol::AllianceMemberData& member) const {
    DrawLink(gui, {4, 2, 133, 20}, MemberName(member.PlayerName, member.IsBot), NameStyle);
    gui.Label({4, 21, 136, 18}, AllianceMemberRoleName(member.Role) + " · " + FormatAlliancePower(member.Power),
              ui::RankingMutedStyle.WithSize(9));
    DrawRowSeparator(gui, {2, 44, 208, 1});

    // The guard stays until the end of the function and so covers the buttons drawn next.
    const auto enabled = gui.EnabledIf(!state_.IsBusy());
    RowButtons.Draw(gui, member, state_.CurrentPlayerAllianceRole());
}

void AllianceRosters::DrawRequests(ui::Gui& gui, std::string_view heading, std::string_view emptyText) {
    gui.Label(Placed(HeadingRect), heading, ui::RankingHeaderStyle);
    const std::vector<Request> requests = Requests();
    // The text starts at 310, where the first row would be.
    if (requests.empty())
        return gui.Label(Placed({940, 310, 220, 40}), emptyText, ui::RankingMutedStyle);
    list_.DrawRows(gui, static_cast<int>(requests.size()), RequestHeight, [&](int row, float top) {
        const auto shift = gui.Translated({0, top});
        gui.Label({4, 2, 138, 20}, requests[row].name, NameStyle);
        gui.Label({4, 20, 138, 18}, FormatAlliancePower(requests[row].power), ui::RankingMutedStyle.WithSize(10));
        gui.Button(AcceptRect, "✓", OptionStyle(true), !state_.IsBusy());
        gui.Button(DeclineRect, "×", OptionStyle(false), !state_.IsBusy());
        DrawRowSeparator(gui, {2, 40, 208, 1});
    });
}

} // namespace zentara::rankings
