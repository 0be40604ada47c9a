#pragma once

#include "rankings/AllianceState.h"
#include "rankings/PanelParts.h"

namespace zentara::assets {
class Pictures;
}

// What more than one part of the alliances tab shows.
namespace zentara::rankings {

inline constexpr ui::Style ColumnStatusStyle = ui::RankingMutedStyle.WithSize(11).Wrapped();

/// Where a rectangle of the right column lies for this player.
Rect AlliancePanelContentRect(const AllianceState& state, Rect rect);

/// The alliance's emblem in a frame of its faction's colour.
void DrawAllianceEmblem(ui::Gui& gui, const assets::Pictures& pictures, Rect frame,
                        const protocol::AllianceData& alliance);

void DrawJoinButton(ui::Gui& gui, Rect rect, JoinOffer offer, const ui::Style& style, bool enabled);

/// The buttons in a member's row, placed from the row's top-left corner. Which of them a viewer gets depends on both
/// roles: the leader has a say over everyone else, an officer may remove plain members.
struct MemberButtons {
    Rect changeRole;
    Rect handOver;
    Rect kick;

    void Draw(ui::Gui& gui, const protocol::AllianceMemberData& member, protocol::AllianceMemberRole viewer) const;
    /// False when the press hits no button that the viewer has.
    bool Press(const RowPress& press, const protocol::AllianceMemberData& member, protocol::AllianceMemberRole viewer,
               AllianceState& state) const;
};

} // namespace zentara::rankings
