/*
 * Joins the parts of the alliances screen and decides which of them get input and are drawn. The
 * period selector comes first: in a past period only the history gets the input, while in the
 * current one the browser works beside a column that holds either the form or the rosters. The
 * parts do not know each other. They share AllianceState and reach one another through the
 * callbacks that the constructor hands out.
 */
#include "rankings/AlliancesTab.h"

#include "rankings/PeriodSelector.h"
#include "social/OwnPlayer.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::rankings {

using protocol::AllianceData;

// Some callbacks name members that are constructed later, such as browser_ in the header's links.
// That works because they run only on a later press, not during construction. They hold `this`, so
// the tab must stay at its address.
AlliancesTab::AlliancesTab(AllianceState& state, services::AllianceDataSource& source, PeriodSelector& period,
                           const social::OwnPlayer& own, const assets::Pictures& pictures,
                           const OpenProfile& openProfile)
    : state_(state), period_(period), own_(own),
      header_(state, {.showColumn = [this](AllianceColumn column) { ShowColumn(column); },
                      .openDescription = [this] { OpenDescription(); },
                      .beginSearch = [this] { browser_.BeginSearch(); }}),
      browser_(state, pictures,
               {.openDetails = [this](const AllianceData& alliance) { details_.OpenAllianceDetails(alliance); },
                .beginFounding = [this] { BeginFounding(); }}),
      form_(state, pictures), rosters_(state, openProfile), history_(source, period), description_(state.Draft()),
      details_(state, source, pictures, openProfile) {
    // An open details dialog would otherwise go on showing the alliance as it was before the
    // change.
    state_.onChanged = [this] { details_.RefreshOpenAllianceDetails(); };
    state_.onFounded = [this] { browser_.ShowNewest(); };
}

void AlliancesTab::Enter() {
    browser_.ShowAll();
    state_.RefreshAllianceView();
    ShowPeriod();
}

// Unlike Enter, this neither reloads the alliances nor goes through ShowPeriod.
void AlliancesTab::EnterWithDetailsOf(const AllianceData& alliance) {
    browser_.ShowAll();
    details_.OpenAllianceDetails(alliance);
}

void AlliancesTab::CloseDialogs() {
    description_.Close();
    details_.Close();
}

std::string AlliancesTab::Title() const {
    return T("ALLIANZEN", "ALLIANCES");
}

std::string AlliancesTab::Subtitle() const {
    return T("SCHLIESSE DICH EINER ALLIANZ AN ODER GRÜNDE DEINE EIGENE.", "JOIN AN ALLIANCE OR FOUND YOUR OWN.");
}

// The details win if both dialogs are open; the description is then returned once they are closed.
ui::Popup* AlliancesTab::OpenDialog() {
    if (details_.IsOpen())
        return &details_;
    return description_.IsOpen() ? &description_ : nullptr;
}

void AlliancesTab::Leave() {
    browser_.Blur();
    form_.Blur();
}

// A press that changes the period ends here, so it cannot also hit a part of the view that it has
// just switched to.
void AlliancesTab::UpdateInput(ui::Input& input) {
    if (period_.UpdateInput(input))
        return ShowPeriod();
    if (!period_.IsCurrent())
        return history_.UpdateInput(input);

    // A press takes the focus from the fields that it misses, so each part comes before those that can focus it.
    if (ShowsForm()) {
        form_.UpdateInput(input);
    } else {
        // The form is not drawn now, but OnTextInput still passes characters to it, so it must not
        // keep the focus.
        form_.Blur();
        rosters_.UpdateInput(input);
    }
    // The browser can focus the form's name field through beginFounding, and the header can focus
    // the browser's search through beginSearch. Updated the other way round, the field would see
    // the same press as a miss and lose the focus at once.
    browser_.UpdateInput(input);
    header_.UpdateInput(input);
}

void AlliancesTab::OnTextInput(char32_t character) {
    browser_.Type(character);
    form_.Type(character);
}

// Runs after a period tab or arrow was pressed and also on Enter. The history is loaded only for a
// past period, as the current one is shown from state_.
void AlliancesTab::ShowPeriod() {
    Leave();
    browser_.ScrollToTop();
    if (!period_.IsCurrent())
        history_.RefreshAllianceHistory();
}

// The lists share one scroll position in rosters_, so a new column starts at its top.
void AlliancesTab::ShowColumn(AllianceColumn column) {
    state_.ShowColumn(column);
    rosters_.ScrollToTop();
}

// Clears the error first, so that a message from an earlier action does not stand beside the newly
// opened dialog.
void AlliancesTab::OpenDescription() {
    state_.ClearError();
    description_.Open();
}

// Does nothing while a list fills the column, since the focus would go to a field that is not on
// the screen.
void AlliancesTab::BeginFounding() {
    if (ShowsForm())
        form_.FocusName();
}

void AlliancesTab::Draw(ui::Gui& gui) {
    header_.DrawAlliancePlayerStatus(gui, own_.rankingPlayerName, description_.IsOpen());
    if (period_.IsCurrent()) {
        browser_.Draw(gui);
        DrawColumn(gui);
    } else {
        period_.DrawHistoricalRankingPeriodSelector(gui);
        history_.Draw(gui);
    }
}

void AlliancesTab::DrawColumn(ui::Gui& gui) {
    // The form of a player without an alliance needs 25 units more at the bottom: the frame then
    // ends at y = 669 instead of 644.
    const bool endsWithFoundButton = ShowsForm() && !state_.PlayerAlliance();
    DrawPanelFrame(gui, {926, 202, 258, endsWithFoundButton ? 467.0f : 442.0f});
    header_.DrawColumnHead(gui, description_.IsOpen());
    if (ShowsForm())
        form_.Draw(gui);
    else
        rosters_.Draw(gui);
}

} // namespace zentara::rankings
