#pragma once

#include "rankings/AllianceControls.h"
#include "ui/ScrollArea.h"

namespace zentara::rankings {

/// The three lists that take the form's place in the right column: the player's invitations, the members of their
/// alliance, and the applications to its leader.
class AllianceRosters {
public:
    AllianceRosters(AllianceState& state, OpenProfile openProfile);

    void ScrollToTop() { list_.ScrollTo(0); }

    void UpdateInput(const ui::Input& input);
    void Draw(ui::Gui& gui);

private:
    /// An invitation or an application.
    struct Request {
        std::string id;
        std::string name;
        std::int64_t power;
    };

    Rect Placed(Rect rect) const { return AlliancePanelContentRect(state_, rect); }
    bool ShowsMembers() const { return state_.Column() == AllianceColumn::Members; }
    bool ShowsInvitations() const { return state_.Column() == AllianceColumn::Invitations; }
    std::vector<Request> Requests() const;

    void PressMembers(const ui::Input& input);
    void PressExit();
    void PressRequests(const ui::Input& input);

    void DrawAllianceMembers(ui::Gui& gui);
    void DrawMember(ui::Gui& gui, const protocol::AllianceMemberData& member) const;
    void DrawRequests(ui::Gui& gui, std::string_view heading, std::string_view emptyText);

    AllianceState& state_;
    OpenProfile openProfile_;
    ui::ScrollArea list_;
};

} // namespace zentara::rankings
