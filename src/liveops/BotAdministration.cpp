/*
 * Runs the administrators' page for bots: a configuration form, a searchable list, a simulation
 * button and a popup for renaming. Requests that return the bot data end in
 * ApplyBotAdministrationData, which refills the form and replaces the list. The page reports
 * through request_, the popup through renaming_, and renamedBot_ decides which of the two takes
 * input. Drawing and pressing use the same rectangles, columns and filtered list, so a change to
 * one of these moves both together.
 */
#include "liveops/BotAdministration.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "liveops/AdminLook.h"
#include "services/IZentaraBotAdministrationService.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>

namespace zentara::liveops {
namespace {

constexpr Rect BotAdministrationSearchRect{820, 356, 360, 28};
constexpr Rect BotAdministrationSaveRect{70, 398, 230, 45};
constexpr Rect BotAdministrationSimulationRect{315, 398, 330, 45};
constexpr Rect BotAdministrationRefreshRect{660, 398, 250, 45};
constexpr Rect BotAdministrationListRect{55, 488, 1145, 140};
constexpr Rect BotAdministrationBackRect{1010, 640, 190, 42};
constexpr Rect BotRenamePanelRect{350, 220, 580, 245};
constexpr Rect BotRenameInputRect{405, 310, 470, 38};
constexpr Rect BotRenameSaveRect{405, 385, 220, 48};
constexpr Rect BotRenameCancelRect{655, 385, 220, 48};

// Shared by the simulation and the fetch after it, so the status does not change between the two
// steps.
constexpr Bilingual SimulationRunning{"Simulation läuft …", "Simulation running …"};
constexpr Bilingual SimulationFailed{"Simulation fehlgeschlagen: ", "Simulation failed: "};

constexpr float RowHeight = 30;
constexpr float ListEndGap = 4;

/// From the list's left edge. Both of its edges belong to a column.
struct Column {
    Bilingual heading;
    float x;
    float width;

    // The height of 28 leaves a gap of 2 between rows that are 30 apart.
    constexpr Rect At(float top) const { return {x, top, width, 28}; }
    constexpr bool Contains(float pointX) const { return pointX >= x && pointX <= x + width; }
};

constexpr Column NameColumn{{"Name", "Name"}, 4, 231};
constexpr Column StatusColumn{{"Status", "Status"}, 755, 180};
// In the order of the figures in DrawRow, which are matched by index. Swapping two entries on one
// side alone still compiles and puts values under the wrong heading.
constexpr std::array<Column, 6> FigureColumns{{{{"Allianz", "Alliance"}, 245, 150},
                                               {{"Skill", "Skill"}, 405, 52},
                                               {{"Aktivität", "Activity"}, 460, 70},
                                               {{"Rating", "Rating"}, 535, 65},
                                               {{"W/L", "W/L"}, 605, 75},
                                               {{"Matches", "Matches"}, 685, 65}}};

void DrawRow(ui::Gui& gui, const protocol::BotAdministrationEntry& bot, float top) {
    const std::array<std::string, FigureColumns.size()> figures{bot.Alliance,
                                                                std::to_string(bot.Skill),
                                                                std::to_string(bot.Activity),
                                                                std::to_string(bot.Rating),
                                                                fmt::format("{}/{}", bot.Wins, bot.Losses),
                                                                std::to_string(bot.Matches)};
    // Name and status are drawn as buttons, but PressList handles their presses by column.
    gui.Button(NameColumn.At(top), bot.DisplayName, ui::PlainButtonStyle.WithSize(16).Aligned(ui::Align::MiddleLeft));
    for (std::size_t index = 0; index < figures.size(); ++index)
        gui.Label(FigureColumns[index].At(top), figures[index], ui::RankingRowStyle);
    gui.Button(StatusColumn.At(top), bot.Active ? T("AKTIV", "ACTIVE") : T("INAKTIV", "INACTIVE"),
               bot.Active ? ui::PlainButtonStyle : ui::PlainButtonStyle.WithColor(ui::Orange));
}

std::string Summary(const protocol::BotAdministrationData& data) {
    // One decimal, with a comma in German: 1234.5 becomes "1234,5".
    const std::string average = core::ReplaceAll(core::FormatFixed(data.AverageRating, 1), ".", T(",", "."));
    const std::string lastRun = data.LastSimulationAt ? core::FormatLocalDateTime(*data.LastSimulationAt) : "–";
    return T("Bots: {}   Aktiv: {}\nRating min./max./Ø: {} / {} / {}\nLetzter Lauf: {}",
             "Bots: {}   Active: {}\nRating min/max/avg: {} / {} / {}\nLast run: {}", data.BotCount, data.ActiveBots,
             data.MinRating, data.MaxRating, average, lastRun);
}

} // namespace

BotAdministration::BotAdministration(ui::Navigation& navigation, services::IZentaraBotAdministrationService& service)
    : navigation_(navigation), service_(service),
      list_(BotAdministrationListRect, {.alwaysShowsBar = false, .gapAfterRows = ListEndGap}),
      search_(BotAdministrationSearchRect, ui::TextFieldStyle, BotFieldOptions([this] { list_.ScrollTo(0); })),
      newName_(BotRenameInputRect, ui::RankingInputStyle, BotFieldOptions()) {}

void BotAdministration::Open() {
    navigation_.Show(ui::ScreenMode::BotAdministration);
    list_.ScrollTo(0);
    search_.SetText({});
    // OnEscape leaves renamedBot_ set, so a popup left that way is closed here, before the page is
    // used again.
    CloseRenamePopup();
    // With a request still running no second one is started; the page shows what data_ holds until
    // a response replaces it.
    if (!IsBusy())
        LoadBotAdministration();
}

void BotAdministration::UpdateInput(ui::Input& input) {
    // The popup is modal: while a bot is being renamed, neither the list nor the buttons beneath
    // it see the input.
    if (renamedBot_)
        return UpdateRenamePopup(input);

    // While a field has the focus, the keys belong to the text and must not scroll the list.
    list_.SetKeys(form_.Fields().Focused() || search_.IsFocused() ? ui::ScrollKeys::Never : ui::ScrollKeys::Always);
    // While a request runs the list still scrolls, but a press on it starts nothing, not even a drag.
    list_.SetTakesPresses(!IsBusy());
    list_.Update(input);
    // Checked before the busy test, so the page can be left while a request runs.
    if (input.Pressed(BotAdministrationBackRect))
        return OnEscape();
    if (IsBusy())
        return;

    form_.UpdateInput(input);
    search_.Update(input);
    // One chain, so a single press starts at most one request.
    if (input.Pressed(BotAdministrationSaveRect))
        SaveConfiguration();
    else if (input.Pressed(BotAdministrationSimulationRect))
        RunSimulation();
    else if (input.Pressed(BotAdministrationRefreshRect))
        LoadBotAdministration();
    else if (const auto press = list_.PressedAt(input))
        PressList(*press);
}

void BotAdministration::OnTextInput(char32_t character) {
    form_.Fields().Type(character);
    search_.Type(character);
    newName_.Type(character);
}

void BotAdministration::OnEscape() {
    BlurFields();
    navigation_.Show(ui::ScreenMode::Admin);
}

void BotAdministration::BlurFields() {
    form_.Fields().Blur();
    search_.Blur();
    newName_.Blur();
}

// The pointers lead into data_ and are good only until the next response replaces it, so callers
// fetch the list anew instead of keeping it. Without data the result is empty; a search of nothing
// but spaces matches every bot.
std::vector<const BotAdministration::Bot*> BotAdministration::VisibleBots() const {
    std::vector<const Bot*> visible;
    if (!data_)
        return visible;
    const std::string wanted = core::Trim(search_.Text());
    for (const Bot& bot : data_->Bots)
        if (wanted.empty() || core::ContainsIgnoreCase(bot.DisplayName, wanted))
            visible.push_back(&bot);
    return visible;
}

void BotAdministration::PressList(Vec2 point) {
    const std::vector<const Bot*> bots = VisibleBots();
    // A press at y = 65 falls in row 2, counted from 0. Negative values are raised to 0 first,
    // since converting them to an unsigned type is undefined.
    const auto row = static_cast<std::size_t>(std::max(0.0f, point.y) / RowHeight);
    // Presses below the last row, or on a list without matches, end here.
    if (row >= bots.size())
        return;
    const Bot& bot = *bots[row];
    // A press that a column takes does not go on to drag the list.
    if (StatusColumn.Contains(point.x)) {
        list_.LetGo();
        // Asks for the opposite of the state on display. The row itself changes only when the
        // response brings new data.
        Request(service_.SetActiveAsync(bot.Id, !bot.Active), {"Botstatus wird gespeichert …", "Saving bot status …"},
                {"Änderung fehlgeschlagen: ", "Change failed: "});
    } else if (NameColumn.Contains(point.x)) {
        list_.LetGo();
        // Characters are offered to the form, the search and the name field alike, so the others
        // give up the focus before the name field takes it.
        BlurFields();
        // A copy, so the popup keeps its bot even if data_ is replaced. Setting it is what opens
        // the popup.
        renamedBot_ = bot;
        // Clears the message of an earlier renaming, which would otherwise greet the next bot.
        renaming_.SetStatus({});
        newName_.SetText(bot.DisplayName);
        newName_.Focus();
    }
}

// Common path of the requests that answer with the full bot data: the data is applied first, then
// the done text becomes the status. The failure text keeps a "{}" behind its prefix as the place
// for the reason.
void BotAdministration::Request(Task<Data> request, const Bilingual& working, const Bilingual& failure,
                                core::TextPair done) {
    request_.Run(std::move(request), {.working = working, .failure = core::Prefixed(failure, {"{}", "{}"})},
                 [this, done = std::move(done)](Data data) {
                     ApplyBotAdministrationData(std::move(data));
                     request_.SetStatus(done);
                 });
}

void BotAdministration::ApplyBotAdministrationData(Data data) {
    // Reads the configuration before the next line moves data away; the other order would fill the
    // form from a moved-from object.
    form_.Populate(data.Configuration);
    data_ = std::move(data);
}

void BotAdministration::LoadBotAdministration() {
    Request(service_.GetAsync(), {"Botdaten werden geladen …", "Loading bot data …"},
            {"Zugriff fehlgeschlagen: ", "Access failed: "});
}

void BotAdministration::SaveConfiguration() {
    try {
        // Parse runs before the request exists, so an invalid entry throws here, sends nothing and
        // is reported by the catch below.
        Request(service_.UpdateConfigurationAsync(form_.Parse()),
                {"Konfiguration wird gespeichert …", "Saving configuration …"}, SaveFailedPrefix,
                core::TextPair("Konfiguration gespeichert.", "Configuration saved."));
    } catch (const std::invalid_argument& error) {
        request_.SetError(core::Prefixed(SaveFailedPrefix, core::MessageOf(error)));
    }
}

void BotAdministration::RunSimulation() {
    request_.Run(service_.RunSimulationAsync(),
                 {.working = SimulationRunning, .failure = core::Prefixed(SimulationFailed, {"{}", "{}"})},
                 [this](const protocol::BotSimulationResult& result) {
                     // The simulation returns only a summary, so a second request fetches the
                     // changed bots. The done text is formatted now, while result is still valid:
                     // 12 matches with status "ok" give "12 matches simulated (ok)."
                     Request(service_.GetAsync(), SimulationRunning, SimulationFailed,
                             core::TextPair::Format("{} Matches simuliert ({}).", "{} matches simulated ({}).",
                                                    result.MatchesSimulated, result.Status));
                 });
}

void BotAdministration::UpdateRenamePopup(const ui::Input& input) {
    newName_.Update(input);
    // The name can be edited while a request runs, but not sent.
    if (input.Pressed(BotRenameSaveRect) && !IsBusy())
        SaveName();
    else if (input.Pressed(BotRenameCancelRect))
        CloseRenamePopup();
}

void BotAdministration::SaveName() {
    // Trimmed once, so the check, the comparison and the request all use the same name.
    const std::string name = core::Trim(newName_.Text());
    if (!protocol::IsValidBotName(name))
        return renaming_.SetError(core::TextPair(
            "Der Name muss 3–32 Zeichen lang sein. Erlaubt sind Buchstaben, Zahlen, Leerzeichen, -, _ und '.",
            "The name must be 3–32 characters. Letters, digits, spaces, -, _ and ' are allowed."));
    const auto hasThatName = [&](const Bot& other) {
        // The bot itself is left out, so "max" can become "Max", while another bot called "MAX"
        // blocks the name.
        return other.Id != renamedBot_->Id && core::EqualsIgnoreCase(other.DisplayName, name);
    };
    // data_ is read without a test, because the popup opens only from a row of that data.
    if (std::any_of(data_->Bots.begin(), data_->Bots.end(), hasThatName))
        return renaming_.SetError(
            core::TextPair("Dieser Botname wird bereits verwendet.", "This bot name is already in use."));

    // Sends the active state along unchanged, as it was when the popup opened.
    renaming_.Run(service_.RenameAsync(renamedBot_->Id, renamedBot_->Active, name),
                  {.working = core::TextPair("Name wird gespeichert …", "Saving name …"),
                   .failure = core::Prefixed(SaveFailedPrefix, {"{}", "{}"})},
                  [this](Data data) {
                      ApplyBotAdministrationData(std::move(data));
                      // Success is reported on the page, since the popup and its own status line
                      // vanish with the next call.
                      request_.SetStatus(core::TextPair("Botname gespeichert.", "Bot name saved."));
                      CloseRenamePopup();
                  });
}

void BotAdministration::CloseRenamePopup() {
    // An empty renamedBot_ is the closed state. The text may stay, as PressList sets it anew for
    // the next bot.
    renamedBot_.reset();
    newName_.Blur();
}

void BotAdministration::Draw(ui::Gui& gui) {
    {
        // Holds the page disabled until the end of this block. The popup is drawn after the block,
        // or its own controls would be disabled too.
        const auto enabled = gui.EnabledIf(!renamedBot_);
        gui.DrawSignalWindowFrame({30, 20, 1220, 680}, ToolFill);
        gui.Label({60, 38, 1160, 42}, T("BOTVERWALTUNG", "BOT ADMINISTRATION"), ui::PopupTitleStyle);
        DrawTools(gui);
        if (data_)
            gui.Label({660, 92, 520, 130}, Summary(*data_), ui::SmallStyle);
        DrawStatus(gui, {660, 235, 520, 100}, request_, ui::SmallStyle);
        DrawList(gui);
        // Outside DrawTools and its busy state, because going back also works during a request.
        gui.Button(BotAdministrationBackRect, BackCaption.Text());
    }
    if (renamedBot_)
        DrawBotRenamePopup(gui);
}

void BotAdministration::DrawTools(ui::Gui& gui) {
    constexpr ui::Style ToolStyle = ui::ButtonStyle.WithSize(20);
    const auto enabled = gui.EnabledIf(!IsBusy());
    form_.Draw(gui);
    gui.Label({660, 356, 150, 28}, T("BOT SUCHEN", "SEARCH BOT"), ui::SmallStyle);
    search_.Draw(gui);
    gui.Button(BotAdministrationSaveRect, SaveCaption.Text(), ToolStyle);
    gui.Button(BotAdministrationSimulationRect, T("SIMULATION JETZT AUSFÜHREN", "RUN SIMULATION NOW"), ToolStyle);
    gui.Button(BotAdministrationRefreshRect, RefreshCaption.Text(), ToolStyle);
}

void BotAdministration::DrawList(ui::Gui& gui) {
    const auto drawHeading = [&](const Column& column) {
        // Column positions count from the list's left edge, so headings are shifted by its x of
        // 55: "Name" starts at 59. From 460 they reach down to 488, where the list begins.
        gui.Label(column.At(460).Moved(BotAdministrationListRect.x, 0), column.heading.Text(), ui::RankingHeaderStyle);
    };
    drawHeading(NameColumn);
    std::for_each(FigureColumns.begin(), FigureColumns.end(), drawHeading);
    drawHeading(StatusColumn);

    const auto enabled = gui.EnabledIf(!IsBusy());
    // Has to live until DrawRows returns, as the callback looks up its rows in it.
    const std::vector<const Bot*> bots = VisibleBots();
    list_.DrawRows(gui, static_cast<int>(bots.size()), RowHeight,
                   [&](int row, float top) { DrawRow(gui, *bots[row], top); });
}

void BotAdministration::DrawBotRenamePopup(ui::Gui& gui) {
    gui.DrawVeil(0.72f);
    gui.DrawSignalWindowFrame(BotRenamePanelRect, Rgb(3, 18, 30));
    gui.Label({390, 238, 500, 48}, T("BOT UMBENENNEN", "RENAME BOT"), ui::PopupTitleStyle);
    newName_.Draw(gui);
    DrawStatus(gui, {370, 349, 540, 35}, renaming_);
    // Placed after the field and the status, so a running request disables just the buttons.
    const auto enabled = gui.EnabledIf(!IsBusy());
    gui.Button(BotRenameSaveRect, SaveCaption.Text());
    gui.Button(BotRenameCancelRect, CancelCaption.Text());
}

} // namespace zentara::liveops
