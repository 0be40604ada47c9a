/*
 * Loads the alliance ranking for the period chosen in the shared PeriodSelector and draws it as a
 * scrolling table. RefreshAllianceHistory sends a monthly or a yearly request through one slot,
 * and its answer fills rows_, which Draw reads. Draw asks the selector again for the title, the
 * last heading and the score column, so a change of period needs a refresh to bring matching rows.
 */
#include "rankings/AllianceHistory.h"

#include "rankings/AllianceLayout.h"
#include "rankings/AllianceTexts.h"
#include "rankings/PanelParts.h"
#include "rankings/PeriodSelector.h"
#include "rankings/RankingTexts.h"
#include "services/AllianceDataSource.h"
#include "ui/Gui.h"

namespace zentara::rankings {
namespace {

// One more than the 39 high band that DrawRow paints, which leaves a gap of 1 between rows.
constexpr float RowHeight = 40;

} // namespace

AllianceHistory::AllianceHistory(services::AllianceDataSource& source, const PeriodSelector& period)
    : source_(source), period_(period), list_(AllianceHistoryListRect) {}

/// The rows on show stay until the answer replaces them, or a failure empties them.
void AllianceHistory::RefreshAllianceHistory() {
    // The new ranking starts at its top, however far the old one was scrolled.
    list_.ScrollTo(0);
    // The failure handler must empty rows_: Draw shows the note only while busy or without rows,
    // so rows left over would hide the failure text.
    const ui::RequestOptions options{
        .working = core::TextPair::Untranslated("…"),
        .failure = core::TextPair("Allianz-Wertung nicht verfügbar.", "Alliance ranking unavailable."),
        .logPrefix = "[ALLIANCES] Historical ranking request failed: ",
        .onFailure = [this](const std::exception&) { rows_.clear(); }};
    const auto show = [this](auto snapshot) { rows_ = std::move(snapshot.Alliances); };
    const protocol::YearMonth month = period_.Month();
    if (period_.IsMonth())
        load_.Run(source_.LoadMonthlyRankingAsync(month.year, month.month), options, show);
    else
        load_.Run(source_.LoadYearlyRankingAsync(month.year), options, show);
}

void AllianceHistory::Draw(ui::Gui& gui) {
    DrawPanelFrame(gui, {340, 202, 830, 442});
    gui.Label({355, 208, 350, 38}, period_.HistoryTitle(), ui::PopupTitleStyle.Aligned(ui::Align::MiddleLeft));
    DrawHeadings(gui);
    // While a request runs the note takes the table's place, even if rows_ still holds the
    // previous answer.
    if (load_.IsBusy() || rows_.empty())
        return gui.Label({400, 393, 700, 42}, Note(), ui::PopupChoiceStyle);
    list_.DrawRows(gui, static_cast<int>(rows_.size()), RowHeight, [&](int row, float top) {
        const auto shift = gui.Translated({0, top});
        DrawRow(gui, row);
    });
}

std::string AllianceHistory::Note() const {
    // The request's own status goes first; the general text is for an empty table about which the
    // request has nothing to say.
    if (!load_.Status().empty())
        return load_.Status();
    return T("Noch keine Allianz-Wertung vorhanden.", "No alliance ranking available yet.");
}

void AllianceHistory::DrawHeadings(ui::Gui& gui) const {
    gui.Label({355, 252, 66, 24}, T("RANG", "RANK"), ui::RankingHeaderStyle);
    gui.Label({425, 252, 280, 24}, T("ALLIANZ", "ALLIANCE"), ui::RankingHeaderStyle);
    gui.Label({730, 252, 170, 24}, T("FRAKTION", "FACTION"), ui::RankingHeaderStyle);
    gui.Label({990, 252, 155, 24}, period_.IsMonth() ? T("MACHT", "POWER") : T("JAHRESPUNKTE", "YEAR POINTS"),
              ui::RankingHeaderStyle);
}

// Positions count from the list's left edge at 350, so the name at 73 lands at 423, next to its
// heading at 425.
void AllianceHistory::DrawRow(ui::Gui& gui, int row) const {
    const protocol::AllianceRankingEntryData& entry = rows_[row];
    const std::string score = period_.IsMonth() ? FormatAlliancePower(entry.Power) : FormatCount(entry.YearPoints);
    DrawRowBand(gui, row, {0, 0, 790, 39});
    gui.Label({8, 6, 55, 28}, std::to_string(entry.Rank), ui::RankingRowStyle);
    gui.Label({73, 6, 285, 28}, TaggedName(entry.Tag, entry.Name), ui::RankingRowStyle);
    gui.Label({378, 6, 240, 28}, AllianceFactionName(entry.Faction), ui::RankingMutedStyle);
    gui.Label({638, 6, 145, 28}, score, ui::RankingRowStyle);
}

} // namespace zentara::rankings
