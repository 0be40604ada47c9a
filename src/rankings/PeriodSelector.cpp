/*
 * Holds the chosen kind of period and one month, and offers the tabs and arrows that change them.
 * The month stays in place when the kind changes: the year view uses only its year, and going back
 * to the month view finds the same month again. Drawing and input use the same IsShown and
 * TargetOf, so an arrow looks active exactly when a press on it would move the period.
 */
#include "rankings/PeriodSelector.h"

#include "core/Localization.h"
#include "rankings/PanelParts.h"
#include "rankings/RankingsLayout.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::rankings {

using protocol::RankingPeriod;
namespace PeriodRules = protocol::RankingHistoryPeriodRules;

namespace {

struct PeriodTab {
    RankingPeriod period;
    Rect rect;
    Bilingual label;
};

constexpr PeriodTab Tabs[] = {
    {RankingPeriod::Current, RankingsPeriodRect(0), {"AKTUELL", "CURRENT"}},
    {RankingPeriod::Month, RankingsPeriodRect(1), {"MONAT", "MONTH"}},
    {RankingPeriod::Year, RankingsPeriodRect(2), {"JAHR", "YEAR"}},
};

} // namespace

// One arrow button: the unit it moves and the direction, with -1 for back and 1 for forward.
struct PeriodSelector::Arrow {
    Rect rect;
    enum class Unit { Year, Month } unit;
    int step;
};

const PeriodSelector::Arrow PeriodSelector::Arrows[] = {
    {RankingsPeriodYearPreviousRect, Arrow::Unit::Year, -1},
    {RankingsPeriodYearNextRect, Arrow::Unit::Year, 1},
    {RankingsPeriodMonthPreviousRect, Arrow::Unit::Month, -1},
    {RankingsPeriodMonthNextRect, Arrow::Unit::Month, 1},
};

void PeriodSelector::Reset() {
    ShowCurrent();
    month_ = PeriodRules::LastFinishedMonth(clock_.UtcNow());
}

// The month is padded to two digits, so May gives "05". The year view leaves it out, though month_
// still holds one.
std::string PeriodSelector::HistoryTitle() const {
    return IsMonth() ? fmt::format("{:02} / {:04}", month_.month, month_.year) : fmt::format("{:04}", month_.year);
}

// The result tells the caller to load the standings again. A press on an arrow that has no target
// returns false and leaves month_ as it was, so nothing is loaded in vain.
bool PeriodSelector::UpdateInput(const ui::Input& input) {
    for (const PeriodTab& tab : Tabs) {
        if (input.Pressed(tab.rect)) {
            // Only the kind changes here; month_ is kept for the other views.
            period_ = tab.period;
            return true;
        }
    }
    for (const Arrow& arrow : Arrows) {
        if (IsShown(arrow) && input.Pressed(arrow.rect)) {
            const auto target = TargetOf(arrow);
            month_ = target.value_or(month_);
            return target.has_value();
        }
    }
    return false;
}

void PeriodSelector::DrawTabs(ui::Gui& gui) const {
    for (const PeriodTab& tab : Tabs)
        gui.Button(tab.rect, tab.label.Text(), OptionStyle(tab.period == period_));
}

void PeriodSelector::DrawHistoricalRankingPeriodSelector(ui::Gui& gui) const {
    gui.Label({82, 246, 220, 30}, T("HISTORISCHER ZEITRAUM", "HISTORICAL PERIOD"), ui::RankingHeaderStyle);
    gui.Label({120, 327, 145, 42}, fmt::format("{:04}", month_.year), ui::PopupChoiceStyle);
    if (IsMonth())
        gui.Label({120, 425, 145, 42}, fmt::format("{:02}", month_.month), ui::PopupChoiceStyle);
    for (const Arrow& arrow : Arrows) {
        if (IsShown(arrow))
            gui.Button(arrow.rect, arrow.step < 0 ? "‹" : "›", GlyphStyle(TargetOf(arrow).has_value()));
    }
}

// The year arrows belong to both kinds of past period, the month arrows to the month view alone.
// Hidden arrows must be skipped for input too, or a press on their empty place would move the
// period.
bool PeriodSelector::IsShown(const Arrow& arrow) const {
    return arrow.unit == Arrow::Unit::Year ? !IsCurrent() : IsMonth();
}

// Empty when the step would leave the allowed range. The clock is read on each call, so the range
// moves on while the screen is open. The shift of a year also depends on the kind of period, which
// is why it gets period_.
std::optional<protocol::YearMonth> PeriodSelector::TargetOf(const Arrow& arrow) const {
    if (arrow.unit == Arrow::Unit::Year)
        return PeriodRules::TryShiftYear(period_, month_, arrow.step, clock_.UtcNow());
    return PeriodRules::TryShiftMonth(month_, arrow.step, clock_.UtcNow());
}

} // namespace zentara::rankings
