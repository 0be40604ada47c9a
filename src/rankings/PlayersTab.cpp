/*
 * Runs the player rankings: the own-rank bar, league tabs, search, list and page buttons. The
 * standings, with their league, page and search text, are held by view_; this class turns presses
 * into calls on it and draws what it reports. Changes of content go to the top of the list first,
 * except the jump to the own rank, which scrolls to a row. The live period shows leagues and
 * search, a past one the period controls in their place.
 */
#include "rankings/PlayersTab.h"

#include "core/Localization.h"
#include "rankings/PeriodSelector.h"
#include "rankings/RankingTexts.h"
#include "rankings/RankingView.h"
#include "rankings/RankingsLayout.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::rankings {

using protocol::PlayerLeague;

namespace {

constexpr int MaxSearchLength = 24;
// The padding on the right keeps typed text clear of the clear button, with 4 units to spare.
constexpr ui::Style SearchStyle = ui::RankingInputStyle.Padded(12, RankingsClearSearchRect.width + 4, 4, 4);
constexpr PlayerLeague Leagues[] = {PlayerLeague::Gold, PlayerLeague::Silver, PlayerLeague::Bronze,
                                    PlayerLeague::OutsideLeagues};

// The numeric value of the league picks the slot, not its position in `Leagues`. Reordering the
// enumeration would therefore move the tabs.
constexpr Rect TabOf(PlayerLeague league) {
    return RankingsLeagueRect(static_cast<int>(league));
}

} // namespace

// The search callback runs on each change in the field, so the list is searched while the player
// types, without a separate button.
PlayersTab::PlayersTab(RankingView& view, PeriodSelector& period, AllianceState& alliances, social::OwnPlayer& own,
                       const assets::Pictures& pictures, RowLinks rowLinks, std::function<void()> openOwnProfile)
    : view_(view), period_(period),
      bar_(view, own, nameChange_, {std::move(openOwnProfile), [this] { ShowOwnRank(); }}),
      list_(view, period, alliances, pictures, std::move(rowLinks)),
      search_(RankingsSearchRect, SearchStyle,
              {.limit = MaxSearchLength, .onChange = [this] { Search(search_.Text()); }}) {}

std::string PlayersTab::Title() const {
    return T("RANGLISTEN", "RANKINGS");
}

std::string PlayersTab::Subtitle() const {
    return T("MONATLICHES PVP-RANKING · RESET AM 1.", "MONTHLY PVP RANKING · RESETS ON THE 1ST");
}

// Closes the question as well as the fields, so that it does not wait for an answer when the tab
// is shown again.
void PlayersTab::Leave() {
    nameChange_.Close();
    bar_.Blur();
    search_.Blur();
}

void PlayersTab::UpdateInput(ui::Input& input) {
    UpdateSearch(input);
    bar_.UpdateInput(input);
    list_.UpdateInput(input);
    // A press on a period tab or a working arrow empties the search, and through view_ that also
    // brings up the newly chosen standings. The branches exclude each other, so one press does not
    // change the period and turn the page too.
    if (period_.UpdateInput(input))
        Search({});
    else if (input.Pressed(RankingsPreviousPageRect))
        TurnPage(-1);
    else if (input.Pressed(RankingsNextPageRect))
        TurnPage(1);
    else
        PressLeagues(input);
}

// The name field is there in every period, but the search field is drawn only in the current one
// and must not take text unseen.
void PlayersTab::OnTextInput(char32_t character) {
    bar_.Type(character);
    if (period_.IsCurrent())
        search_.Type(character);
}

// The clear button is tested first, so a press on it does not reach the editor. In a past period
// the editor is not updated, and only its focus follows presses on the two field areas.
void PlayersTab::UpdateSearch(const ui::Input& input) {
    if (input.Pressed(RankingsClearSearchRect))
        Search({});
    else if (period_.IsCurrent())
        search_.Update(input);
    else if (input.Pressed(RankingsSearchRect))
        search_.FocusQuietly();
    else if (input.Pressed(RankingsPlayerNameRect))
        search_.Blur();
}

void PlayersTab::PressLeagues(const ui::Input& input) {
    for (const PlayerLeague league : Leagues) {
        if (input.Pressed(TabOf(league))) {
            ScrollToTop();
            view_.ShowLeague(league);
        }
    }
}

void PlayersTab::Search(std::string text) {
    ScrollToTop();
    view_.Search(std::move(text));
}

// The buttons can be pressed even when they look inactive, so the limit is checked here again.
void PlayersTab::TurnPage(int step) {
    if (!CanTurnPage(step))
        return;
    ScrollToTop();
    view_.ShowPage(view_.PageIndex() + step);
}

// Without a row for the player the list stays where it is. With one, the scroll is meant for rows
// that may still be on their way.
void PlayersTab::ShowOwnRank() {
    if (const auto row = view_.FocusCurrentPlayerRank())
        list_.ScrollToComingRow(*row);
}

// Page indices start at 0. With 3 pages, index 2 is the last: 2 + 1 < 3 is false, so there is no
// way forward. With no pages the same test fails at index 0.
bool PlayersTab::CanTurnPage(int step) const {
    if (step < 0)
        return !view_.ShowsSearchResults() && view_.PageIndex() > 0;
    return view_.ShowsPage() && view_.PageIndex() + 1 < view_.TotalPages();
}

void PlayersTab::Draw(ui::Gui& gui) {
    bar_.Draw(gui);
    if (period_.IsCurrent()) {
        DrawLeagueTabs(gui);
        DrawSearch(gui);
    } else {
        period_.DrawHistoricalRankingPeriodSelector(gui);
    }
    DrawListTitle(gui);
    list_.Draw(gui);
    if (view_.ShowsPage())
        DrawPageRow(gui);
}

void PlayersTab::DrawLeagueTabs(ui::Gui& gui) const {
    for (const PlayerLeague league : Leagues) {
        const Rect tab = TabOf(league);
        DrawCardFrame(gui, tab, RankingLeagueColor(league), league == view_.League(), 0.22f, Rgb(12, 27, 38));
        gui.Label({tab.x + 18, tab.y + 9, tab.width - 32, 31}, RankingLeagueName(league), ui::PopupLabelStyle);
        gui.Label({tab.x + 18, tab.y + 41, tab.width - 32, 27}, RankingLeagueRange(league), ui::RankingMutedStyle);
    }
}

// The order of the tests matters: a past period comes before search results, and those before the
// league, since a league is selected in view_ the whole time.
void PlayersTab::DrawListTitle(ui::Gui& gui) const {
    const auto draw = [&](std::string_view title, std::string_view subtitle) {
        gui.Label({352, 211, 480, 45}, title, ui::RankingTitleStyle);
        gui.Label({352, 251, 450, 25}, subtitle, ui::RankingHeaderStyle);
    };
    if (!period_.IsCurrent())
        draw(period_.HistoryTitle(), T("FINALISIERTER SNAPSHOT", "FINALIZED SNAPSHOT"));
    else if (view_.ShowsSearchResults())
        draw(T("SUCHERGEBNISSE", "SEARCH RESULTS"), T("LIGAÜBERGREIFENDE SUCHE", "SEARCHING ALL LEAGUES"));
    else
        draw(RankingLeagueName(view_.League()), RankingLeagueRange(view_.League()));
}

void PlayersTab::DrawSearch(ui::Gui& gui) {
    // Search hands its text to view_ and does not touch the editor, so this is how the field
    // becomes empty after a clear or a change of period.
    search_.Follow(view_.SearchText());
    search_.Draw(gui, T("Spielername suchen …", "Search player name …"));
    gui.Button(RankingsClearSearchRect, "×", GlyphStyle(false));
}

void PlayersTab::DrawPageRow(ui::Gui& gui) const {
    gui.Button(RankingsPreviousPageRect, "‹", GlyphStyle(CanTurnPage(-1)));
    // The index is shown plus one, so the first page reads 1.
    gui.Label({952, 642, 140, 28}, T("SEITE {} / {}", "PAGE {} / {}", view_.PageIndex() + 1, view_.TotalPages()),
              ui::ControlHintStyle);
    gui.Button(RankingsNextPageRect, "›", GlyphStyle(CanTurnPage(1)));
}

} // namespace zentara::rankings
