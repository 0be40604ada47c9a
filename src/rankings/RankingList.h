#pragma once

#include "rankings/PanelParts.h"
#include "services/RankingDataPage.h"
#include "ui/ScrollArea.h"

namespace zentara::assets {
class Pictures;
}

namespace zentara::rankings {

class AllianceState;
class PeriodSelector;
class RankingView;

/// Where the rows of the player rankings lead.
struct RowLinks {
    using Action = std::function<void(const services::PlayerRankingEntry&)>;

    OpenProfile openProfile;
    Action openAlliance;
    Action challenge;
};

/// The table of players: its headings, its rows with their buttons, and the line that says how the load went.
class RankingList {
public:
    RankingList(RankingView& view, const PeriodSelector& period, AllianceState& alliances,
                const assets::Pictures& pictures, RowLinks links);

    void ScrollToTop();
    /// Brings that row of the page being loaded to rest a little above the middle.
    void ScrollToComingRow(int row) { comingRow_ = row; }

    void UpdateInput(const ui::Input& input);
    void Draw(ui::Gui& gui);

private:
    using Entry = services::PlayerRankingEntry;

    void FitToRows();
    void PressRow(const Entry& entry, Vec2 point);
    void StartDirectChallenge(const Entry& entry);
    std::string StatusText() const;

    void DrawHeadings(ui::Gui& gui) const;
    void DrawRow(ui::Gui& gui, int row) const;
    void DrawPlayer(ui::Gui& gui, const Entry& entry, bool own) const;
    void DrawAffiliation(ui::Gui& gui, const Entry& entry) const;
    void DrawStatus(ui::Gui& gui) const;

    RankingView& view_;
    const PeriodSelector& period_;
    AllianceState& alliances_;
    const assets::Pictures& pictures_;
    RowLinks links_;
    ui::ScrollArea list_;
    std::optional<int> comingRow_;
};

} // namespace zentara::rankings
