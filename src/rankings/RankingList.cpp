/*
 * Turns the view's current entries into a scrolling table, and presses on that table into invites,
 * challenges and calls of the row links. Draw first fits the scroll area to the entries, then
 * paints headings, rows and a status line. UpdateInput takes the same entries and the same row
 * height, so a press is matched to the row that was drawn. The entries stay in the RankingView and
 * are fetched anew on each call, because a finished load replaces them. Whether the period is the
 * current one decides what the third and fourth columns show.
 */
#include "rankings/RankingList.h"

#include "assets/Pictures.h"
#include "core/Text.h"
#include "rankings/AllianceState.h"
#include "rankings/PeriodSelector.h"
#include "rankings/RankingTexts.h"
#include "rankings/RankingView.h"
#include "rankings/RankingsLayout.h"
#include "ui/Gui.h"

namespace zentara::rankings {
namespace {

// This and the next three rectangles count from the row's own corner, since DrawRow runs with the
// drawing shifted to that row.
constexpr Rect RowRect{0, 0, 810, RankingRowHeight};
constexpr Rect BadgeRect{120, 4, 30, 30};
// Starts past the badge, which ends at 150, and ends at 288 like the full name rectangle, so a
// long name keeps clear of the invite button at 294.
constexpr Rect NameBesideBadgeRect{154, 3, 134, 32};
constexpr Rect LeagueCellRect{330, 5, 150, 28};
constexpr Rect StatusInEmptyListRect{390, 414, 740, 64};
// The list ends at 632 and the previous-page button starts at 860, so the line fits between them:
// it starts at 637 and ends at 852.
constexpr Rect StatusUnderListRect{352, 637, 500, 38};
constexpr float RoomAboveComingRow = 0.45f * RankingsListRect.height;
constexpr int PodiumPlaces = 3;
constexpr int ActionIconCount = 3;

// The result may point into the argument, so the argument has to outlive it.
std::string_view OrNoValue(std::string_view text) {
    return core::IsBlank(text) ? NoValue : text;
}

std::string AwardOf(int rank) {
    switch (rank) {
    case 1: return T("SIEGER", "WINNER");
    case 2: return T("PLATZ 2", "PLACE 2");
    case 3: return T("PLATZ 3", "PLACE 3");
    default: return std::string(NoValue);
    }
}

void DrawCrossedSwords(ui::Gui& gui, Vec2 corner) {
    constexpr Color Blade = Rgb(205, 226, 235);
    constexpr Color Hilt = Rgb(255, 161, 39);
    const auto shift = gui.Translated(corner);
    // One square runs from 3 to 15 while the other runs from 14 to 2, so the two diagonals cross
    // near the third step.
    for (const float step : {0.0f, 3.0f, 6.0f, 9.0f, 12.0f}) {
        gui.DrawSolidRect({3 + step, 2 + step, 3, 3}, Blade);
        gui.DrawSolidRect({14 - step, 2 + step, 3, 3}, Blade);
    }
    gui.DrawSolidRect({1, 15, 7, 3}, Hilt);
    gui.DrawSolidRect({12, 15, 7, 3}, Hilt);
}

void DrawRankingChallengeButton(ui::Gui& gui, Rect rect, const platform::Texture& actionIcons) {
    gui.Button(rect, {}, OptionStyle(true));
    const Rect icon = rect.Inset(4);
    // Without a loaded texture the swords are drawn from rectangles, so the button never stays
    // blank.
    if (actionIcons)
        gui.DrawAtlasCell(icon, actionIcons, 0, ActionIconCount, true);
    else
        DrawCrossedSwords(gui, icon.Position());
}

} // namespace

RankingList::RankingList(RankingView& view, const PeriodSelector& period, AllianceState& alliances,
                         const assets::Pictures& pictures, RowLinks links)
    : view_(view), period_(period), alliances_(alliances), pictures_(pictures), links_(std::move(links)),
      list_(RankingsListRect, {.keys = ui::ScrollKeys::WhileHovered, .gapAfterRows = ListEndGap}) {}

void RankingList::ScrollToTop() {
    // A row still waiting would make the next FitToRows scroll away from the top again.
    comingRow_.reset();
    list_.ScrollTo(0);
}

void RankingList::FitToRows() {
    // The count is set before the scrolling below, so that the new position is applied to the rows
    // now on display.
    list_.SetRowCount(static_cast<int>(view_.CurrentRankingEntries().size()), RankingRowHeight);
    if (!comingRow_)
        return;
    // Row 52 starts at 52 * 38 = 1976; less 0.45 * 327 = 147.15, the list scrolls to 1828.85 and
    // the row rests a little above the middle.
    list_.ScrollTo(static_cast<float>(*comingRow_) * RankingRowHeight - RoomAboveComingRow);
    // While the load runs the old rows may still be on display, so the wish is kept and applied
    // again on each draw. Once the load is over it is applied a last time and dropped, which
    // leaves the scrolling to the player.
    if (!view_.IsLoading())
        comingRow_.reset();
}

void RankingList::UpdateInput(const ui::Input& input) {
    list_.Update(input);
    const std::vector<Entry>& entries = view_.CurrentRankingEntries();
    // The row is copied because an action may replace the view's entries while PressRow still
    // reads from it.
    if (const auto press = PressedRow(input, list_, entries.size(), RankingRowHeight))
        PressRow(Entry(entries[press->index]), press->point);
}

// The first matching branch wins. The button areas do not overlap the name or alliance areas, so a
// press on an invite button while the alliances are busy falls through and does nothing.
void RankingList::PressRow(const Entry& entry, Vec2 point) {
    if (RankingRowInviteRect.Contains(point) && !alliances_.IsBusy() && alliances_.IsAllianceInviteCandidate(entry))
        alliances_.InviteAlliancePlayer(entry, [this](std::string notice) { view_.SetNotice(std::move(notice)); });
    else if (RankingRowChallengeRect.Contains(point) && view_.IsDirectChallengeCandidate(entry))
        StartDirectChallenge(entry);
    else if (RankingRowNameRect.Contains(point))
        links_.openProfile(entry.PlayerId);
    else if (RankingRowAllianceRect.Contains(point) && !core::IsBlank(entry.AllianceName))
        links_.openAlliance(entry);
}

void RankingList::StartDirectChallenge(const Entry& entry) {
    // Set before the link is called, so that a notice the action sets right away is not
    // overwritten.
    view_.SetNotice(T("Prüfe Online-Status von {} …", "Checking {}'s online status …", entry.PlayerName));
    links_.challenge(entry);
}

// The order is a ranking: a running load hides an error, and an error hides a notice.
std::string RankingList::StatusText() const {
    if (view_.IsLoading())
        return T("Lade Ranking …", "Loading ranking …");
    if (!view_.Error().empty())
        return view_.Error() + "\n" + T("Liga erneut auswählen, um neu zu laden.", "Select a league again to retry.");
    // With rows on display an empty notice is right and leaves the line blank; the texts below are
    // for an empty list that has nothing else to say.
    if (!view_.Notice().empty() || !view_.CurrentRankingEntries().empty())
        return view_.Notice();
    return view_.ShowsSearchResults() ? T("Kein Spieler gefunden.", "No player found.")
                                      : T("Noch keine Rankingdaten verfügbar.", "No ranking data available yet.");
}

void RankingList::Draw(ui::Gui& gui) {
    FitToRows();
    DrawHeadings(gui);
    const auto count = static_cast<int>(view_.CurrentRankingEntries().size());
    list_.DrawRows(gui, count, RankingRowHeight, [&](int row, float top) {
        // The shift lasts as long as this object, so it has to be named and live until the row is
        // drawn.
        const auto shift = gui.Translated({0, top});
        DrawRow(gui, row);
    });
    DrawStatus(gui);
}

void RankingList::DrawHeadings(ui::Gui& gui) const {
    const bool live = period_.IsCurrent();
    gui.DrawSolidRect({352, 276, 832, 29}, ColumnHeaderFill);
    gui.Label({368, 278, 70, 25}, T("RANG", "RANK"), ui::RankingHeaderStyle);
    gui.Label({442, 278, 235, 25}, T("SPIELERNAME", "PLAYER NAME"), ui::RankingHeaderStyle);
    gui.Label({682, 278, 150, 25}, live ? T("LIGA", "LEAGUE") : T("FRAKTION", "FACTION"), ui::RankingHeaderStyle);
    gui.Label({837, 278, 180, 25}, live ? T("ALLIANZ", "ALLIANCE") : T("AUSZEICHNUNG", "AWARD"),
              ui::RankingHeaderStyle);
    gui.Label({1022, 278, 150, 25}, T("PUNKTE", "POINTS"), ui::RankingHeaderStyle);
}

void RankingList::DrawRow(ui::Gui& gui, int row) const {
    const Entry& entry = view_.CurrentRankingEntries()[row];
    // A player without a place has no OwnPlace, and then no row is marked as their own.
    const bool own = view_.OwnPlace() && view_.OwnPlace()->PlayerId == entry.PlayerId;
    DrawRowBand(gui, row, RowRect);
    if (own) {
        gui.DrawSolidRect(RowRect, RankingLeagueColor(entry.League()).WithAlpha(0.18f));
        gui.DrawCellOutline(RowRect, ui::Cyan, 2);
    }
    gui.Label({16, 5, 70, 28}, FormatCount(entry.GlobalRank),
              entry.GlobalRank <= PodiumPlaces ? ui::PopupLabelStyle : ui::RankingRowStyle);
    DrawPlayer(gui, entry, own);
    DrawAffiliation(gui, entry);
    gui.Label({670, 5, 130, 28}, FormatCount(entry.RankingPoints), ui::RankingRowStyle);
    DrawRowSeparator(gui, {8, 37, 794, 1});
}

// The buttons follow the same candidate checks as PressRow, so the two have to change together.
// Only the busy state differs: the plus stays visible while presses on it are ignored.
void RankingList::DrawPlayer(ui::Gui& gui, const Entry& entry, bool own) const {
    if (view_.IsDirectChallengeCandidate(entry))
        DrawRankingChallengeButton(gui, RankingRowChallengeRect, pictures_.Get(assets::Picture::BoardActionIcons));
    if (alliances_.IsAllianceInviteCandidate(entry))
        gui.Button(RankingRowInviteRect, "+", GlyphStyle(true));
    if (entry.ShowFounderBadge)
        assets::DrawSpriteFitted(gui, BadgeRect, pictures_.FounderBadge());

    const std::string name = std::string(OrNoValue(entry.PlayerName)) + (own ? T(" · DU", " · YOU") : "");
    // The badge moves only the text. PressRow still tests the full name area, so a press on most
    // of the badge opens the profile too.
    DrawLink(gui, entry.ShowFounderBadge ? NameBesideBadgeRect : RankingRowNameRect, name,
             own ? ui::PopupLabelStyle : ui::RankingRowStyle);
}

void RankingList::DrawAffiliation(ui::Gui& gui, const Entry& entry) const {
    if (!period_.IsCurrent()) {
        gui.Label(LeagueCellRect, OrNoValue(entry.Faction), ui::RankingMutedStyle);
        gui.Label(RankingRowAllianceRect, AwardOf(entry.GlobalRank), ui::RankingMutedStyle);
        return;
    }
    gui.Label(LeagueCellRect, RankingLeagueName(entry.League()), ui::RankingMutedStyle);
    if (core::IsBlank(entry.AllianceName))
        gui.Label(RankingRowAllianceRect, NoValue, ui::RankingMutedStyle);
    else
        DrawLink(gui, RankingRowAllianceRect, entry.AllianceName, ui::RankingMutedStyle);
}

void RankingList::DrawStatus(ui::Gui& gui) const {
    if (view_.CurrentRankingEntries().empty())
        gui.Label(StatusInEmptyListRect, StatusText(), ui::PopupChoiceStyle);
    else
        gui.Label(StatusUnderListRect, StatusText(), ui::SmallStyle.Bold().WithColor(ui::MenuYellow));
}

} // namespace zentara::rankings
