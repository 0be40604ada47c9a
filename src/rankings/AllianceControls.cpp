/*
 * Draws the emblem, the join button and the member row buttons, and turns presses on member
 * buttons into calls on AllianceState. Drawing and pressing go through the same two role checks,
 * so a button that a viewer does not see does not react either. Nothing is kept here: each call
 * works from the roles, rectangles and state passed in.
 */
#include "rankings/AllianceControls.h"

#include "assets/Pictures.h"
#include "rankings/AllianceLayout.h"
#include "rankings/AllianceTexts.h"
#include "ui/Gui.h"

namespace zentara::rankings {

using protocol::AllianceMemberData;
using Role = protocol::AllianceMemberRole;

namespace {

// Join leaves the switch and shares the final return, so a value outside the enum still gets a
// text. Without a default case, a compiler can warn when a new offer has no label.
std::string JoinLabel(JoinOffer offer) {
    switch (offer) {
    case JoinOffer::Member: return T("MITGLIED", "MEMBER");
    case JoinOffer::AlreadyMember: return T("BEREITS MITGLIED", "ALREADY MEMBER");
    case JoinOffer::Full: return T("VOLL", "FULL");
    case JoinOffer::Applied: return T("BEWORBEN", "APPLIED");
    case JoinOffer::Apply: return T("BEWERBEN", "APPLY");
    case JoinOffer::Private: return T("PRIVAT", "PRIVATE");
    case JoinOffer::Join: break;
    }
    return T("BEITRETEN", "JOIN");
}

// Covers both the role change and the handover. The leader's own row is ruled out by the member's
// role, not by comparing ids.
bool MayAppoint(Role viewer, const AllianceMemberData& member) {
    return viewer == Role::Leader && member.Role != Role::Leader;
}

// Even a leader gets no kick button on an officer's row; it appears only once that member's role
// is Member.
bool MayKick(Role viewer, const AllianceMemberData& member) {
    return (viewer == Role::Leader || viewer == Role::Officer) && member.Role == Role::Member;
}

} // namespace

// Whatever is drawn at a moved rectangle must also be hit-tested at the moved one, or presses miss
// the visible button.
Rect AlliancePanelContentRect(const AllianceState& state, Rect rect) {
    return state.IsPlayerAllianceLeader() ? rect.Moved(0, -AllianceLeaderLift) : rect;
}

void DrawAllianceEmblem(ui::Gui& gui, const assets::Pictures& pictures, Rect frame,
                        const protocol::AllianceData& alliance) {
    constexpr float LargeFrameHeight = 64;
    // A frame 104 high is large and insets its picture by 12; one 30 high is small and insets it
    // by 2.
    const bool large = frame.height >= LargeFrameHeight;
    gui.DrawChamferedFrame(frame, Rgb(5, 25, 38), AllianceFactionColor(alliance.Faction), large ? 2 : 1, large ? 8 : 4);
    if (const platform::Texture emblem = pictures.AllianceEmblemTexture(alliance.EmblemId))
        gui.DrawTextureFitted(frame.Inset(large ? 12 : 2), emblem);
    else
        gui.Label(frame, AllianceEmblemLabel(alliance.EmblemId), large ? ui::PopupTitleStyle : ui::ControlHintStyle);
}

void DrawJoinButton(ui::Gui& gui, Rect rect, JoinOffer offer, const ui::Style& style, bool enabled) {
    // Every other offer shows its label as a mere status on a button that stays disabled, whatever
    // the caller passes.
    gui.Button(rect, JoinLabel(offer), style, enabled && (offer == JoinOffer::Join || offer == JoinOffer::Apply));
}

void MemberButtons::Draw(ui::Gui& gui, const AllianceMemberData& member, Role viewer) const {
    if (MayAppoint(viewer, member)) {
        gui.Button(changeRole, member.Role == Role::Officer ? "↓" : "↑", OptionStyle(false));
        gui.Button(handOver, "L", OptionStyle(true));
    }
    if (MayKick(viewer, member))
        gui.Button(kick, "×", OptionStyle(false));
}

// True means that an operation was called on the state, not that it succeeded.
bool MemberButtons::Press(const RowPress& press, const AllianceMemberData& member, Role viewer,
                          AllianceState& state) const {
    if (MayAppoint(viewer, member) && press.IsInColumnOf(changeRole))
        state.ChangeAllianceMemberRole(member);
    else if (MayAppoint(viewer, member) && press.IsInColumnOf(handOver))
        state.TransferAllianceLeadership(member.PlayerId);
    else if (MayKick(viewer, member) && press.IsInColumnOf(kick))
        state.KickAllianceMember(member.PlayerId);
    else
        return false;
    return true;
}

} // namespace zentara::rankings
