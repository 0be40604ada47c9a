/*
 * Shows one alliance with its summary, profile and member list, and passes presses on to the state
 * or to the profile callback. OpenAllianceDetails first shows the data it was given, then a load
 * replaces both alliance and members through Show; RefreshOpenAllianceDetails uses the same way in
 * for the player's own alliance. The member list is drawn and pressable only while the load has no
 * status text. Code that reads the alliance relies on UpdateInput, Draw or the refresh having
 * checked that there is one.
 */
#include "rankings/AllianceDetailsPopup.h"

#include "core/Text.h"
#include "rankings/AllianceLayout.h"
#include "rankings/AllianceTexts.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::rankings {

using Role = protocol::AllianceMemberRole;

namespace {

constexpr float RowHeight = 36;
// Row rectangles count from the row's own top-left corner. The same rectangle serves as the
// hotspot in DrawMember and as the press target in PressMembers.
constexpr Rect RowProfileRect{55, 0, 345, RowHeight};
// In the order change role, hand over, kick. The buttons are 28 wide with gaps of 4, so they span
// 680 to 772, and 4 above and below fills the row height of 36.
constexpr MemberButtons RowButtons{{680, 4, 28, 28}, {712, 4, 28, 28}, {744, 4, 28, 28}};
constexpr ui::Style CentredNoteStyle = ui::RankingMutedStyle.Aligned(ui::Align::MiddleCenter);

// Line breaks are flattened before wrapping, so a text full of them does not use up the small box.
// The clip lasts until the function returns and cuts off what still does not fit.
void DrawParagraph(ui::Gui& gui, Rect rect, std::string_view text, const ui::Style& style) {
    const auto clip = gui.Clipped(rect);
    gui.Label(rect, OnOneLine(text), style.Wrapped().Aligned(ui::Align::UpperLeft));
}

} // namespace

AllianceDetailsPopup::AllianceDetailsPopup(AllianceState& state, services::AllianceDataSource& source,
                                           const assets::Pictures& pictures, OpenProfile openProfile)
    : state_(state), source_(source), pictures_(pictures), openProfile_(std::move(openProfile)),
      list_(AllianceDetailsMemberListRect) {}

// Old members are cleared and the list goes back to the top before loading, so rows of the
// previously shown alliance never appear under the new one. Clearing hasOperated_ likewise keeps
// an earlier operation's error off the newly opened popup.
void AllianceDetailsPopup::OpenAllianceDetails(const protocol::AllianceData& alliance) {
    open_ = true;
    hasOperated_ = false;
    alliance_ = alliance;
    members_.clear();
    list_.ScrollTo(0);
    // The callback captures this popup, so the popup must stay in place while a request can still
    // answer.
    load_.Run(
        source_.LoadDetailsAsync(alliance.AllianceId),
        {.working = core::TextPair("Mitglieder werden geladen …", "Loading members …"),
         .failure = core::TextPair("Allianzdetails konnten nicht geladen werden.", "Could not load alliance details."),
         .logPrefix = "[ALLIANCE] Detail load failed: "},
        [this](protocol::AllianceDetailsResponse details) { Show(std::move(details)); });
}

void AllianceDetailsPopup::Close() {
    open_ = false;
    // The request slot is reset along with closing, since its callback would otherwise belong to a
    // popup that is no longer open.
    load_.Reset();
}

// Does nothing while the popup is closed or shows someone else's alliance, as the state and the
// source's member list describe only the player's own.
void AllianceDetailsPopup::RefreshOpenAllianceDetails() {
    if (open_ && alliance_ && state_.IsOwn(*alliance_))
        Show({state_.PlayerAlliance(), source_.GetMembers()});
}

void AllianceDetailsPopup::Show(protocol::AllianceDetailsResponse details) {
    alliance_ = std::move(details.Alliance);
    members_ = std::move(details.Members);
}

// Dereferences alliance_, so callers must have checked it. An officer counts as a plain member
// here, so the kick button that MayKick grants officers does not show up in this popup.
Role AllianceDetailsPopup::ViewerRole() const {
    return state_.IsPlayerAllianceLeader() && state_.IsOwn(*alliance_) ? Role::Leader : Role::Member;
}

void AllianceDetailsPopup::UpdateInput(ui::Input& input) {
    // Closing is checked before alliance_, so the popup can also be left when there is no alliance
    // to show.
    if (input.Pressed(AllianceDetailsCloseRect))
        return Close();
    if (!alliance_)
        return;
    list_.Update(input);
    // AskToJoin runs only for a press on the action button while nothing is busy. If it returns
    // false, hasOperated_ stays as it was and the press is still offered to the member list.
    if (input.Pressed(AllianceDetailsActionRect) && !state_.IsBusy() && state_.AskToJoin(*alliance_))
        hasOperated_ = true;
    else if (load_.Status().empty())
        PressMembers(input);
}

void AllianceDetailsPopup::PressMembers(const ui::Input& input) {
    const auto press = PressedRow(input, list_, members_.size(), RowHeight);
    if (!press)
        return;
    const protocol::AllianceMemberData& member = members_[press->index];
    // A profile can be opened while an operation runs; only the buttons that change members wait
    // for it to end.
    if (press->IsInColumnOf(RowProfileRect))
        openProfile_(member.PlayerId);
    else if (!state_.IsBusy() && RowButtons.Press(*press, member, ViewerRole(), state_))
        hasOperated_ = true;
}

void AllianceDetailsPopup::Draw(ui::Gui& gui) {
    gui.DrawVeil(0.78f);
    gui.DrawSignalWindowFrame(AllianceDetailsPopupRect);
    // Drawn before the early return below, so the close button is also there beside the note about
    // a missing alliance.
    gui.Button(AllianceDetailsCloseRect, "×");
    if (!alliance_)
        return gui.Label({260, 310, 760, 46},
                         T("Diese Allianz existiert nicht mehr.", "This alliance no longer exists."),
                         ui::PopupChoiceStyle);

    DrawSummary(gui);
    DrawProfile(gui);
    DrawMembers(gui);
    // The state's error is shared with other parts of the tab. Without this check, a failure that
    // began elsewhere would be shown here.
    if (hasOperated_)
        gui.Label({235, 594, 560, 42}, state_.Error(), ui::RankingMutedStyle.WithColor(ui::MenuRed));
    DrawJoinButton(gui, AllianceDetailsActionRect, state_.OfferOf(*alliance_), OptionStyle(true), !state_.IsBusy());
}

void AllianceDetailsPopup::DrawSummary(ui::Gui& gui) const {
    const protocol::AllianceData& alliance = *alliance_;
    DrawAllianceEmblem(gui, pictures_, {235, 122, 104, 104}, alliance);
    gui.Label({365, 116, 610, 38}, TaggedName(alliance.Tag, alliance.Name), ui::RankingTitleStyle.Wrapped(false));
    gui.Label({365, 156, 310, 24}, "Leader: " + alliance.LeaderName, ui::PopupLabelStyle);
    gui.Label({365, 184, 310, 22}, AllianceFactionName(alliance.Faction), ui::RankingMutedStyle);
    gui.Label({690, 154, 320, 24}, T("Mitglieder: {}/{}", "Members: {}/{}", alliance.MemberCount, alliance.MaxMembers),
              ui::PopupLabelStyle);
    gui.Label({690, 181, 320, 22}, T("Macht: {}", "Power: {}", FormatAlliancePower(alliance.Power)),
              ui::RankingMutedStyle);
    gui.Label({690, 205, 320, 22},
              T("Rekrutierung: {}", "Recruitment: {}", AllianceStatusName(alliance.RecruitmentStatus)),
              ui::RankingMutedStyle);
}

void AllianceDetailsPopup::DrawProfile(ui::Gui& gui) const {
    gui.Label({235, 242, 810, 22}, T("PROFIL", "PROFILE"), ui::RankingHeaderStyle);
    gui.DrawChamferedFrame({235, 266, 810, 82}, Rgb(5, 28, 43), PanelBorder, 1, 5);

    // A blank description gets a placeholder, while a blank message simply leaves its line out.
    const std::string description = core::IsBlank(alliance_->Description)
                                        ? T("Keine Beschreibung hinterlegt.", "No description provided.")
                                        : alliance_->Description;
    DrawParagraph(gui, {251, 271, 778, 40}, description, ui::RankingMutedStyle);
    if (!core::IsBlank(alliance_->MessageToAll))
        DrawParagraph(gui, {251, 314, 778, 30}, T("HEUTIGES ZIEL: ", "TODAY'S GOAL: ") + alliance_->MessageToAll,
                      ui::RankingRowStyle);
}

void AllianceDetailsPopup::DrawMembers(ui::Gui& gui) {
    gui.Label({235, 354, 810, 24}, T("MITGLIEDER", "MEMBERS"), ui::RankingHeaderStyle);
    // The status stands in for the rows, just as UpdateInput ignores member presses while there is
    // one.
    if (!load_.Status().empty())
        return gui.Label({300, 445, 680, 40}, load_.Status(), CentredNoteStyle);
    // Each row is shifted by its top, so DrawMember can use coordinates relative to the row. The
    // shift must live until DrawMember returns, hence the named variable.
    list_.DrawRows(gui, static_cast<int>(members_.size()), RowHeight, [&](int row, float top) {
        const auto shift = gui.Translated({0, top});
        DrawMember(gui, row);
    });
}

void AllianceDetailsPopup::DrawMember(ui::Gui& gui, int row) const {
    const protocol::AllianceMemberData& member = members_[row];
    const Role viewer = ViewerRole();
    DrawRowBand(gui, row, {0, 0, 785, RowHeight});
    gui.Label({10, 5, 46, 25}, std::to_string(row + 1), ui::RankingMutedStyle);
    DrawLink(gui, {62, 5, 330, 25}, MemberName(member.PlayerName, member.IsBot), ui::RankingRowStyle);
    gui.Label({410, 5, 180, 25}, AllianceMemberRoleName(member.Role), ui::RankingMutedStyle);
    // For a leader the power column ends at 610 + 66 = 676, just before the first button at 680.
    // Other viewers have no buttons, so it may run on to 760.
    gui.Label({610, 5, viewer == Role::Leader ? 66.0f : 150.0f, 25}, FormatAlliancePower(member.Power),
              ui::RankingRowStyle);
    gui.Hotspot(RowProfileRect);
    DrawRowSeparator(gui, {4, 35, 770, 1});

    // Holds until the end of the function and so covers only the buttons; the name and the other
    // texts above keep their normal look.
    const auto enabled = gui.EnabledIf(!state_.IsBusy());
    RowButtons.Draw(gui, member, viewer);
}

} // namespace zentara::rankings
