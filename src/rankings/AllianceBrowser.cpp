/*
 * Runs the alliance list: its filter cards, search box, rows and the panel of the selected
 * alliance. UpdateInput passes input to the search box and the list, then handles presses on
 * cards, the join button or a row; Draw paints the result. The alliances and the selection belong
 * to AllianceState, while the filter, search text and scroll position are kept here. Drawing and
 * pressing both work out Matches anew, so a row leads to the same alliance in both as long as
 * filter, search and list are unchanged.
 */
#include "rankings/AllianceBrowser.h"

#include "core/Text.h"
#include "protocol/AllianceRules.h"
#include "rankings/AllianceLayout.h"
#include "rankings/AllianceTexts.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::rankings {

using protocol::AllianceData;
using protocol::AllianceFaction;

namespace {

constexpr float RowHeight = 39;
constexpr Rect RowRect{0, 0, 599, RowHeight};
// Relative to the row, like the other cells. It places the name and is also the column in which a
// press opens the details, so moving it moves both.
constexpr Rect RowNameRect{82, 7, 132, 26};
constexpr ui::Style RowStyle = ui::RankingRowStyle.WithSize(13);
constexpr ui::Style MutedRowStyle = ui::RankingMutedStyle.WithSize(12);
constexpr ui::ScrollOptions FreeScrolling{.gapAfterRows = ListEndGap};
// Used while the Members column is showing: the wheel and dragging the content no longer move this
// list.
constexpr ui::ScrollOptions BarOnly{.wheelStep = 0, .dragsContent = false, .gapAfterRows = ListEndGap};

struct FilterCard {
    AllianceFilter filter;
    Color accent;
    Bilingual title;
    Bilingual subtitle;

    // The place follows from the filter's number, not from the order of FilterCards, so
    // renumbering AllianceFilter moves the cards.
    constexpr Rect Area() const { return AllianceFilterRect(static_cast<int>(filter)); }
};

constexpr FilterCard FilterCards[] = {
    {AllianceFilter::All, ui::MenuYellow, {"ALLE ALLIANZEN", "ALL ALLIANCES"}, {"ALLE ANZEIGEN", "SHOW ALL"}},
    {AllianceFilter::Vudedu,
     ui::Cyan,
     {"KONFÖDERATION", "CONFEDERATION"},
     {"VUDEDU-KONFÖDERATION", "VUDEDU CONFEDERATION"}},
    {AllianceFilter::Didurizi, ui::MenuRed, {"DIDURIZI", "DIDURIZI"}, {"DIDURIZI VEYRA", "DIDURIZI VEYRA"}},
    {AllianceFilter::Create, ui::MenuYellow, {"EIGENE GRÜNDEN", "FOUND YOUR OWN"}, {"DEINE VISION", "YOUR VISION"}},
};

struct Heading {
    float x;
    float width;
    Bilingual text;
};

// These are screen positions, while the cells in DrawRow count from the row's left edge, so the
// two must be changed together. The faction heading at 499, for example, stands over the cell at
// 216, and the power heading at 691 over the one at 408: 283 apart in both cases.
constexpr Heading Headings[] = {
    {288, 35, {"RANG", "RANK"}},         {325, 38, {"LOGO", "LOGO"}},      {365, 132, {"ALLIANZ", "ALLIANCE"}},
    {499, 126, {"FRAKTION", "FACTION"}}, {627, 62, {"MITGL.", "MEMBERS"}}, {691, 62, {"MACHT", "POWER"}},
    {755, 140, {"STATUS", "STATUS"}},
};

bool Admits(AllianceFilter filter, AllianceFaction faction) {
    switch (filter) {
    case AllianceFilter::Vudedu: return faction == AllianceFaction::VudeduConfederation;
    case AllianceFilter::Didurizi: return faction == AllianceFaction::DiduriziVeyra;
    // All and Create hold back no faction, so the whole list stays in view when founding begins.
    default: return true;
    }
}

// `search` must already be trimmed. It may occur in either the name or the tag, and when empty it
// lets everything through.
bool AllianceMatches(const AllianceData& alliance, AllianceFilter filter, std::string_view search) {
    return Admits(filter, alliance.Faction) && (search.empty() || core::ContainsIgnoreCase(alliance.Name, search) ||
                                                core::ContainsIgnoreCase(alliance.Tag, search));
}

void DrawHeadings(ui::Gui& gui) {
    gui.DrawSolidRect({282, 253, 621, 29}, ColumnHeaderFill);
    for (const Heading& heading : Headings)
        gui.Label({heading.x, 256, heading.width, 22}, heading.text.Text(), ui::RankingHeaderStyle.WithSize(10));
}

} // namespace

// The state and the pictures are held by reference and must outlive the browser. The search box's
// callback captures `this`, so the browser must not be moved or copied while in use. A changed
// search returns to the top, since the old scroll position belonged to other matches.
AllianceBrowser::AllianceBrowser(AllianceState& state, const assets::Pictures& pictures, Links links)
    : state_(state), pictures_(pictures), links_(std::move(links)), list_(AllianceListRect, FreeScrolling),
      search_(AllianceSearchRect, ui::RankingInputStyle,
              {.limit = protocol::MaxAllianceNameLength, .onChange = [this] { ScrollToTop(); }}) {}

void AllianceBrowser::ShowAll() {
    Choose(AllianceFilter::All);
}

// Filter and search are cleared first because either could hide the new alliance. Scrolling comes
// last, so that it holds even if SetText triggers the callback that scrolls to the top.
void AllianceBrowser::ShowNewest() {
    filter_ = AllianceFilter::All;
    search_.SetText({});
    list_.ScrollToEnd();
}

// Sets the filter directly instead of through Choose, so the scroll position stays until the text
// changes.
void AllianceBrowser::BeginSearch() {
    filter_ = AllianceFilter::All;
    search_.Focus();
}

void AllianceBrowser::UpdateInput(const ui::Input& input) {
    search_.Update(input);
    // Set before the list's update, so that this frame's wheel and drag already follow the current
    // column.
    list_.SetOptions(state_.Column() == AllianceColumn::Members ? BarOnly : FreeScrolling);
    list_.Update(input);

    for (const FilterCard& card : FilterCards) {
        if (input.Pressed(card.Area()))
            Choose(card.filter);
    }
    // Needs a selection and no loading or other work in progress. DrawAllianceSelectionDetails
    // hands the same rectangle and MayJoin to the button, so its look and its effect agree.
    if (input.Pressed(AllianceActionRect) && state_.Selected() && MayJoin())
        state_.AskToJoin(*state_.Selected());
    else if (input.Pressed(AllianceListRect))
        PressList(input);
}

// Gives indices in ascending order, not copies. If only places 1 and 4 pass, the result is {1, 4}
// and the second row shows the alliance at place 4. The indices hold only until the list changes,
// so callers use them at once.
std::vector<std::size_t> AllianceBrowser::Matches() const {
    const std::vector<AllianceData>& alliances = state_.Lists().GetAvailableAlliances();
    const std::string search = core::Trim(search_.Text());
    std::vector<std::size_t> places;
    for (std::size_t place = 0; place < alliances.size(); ++place) {
        if (AllianceMatches(alliances[place], filter_, search))
            places.push_back(place);
    }
    return places;
}

void AllianceBrowser::Choose(AllianceFilter filter) {
    filter_ = filter;
    ScrollToTop();
    // Comes last, when filter and scroll position are already set, so whatever the callback opens
    // finds the browser in its new state.
    if (filter == AllianceFilter::Create)
        links_.beginFounding();
}

void AllianceBrowser::PressList(const ui::Input& input) {
    const std::vector<std::size_t> matches = Matches();
    const auto press = PressedRow(input, list_, matches.size(), RowHeight);
    if (!press)
        return;
    // The pressed index counts the filtered rows and has to go through `matches` to reach the
    // alliance. The reference points into the state's list, so Select must leave that list in
    // place until openDetails has run.
    const AllianceData& alliance = state_.Lists().GetAvailableAlliances()[matches[press->index]];
    state_.Select(alliance.AllianceId);
    if (press->IsInColumnOf(RowNameRect))
        links_.openDetails(alliance);
}

// What is drawn later covers what came before, so the panel frame must precede the search box,
// headings and rows.
void AllianceBrowser::Draw(ui::Gui& gui) {
    DrawAllianceFilters(gui);
    DrawPanelFrame(gui, {270, 202, 646, 442});
    gui.Label({283, 208, 285, 38}, T("ALLIANZEN ENTDECKEN", "DISCOVER ALLIANCES"),
              ui::PopupTitleStyle.WithSize(22).Wrapped(false));
    search_.Draw(gui, T("Allianznamen suchen …", "Search alliance names …"));
    DrawHeadings(gui);
    DrawList(gui);
    DrawAllianceSelectionDetails(gui);
}

void AllianceBrowser::DrawAllianceFilters(ui::Gui& gui) const {
    for (const FilterCard& card : FilterCards) {
        const Rect area = card.Area();
        DrawCardFrame(gui, area, card.accent, card.filter == filter_, 0.18f, Rgb(9, 25, 38));
        gui.Label({80, area.y + 8, 162, 25}, card.title.Text(), ui::PopupLabelStyle);
        gui.Label({80, area.y + 34, 162, 20}, card.subtitle.Text(), ui::RankingMutedStyle.WithSize(13));
    }
}

void AllianceBrowser::DrawList(ui::Gui& gui) {
    const std::vector<std::size_t> matches = Matches();
    list_.DrawRows(gui, static_cast<int>(matches.size()), RowHeight, [&](int row, float top) {
        // Kept in a variable for the length of the lambda, so that the shift covers all of
        // DrawRow, whose coordinates start at the row's own corner.
        const auto shift = gui.Translated({0, top});
        DrawRow(gui, row, matches[row]);
    });
    if (matches.empty())
        gui.Label({300, 375, 580, 40}, T("Keine passenden Allianzen gefunden.", "No matching alliances found."),
                  ui::PopupChoiceStyle);
}

// `row` counts what is shown and sets the banding; `place` counts the whole list and gives the
// number. With a filter on, the first row may therefore read 5, for place 4.
void AllianceBrowser::DrawRow(ui::Gui& gui, int row, std::size_t place) const {
    const AllianceData& alliance = state_.Lists().GetAvailableAlliances()[place];
    const bool own = state_.IsOwn(alliance);
    DrawRowBand(gui, row, RowRect);
    if (own)
        gui.DrawSolidRect(RowRect, ui::Cyan.WithAlpha(0.16f));
    // Laid over the band and the tint for one's own alliance, so a row that is both shows both
    // colours. The tints come before the labels, which would otherwise be coloured too.
    if (const AllianceData* selected = state_.Selected(); selected && selected->AllianceId == alliance.AllianceId)
        gui.DrawSolidRect(RowRect, ui::MenuYellow.WithAlpha(0.16f));

    gui.Label({7, 7, 35, 26}, std::to_string(place + 1), RowStyle);
    DrawAllianceEmblem(gui, pictures_, {45, 5, 29, 28}, alliance);
    gui.Label(RowNameRect, (own ? "◆ " : "") + alliance.Name, RowStyle);
    gui.Label({216, 7, 126, 26}, AllianceFactionName(alliance.Faction), MutedRowStyle);
    gui.Label({344, 7, 62, 26}, fmt::format("{}/{}", alliance.MemberCount, alliance.MaxMembers), RowStyle);
    gui.Label({408, 7, 62, 26}, FormatAlliancePower(alliance.Power), RowStyle);

    const Color statusColor = AllianceStatusColor(alliance.RecruitmentStatus);
    gui.DrawSolidRect({477, 15, 8, 8}, statusColor);
    gui.Label({491, 7, 105, 26}, AllianceStatusName(alliance.RecruitmentStatus), MutedRowStyle.WithColor(statusColor));
    gui.Hotspot(RowRect);
    // The last line of the row: 38 + 1 = 39, the RowHeight. A new height needs a new position
    // here.
    DrawRowSeparator(gui, {2, 38, 591, 1});
}

// Reads the selection from the state and not from Matches, so an alliance stays on show, and can
// be joined, even when filter or search hides its row.
void AllianceBrowser::DrawAllianceSelectionDetails(ui::Gui& gui) const {
    const AllianceData* selected = state_.Selected();
    gui.DrawChamferedFrame({282, 554, 621, 78}, Rgb(5, 28, 43), selected ? ui::MenuYellow : PanelBorder, 1, 5);
    if (!selected) {
        gui.Label({296, 571, 590, 35},
                  T("Wähle eine Allianz für Details und Beitrittsstatus.",
                    "Select an alliance for details and joining status."),
                  ui::RankingMutedStyle);
        return;
    }
    const std::string ownMark = state_.IsOwn(*selected) ? T(" · DEINE ALLIANZ", " · YOUR ALLIANCE") : "";
    gui.Label({296, 560, 420, 28}, TaggedName(selected->Tag, selected->Name) + ownMark, ui::PopupLabelStyle);
    gui.Label({296, 586, 430, 36}, OnOneLine(selected->Description), ui::RankingMutedStyle);
    DrawJoinButton(gui, AllianceActionRect, state_.OfferOf(*selected), OptionStyle(false), MayJoin());
}

} // namespace zentara::rankings
