/*
 * Lets an administrator pick a finished month and have the server finalize its ranking. The arrows
 * change month_, the main entry opens a question, and only a yes to that question starts the
 * request. While it runs, UpdateInput ignores presses; the outcome then shows in the status line.
 * Caption, question and result each compare the month with LastMonth(), because their texts
 * mention the points reset for last month alone.
 */
#include "liveops/MonthFinalization.h"

#include "liveops/AdminLook.h"
#include "services/IRankingService.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>

namespace zentara::liveops {
namespace {

using protocol::YearMonth;
namespace PeriodRules = protocol::RankingHistoryPeriodRules;

constexpr Rect AdminMonthPreviousRect{660, 486, 48, 44};
constexpr Rect AdminMonthNextRect{1082, 486, 48, 44};
constexpr Rect AdminMonthFinalizeRect{660, 540, 470, 50};
constexpr Rect AdminMonthConfirmRect{410, 390, 210, 50};
constexpr Rect AdminMonthCancelRect{660, 390, 210, 50};
constexpr ui::QuestionLayout ConfirmationLayout{.panel = {330, 260, 620, 210},
                                                .text = {370, 288, 540, 70},
                                                .yes = AdminMonthConfirmRect,
                                                .no = AdminMonthCancelRect};

// Pads with zeros: March 2025 becomes 03/2025, or 03 / 2025 with the wider separator that Draw
// passes.
std::string Written(YearMonth month, std::string_view separator = "/") {
    return fmt::format("{:02}{}{:04}", month.month, separator, month.year);
}

} // namespace

// The initializer of month_ calls LastMonth(), which reads clock_, so clock_ has to stay declared
// above month_.
MonthFinalization::MonthFinalization(services::IRankingService& rankings, const core::Clock& clock)
    : rankings_(rankings), clock_(clock), month_(LastMonth()), confirmation_(ConfirmationLayout) {}

void MonthFinalization::Reset() {
    Select(LastMonth());
    // An open question names the month chosen before, but its yes would finalize whatever month_
    // holds by then, so it must not survive the change.
    confirmation_.Close();
}

void MonthFinalization::UpdateInput(const ui::Input& input) {
    // Blocks the arrows too, so browsing can't replace the status of the running request.
    if (request_.IsBusy())
        return;
    if (input.Pressed(AdminMonthPreviousRect) && month_.year > PeriodRules::EarliestYear)
        Select(month_.PlusMonths(-1));
    else if (input.Pressed(AdminMonthNextRect))
        Select(std::min(month_.PlusMonths(1), LastMonth()));
    else if (input.Pressed(AdminMonthFinalizeRect))
        AskToFinalize();
}

void MonthFinalization::Draw(ui::Gui& gui) const {
    const bool free = !request_.IsBusy();
    const std::string caption = month_ == LastMonth() ? T("ABSCHLIESSEN + PUNKTE RESET", "FINALIZE + RESET POINTS")
                                                      : T("MONAT ABSCHLIESSEN", "FINALIZE MONTH");
    gui.Label({660, 452, 470, 30}, T("MONATSABSCHLUSS NACHHOLEN", "FINALIZE MISSED MONTH"), ui::RankingHeaderStyle);
    gui.Button(AdminMonthPreviousRect, "‹", ui::ButtonStyle);
    gui.Label({725, 492, 340, 35}, Written(month_, " / "), ui::PopupChoiceStyle);
    gui.Button(AdminMonthNextRect, "›", ui::ButtonStyle, free && month_ < LastMonth());
    DrawStatus(gui, {660, 592, 470, 36}, request_, ui::RankingMutedStyle.Wrapped());

    // The guard acts until the end of the scope, so it covers the entry below, while the status
    // above is drawn without it.
    const auto enabled = gui.EnabledIf(free);
    DrawMenuEntry(gui, AdminMonthFinalizeRect, caption, ui::Orange);
}

// Asks the clock on each call, so the answer moves on when a month ends, while month_ stays as
// chosen until Select is called.
YearMonth MonthFinalization::LastMonth() const {
    return PeriodRules::LastFinishedMonth(clock_.UtcNow());
}

// A status tells of the month that was chosen when it appeared, so a new choice clears it.
void MonthFinalization::Select(YearMonth month) {
    month_ = month;
    request_.SetStatus({});
}

void MonthFinalization::AskToFinalize() {
    const std::string month = Written(month_);
    const std::string question =
        month_ == LastMonth()
            ? T("Ranking {} abschließen, Auszeichnungen vergeben und Punkte auf 1.000 setzen?",
                "Finalize ranking {}, grant awards and reset points to 1,000?", month)
            : T("Ranking {} abschließen und Auszeichnungen vergeben?", "Finalize ranking {} and grant awards?", month);
    confirmation_.Ask(
        {.text = question, .yes = T("ABSCHLIESSEN", "FINALIZE"), .no = CancelCaption.Text(), .onYes = [this] {
             FinalizeSelectedAdminMonth();
         }});
}

void MonthFinalization::FinalizeSelectedAdminMonth() {
    // The callback keeps its own copy of the month, because Reset may change month_ while the
    // request is running and the result has to name the month that was sent.
    request_.Run(rankings_.FinalizeMonthAdminAsync(month_.year, month_.month),
                 {.working = core::TextPair("Monatsabschluss läuft …", "Finalizing month …"),
                  .failure = core::TextPair("Monatsabschluss fehlgeschlagen: {}", "Monthly finalization failed: {}"),
                  .logPrefix = "[RANKING] Manual finalization failed: "},
                 [this, month = month_](const protocol::MonthlyRankingSnapshotData& snapshot) {
                     // With an empty ranking there is no front element to read, so a dash takes
                     // the winner's place.
                     const std::string winner = snapshot.TopThree.empty() ? "—" : snapshot.TopThree.front().DisplayName;
                     request_.SetStatus(ResultText(month, winner));
                 });
}

core::TextPair MonthFinalization::ResultText(YearMonth month, const std::string& winner) const {
    if (month == LastMonth())
        return core::TextPair::Format("{} abgeschlossen · Punkte: 1.000 · Sieger: {}",
                                      "{} finalized · points: 1,000 · winner: {}", Written(month), winner);
    return core::TextPair::Format("{} abgeschlossen · Sieger: {}", "{} finalized · winner: {}", Written(month), winner);
}

} // namespace zentara::liveops
