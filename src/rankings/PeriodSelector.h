#pragma once

#include "protocol/RankingPeriod.h"

#include <string>

namespace zentara::core {
class Clock;
}
namespace zentara::ui {
class Gui;
class Input;
} // namespace zentara::ui

namespace zentara::rankings {

/// Which standings both tabs show, the live ones or those of a past month or year, and the controls that choose.
class PeriodSelector {
public:
    explicit PeriodSelector(const core::Clock& clock) : clock_(clock) { Reset(); }

    /// The live standings, with last month ready behind them.
    void Reset();
    void ShowCurrent() { period_ = protocol::RankingPeriod::Current; }

    protocol::RankingPeriod Period() const { return period_; }
    bool IsCurrent() const { return period_ == protocol::RankingPeriod::Current; }
    bool IsMonth() const { return period_ == protocol::RankingPeriod::Month; }
    protocol::YearMonth Month() const { return month_; }
    /// "05 / 2026" or "2026".
    std::string HistoryTitle() const;

    /// True when a tab was pressed, even the active one, or an arrow moved the period.
    bool UpdateInput(const ui::Input& input);
    void DrawTabs(ui::Gui& gui) const;
    void DrawHistoricalRankingPeriodSelector(ui::Gui& gui) const;

private:
    struct Arrow;
    static const Arrow Arrows[];

    bool IsShown(const Arrow& arrow) const;
    std::optional<protocol::YearMonth> TargetOf(const Arrow& arrow) const;

    const core::Clock& clock_;
    protocol::RankingPeriod period_ = protocol::RankingPeriod::Current;
    protocol::YearMonth month_;
};

} // namespace zentara::rankings
