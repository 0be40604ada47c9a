#pragma once

#include "protocol/RankingHistory.h"
#include "ui/RequestSlot.h"
#include "ui/ScrollArea.h"

namespace zentara::services {
class AllianceDataSource;
}

namespace zentara::rankings {

class PeriodSelector;

/// The alliances' ranking of a finalised month or year.
class AllianceHistory {
public:
    AllianceHistory(services::AllianceDataSource& source, const PeriodSelector& period);

    /// Loads the chosen period; only the latest load counts.
    void RefreshAllianceHistory();

    void UpdateInput(const ui::Input& input) { list_.Update(input); }
    void Draw(ui::Gui& gui);

private:
    std::string Note() const;
    void DrawHeadings(ui::Gui& gui) const;
    void DrawRow(ui::Gui& gui, int row) const;

    services::AllianceDataSource& source_;
    const PeriodSelector& period_;
    std::vector<protocol::AllianceRankingEntryData> rows_;
    ui::ScrollArea list_;
    ui::RequestSlot load_;
};

} // namespace zentara::rankings
