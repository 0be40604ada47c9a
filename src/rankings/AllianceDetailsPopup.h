#pragma once

#include "rankings/AllianceControls.h"
#include "ui/Screen.h"
#include "ui/ScrollArea.h"

namespace zentara::rankings {

/// Any alliance's profile and members, with its JOIN button; for its leader also the buttons that manage them.
class AllianceDetailsPopup final : public ui::Popup {
public:
    AllianceDetailsPopup(AllianceState& state, services::AllianceDataSource& source, const assets::Pictures& pictures,
                         OpenProfile openProfile);

    /// Shows what is known at once and loads the rest.
    void OpenAllianceDetails(const protocol::AllianceData& alliance);
    void Close();
    /// If the player's own alliance is on show, takes it and its members from the last answer.
    void RefreshOpenAllianceDetails();

    bool IsOpen() const override { return open_; }
    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;

private:
    /// Only the leader manages members here.
    protocol::AllianceMemberRole ViewerRole() const;
    void Show(protocol::AllianceDetailsResponse details);
    void PressMembers(const ui::Input& input);

    void DrawSummary(ui::Gui& gui) const;
    void DrawProfile(ui::Gui& gui) const;
    void DrawMembers(ui::Gui& gui);
    void DrawMember(ui::Gui& gui, int row) const;

    AllianceState& state_;
    services::AllianceDataSource& source_;
    const assets::Pictures& pictures_;
    OpenProfile openProfile_;

    bool open_ = false;
    /// An operation was started here, so its failure is shown here.
    bool hasOperated_ = false;
    std::optional<protocol::AllianceData> alliance_;
    std::vector<protocol::AllianceMemberData> members_;
    ui::ScrollArea list_;
    ui::RequestSlot load_;
};

} // namespace zentara::rankings
