#pragma once

#include "rankings/AllianceBrowser.h"
#include "rankings/AllianceDescriptionPopup.h"
#include "rankings/AllianceDetailsPopup.h"
#include "rankings/AllianceForm.h"
#include "rankings/AllianceHistory.h"
#include "rankings/AllianceRosters.h"
#include "rankings/AllianceStatusHeader.h"
#include "rankings/RankingsTab.h"

namespace zentara::social {
struct OwnPlayer;
}

namespace zentara::rankings {

/// The alliances: the browser beside the form or one of its lists, or the ranking of a past period. Everything in it,
/// an open dialog too, is as it was left when the tab is shown again.
class AlliancesTab final : public RankingsTab {
public:
    AlliancesTab(AllianceState& state, services::AllianceDataSource& source, PeriodSelector& period,
                 const social::OwnPlayer& own, const assets::Pictures& pictures, const OpenProfile& openProfile);

    /// Shows all alliances and loads them anew.
    void Enter();
    void EnterWithDetailsOf(const protocol::AllianceData& alliance);
    void CloseDialogs();

    std::string Title() const override;
    std::string Subtitle() const override;
    ui::Popup* OpenDialog() override;
    void Leave() override;

    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override;
    void Draw(ui::Gui& gui) override;

private:
    bool ShowsForm() const { return state_.Column() == AllianceColumn::Form; }
    void ShowPeriod();
    void ShowColumn(AllianceColumn column);
    void OpenDescription();
    void BeginFounding();
    void DrawColumn(ui::Gui& gui);

    AllianceState& state_;
    PeriodSelector& period_;
    const social::OwnPlayer& own_;
    AllianceStatusHeader header_;
    AllianceBrowser browser_;
    AllianceForm form_;
    AllianceRosters rosters_;
    AllianceHistory history_;
    AllianceDescriptionPopup description_;
    AllianceDetailsPopup details_;
};

} // namespace zentara::rankings
