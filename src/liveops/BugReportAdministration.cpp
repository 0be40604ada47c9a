/*
 * Shows administrators the players' bug reports and lets them read them, change their status and
 * delete them. Loading, changing a status and deleting go through one request slot, and each
 * answer brings the full list, which ApplyAdminBugReports puts in place before it brings the
 * selection, the delete question and the unread count into line. PollIfDue runs the same load on a
 * timer, so an answer can arrive while the screen is hidden or the question is open.
 */
#include "liveops/BugReportAdministration.h"

#include "core/Math.h"
#include "core/Preferences.h"
#include "core/Text.h"
#include "liveops/AdminLook.h"
#include "services/IPlayerProfileService.h"
#include "services/ZentaraBugReportService.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>
#include <cmath>

namespace zentara::liveops {
namespace {

using protocol::ZentaraBugReport;
namespace Statuses = protocol::ZentaraBugReportStatuses;

constexpr Rect BugReportAdminListRect{45, 110, 365, 500};
constexpr Rect BugReportAdminRefreshRect{45, 625, 210, 44};
constexpr Rect BugReportAdminDeleteRect{835, 625, 170, 44};
constexpr Rect BugReportAdminBackRect{1020, 625, 215, 44};
constexpr ui::QuestionLayout DeleteQuestionLayout{.title = {440, 260, 400, 55}, .text = {445, 330, 390, 55}};

constexpr float RowHeight = 68;
constexpr float RowInset = 6;
constexpr float ListWheelStep = 70;
constexpr float SmallestWheelTurn = 0.01f;
constexpr int ShortIdLength = 8;
constexpr int LongestRowHeadline = 50; ///< Beyond this it would shrink until nobody could read it.

// Captions pair with Statuses::All by index. The array size follows All, so a new status without a
// caption still compiles and gets a blank button.
constexpr std::array<std::string_view, Statuses::All.size()> StatusCaptions{"NEU / NEW", "IN BEARBEITUNG",
                                                                            "ERLEDIGT / RESOLVED"};

struct TextBox {
    std::string_view title;
    std::string ZentaraBugReport::*text;
    Rect frame;
};

// Each frame needs 24 above it for its title: the second starts at 346 and its title at 322, just
// under the first frame's end at 318. The last frame ends at 564, 4 above the status buttons.
constexpr TextBox TextBoxes[] = {
    {"BESCHREIBUNG / DESCRIPTION", &ZentaraBugReport::Description, {440, 228, 780, 90}},
    {"SCHRITTE / STEPS", &ZentaraBugReport::ReproductionSteps, {440, 346, 780, 72}},
    {"ERWARTET / EXPECTED", &ZentaraBugReport::ExpectedResult, {440, 446, 780, 48}},
    {"TATSÄCHLICH / ACTUAL", &ZentaraBugReport::ActualResult, {440, 522, 780, 42}},
};

constexpr Rect BugReportAdminStatusRect(std::size_t index) {
    return {440 + 250 * static_cast<float>(index), 568, 235, 38};
}

std::string Headline(const ZentaraBugReport& report, const std::string& withoutReference) {
    return (core::IsBlank(report.ReferenceNumber) ? withoutReference : report.ReferenceNumber) + " · " + report.Subject;
}

void DrawBugReportAdminText(ui::Gui& gui, const TextBox& box, std::string_view text, ui::ScrollArea& scroll) {
    constexpr ui::Style Style = ui::SmallStyle.Aligned(ui::Align::UpperLeft).Padded(8, ui::ScrollArea::BarWidth, 2, 2);
    gui.Label({box.frame.x, box.frame.y - 24, box.frame.width, 24}, box.title, ui::RankingHeaderStyle);
    gui.DrawChamferedFrame(box.frame, WellFill, WellBorder, 1, 5);

    const std::string_view shown = core::IsBlank(text) ? "—" : text;
    const float width = scroll.Viewport().width;
    // Measured with the same width and padding as the label drawn below; if they differed, the
    // scroll range would not match the text.
    const float height = gui.TextHeight(shown, Style, width);
    scroll.Draw(gui, height, [&] { gui.Label({0, 0, width, height}, shown, Style.FixedSize()); });
}

} // namespace

BugReportAdministration::BugReportAdministration(ui::Navigation& navigation, services::ZentaraBugReportService& service,
                                                 const services::IPlayerProfileService& profile,
                                                 core::Preferences& preferences, const core::Clock& clock)
    : navigation_(navigation), service_(service), profile_(profile), preferences_(preferences), clock_(clock),
      list_(BugReportAdminListRect, {.wheelStep = ListWheelStep, .dragsContent = false, .alwaysShowsBar = false}),
      deleteQuestion_(DeleteQuestionLayout) {
    // One scroll area for each entry of TextBoxes, in the same order, since DrawReport uses one
    // index for both. The inset of 2 keeps scrolled text off the frame's border.
    for (const TextBox& box : TextBoxes)
        textBoxes_.emplace_back(box.frame.Inset(2), ui::ScrollOptions{.wheelStep = 20, .alwaysShowsBar = false});
}

void BugReportAdministration::Open() {
    navigation_.Show(ui::ScreenMode::BugReportAdministration);
    // With no selection left, the answer selects the first report, if there is one, and as the
    // screen is showing by now, Select also marks it as read.
    selectedId_.clear();
    deleteQuestion_.Close();
    list_.ScrollTo(0);
    LoadAdminBugReports();
}

void BugReportAdministration::PollIfDue() {
    if (clock_.UnscaledTime() >= nextPollAt_)
        LoadAdminBugReports();
}

void BugReportAdministration::ForgetReports() {
    request_.Reset();
    reports_.clear();
    unreadCount_ = 0;
    // Makes the next PollIfDue load the list without waiting for the rest of the interval.
    nextPollAt_ = 0;
}

void BugReportAdministration::UpdateInput(ui::Input& input) {
    if (deleteQuestion_.IsOpen()) {
        // The list can still be read through to the report in question; the question takes every press.
        TurnListByWheel(input);
        return deleteQuestion_.UpdateInput(input);
    }

    list_.Update(input);
    for (ui::ScrollArea& box : textBoxes_)
        box.Update(input);
    if (const auto press = list_.PressedAt(input)) {
        // The inset comes off first because rows are drawn RowInset lower: y 80 gives (80 - 6) /
        // 68, so row 1, while y 3 gives row -1 and is ignored. Truncation instead of the floor
        // would turn that into row 0. Presses below the last report fail the second test.
        if (const int row = core::FloorToInt((press->y - RowInset) / RowHeight); row >= 0 && row < std::ssize(reports_))
            Select(reports_[row].Id);
    }

    // Looked up after the list press, so a report selected in this same call already counts. An id
    // that is no longer in the list counts as no selection, and no status change is sent for it.
    const bool hasSelection = Find(selectedId_) != nullptr;
    for (std::size_t index = 0; index < Statuses::All.size(); ++index)
        if (input.Pressed(BugReportAdminStatusRect(index)) && hasSelection && !request_.IsBusy())
            Request(service_.SetStatusAdminAsync(selectedId_, Statuses::All[index]));
    if (input.Pressed(BugReportAdminRefreshRect))
        LoadAdminBugReports();
    else if (input.Pressed(BugReportAdminDeleteRect) && hasSelection)
        AskToDelete(selectedId_);
    else if (input.Pressed(BugReportAdminBackRect))
        OnEscape();
}

void BugReportAdministration::TurnListByWheel(const ui::Input& input) {
    if (input.Hovers(BugReportAdminListRect) && std::abs(input.Wheel()) > SmallestWheelTurn)
        list_.ScrollBy(input.Wheel() > 0 ? -ListWheelStep : ListWheelStep);
}

void BugReportAdministration::OnEscape() {
    if (deleteQuestion_.IsOpen())
        deleteQuestion_.Close();
    else
        navigation_.Show(ui::ScreenMode::MessagingAdministration);
}

void BugReportAdministration::LoadAdminBugReports() {
    // The early return leaves nextPollAt_ alone, so a due poll that finds the slot busy tries
    // again at the next call.
    if (request_.IsBusy())
        return;
    // Set at the start of the request and not in the answer, so a failed load also waits
    // PollSeconds before the next poll.
    nextPollAt_ = clock_.UnscaledTime() + PollSeconds;
    Request(service_.GetAdminAsync(), core::TextPair("Bugreports werden geladen …", "Loading bug reports …"));
}

void BugReportAdministration::Request(Task<std::vector<Report>> request, core::TextPair working) {
    request_.Run(std::move(request), {.working = std::move(working)},
                 [this](std::vector<Report> reports) { ApplyAdminBugReports(std::move(reports)); });
}

void BugReportAdministration::ApplyAdminBugReports(std::vector<Report> reports) {
    reports_ = std::move(reports);
    // Find already looks in the new list. If the report in question is gone, for instance deleted
    // by another administrator, the question closes with it.
    if (!Find(idToDelete_))
        deleteQuestion_.Close();
    // Keeps the selection while its report still exists, otherwise takes the first. With an empty
    // list selectedId_ keeps its old value, for which Find returns null.
    if (!reports_.empty())
        Select(Find(selectedId_) ? selectedId_ : reports_.front().Id);
    // Needed even after Select, which returns early for reports already read and whenever the
    // screen is not showing.
    UpdateUnreadAdminBugReports();
    request_.SetStatus(core::TextPair::Format("{} Bugreports geladen.", "{} bug reports loaded.", reports_.size()));
}

void BugReportAdministration::AskToDelete(const std::string& id) {
    idToDelete_ = id;
    // A poll can start while the question is open, so the yes may come while the slot is busy; the
    // question is then asked again. The id is copied because the argument may refer to
    // selectedId_, which a later answer can change.
    const auto deleteWhenFree = [this, id] {
        if (request_.IsBusy())
            AskToDelete(id);
        else
            Request(service_.DeleteAdminAsync(id));
    };
    deleteQuestion_.Ask(
        {.title = T("BUGREPORT LÖSCHEN?", "DELETE BUG REPORT?"),
         .text = T("Dieser Vorgang kann nicht rückgängig gemacht werden.", "This action cannot be undone."),
         .yes = DeleteCaption.Text(),
         .no = CancelCaption.Text(),
         .onYes = deleteWhenFree});
}

/// On this screen, and not in a poll, that also marks the report as read.
void BugReportAdministration::Select(const std::string& id) {
    // Only a different report scrolls the boxes back; a poll that selects the same one again
    // leaves the reader's place alone.
    if (id != selectedId_)
        for (ui::ScrollArea& box : textBoxes_)
            box.ScrollTo(0);
    selectedId_ = id;

    const std::string key = AdminBugReportReadKey(id);
    if (!navigation_.IsShowing(ui::ScreenMode::BugReportAdministration) || preferences_.GetBool(key))
        return;
    preferences_.SetBool(key, true);
    preferences_.Save();
    UpdateUnreadAdminBugReports();
}

// The pointer leads into reports_ and is valid only until the next answer replaces the list.
const ZentaraBugReport* BugReportAdministration::Find(const std::string& id) const {
    const auto found = std::find_if(reports_.begin(), reports_.end(), [&](const Report& one) { return one.Id == id; });
    return found == reports_.end() ? nullptr : &*found;
}

// The player id keeps the marks of several administrators on one device apart: player p1 and
// report r7 give Zentaris.BugReportRead.p1.r7. With another format the marks already stored would
// no longer be found.
std::string BugReportAdministration::AdminBugReportReadKey(const std::string& id) const {
    return "Zentaris.BugReportRead." + profile_.PlayerId() + "." + id;
}

void BugReportAdministration::UpdateUnreadAdminBugReports() {
    const auto isUnread = [this](const Report& report) {
        return !preferences_.GetBool(AdminBugReportReadKey(report.Id));
    };
    unreadCount_ = static_cast<int>(std::count_if(reports_.begin(), reports_.end(), isUnread));
}

void BugReportAdministration::Draw(ui::Gui& gui) {
    {
        // Held only within this block: it must end before the question is drawn, or the question's
        // own buttons would be disabled with the rest.
        const auto enabled = gui.EnabledIf(!deleteQuestion_.IsOpen());
        DrawVeiledWindow(gui, {20, 20, 1240, 680}, {45, 42, 1190, 48}, "BUG-REPORTS");
        gui.DrawChamferedFrame(BugReportAdminListRect, WellFill, ui::Cyan, 1, 6);
        list_.DrawRows(gui, static_cast<int>(reports_.size()), RowHeight,
                       [&](int row, float top) { DrawRow(gui, reports_[row], top + RowInset); });

        const Report* selected = Find(selectedId_);
        if (selected)
            DrawReport(gui, *selected);
        else
            gui.Label({455, 200, 720, 80}, T("Keine Bugreports vorhanden.", "No bug reports available."),
                      ui::SubtitleStyle);

        DrawStatus(gui, {270, 632, 540, 32}, request_);
        gui.Button(BugReportAdminRefreshRect, RefreshCaption.Text(), ui::DifficultyButtonStyle, !request_.IsBusy());
        gui.Button(BugReportAdminDeleteRect, DeleteCaption.Text(), ui::ButtonStyle, selected && !request_.IsBusy());
        gui.Button(BugReportAdminBackRect, BackCaption.Text());
    }
    deleteQuestion_.Draw(gui);
}

void BugReportAdministration::DrawRow(ui::Gui& gui, const Report& report, float top) const {
    // Makes room for the scroll bar only when the list is long enough to scroll: the frame is then
    // 345 wide, otherwise 353.
    const float barWidth = list_.MaxOffset() > 0 ? 8 : 0;
    const Rect frame{RowInset, top, BugReportAdminListRect.width - 2 * RowInset - barWidth, 60};
    if (report.Id == selectedId_)
        gui.DrawChamferedFrame(frame, Rgb(12, 48, 65), ui::MenuYellow, 2, 5);
    else
        gui.DrawChamferedFrame(frame, Rgb(5, 25, 38), WellBorder, 1, 5);

    const std::string created = core::FormatTime(report.CreatedAtUtc.Calendar(), "yyyy-MM-dd HH:mm");
    std::string headline = Headline(report, core::Truncate(report.Id, ShortIdLength));
    if (core::Utf16Length(headline) > LongestRowHeadline)
        headline = core::Truncate(headline, LongestRowHeadline) + "…";
    gui.Label({16, top + 5, frame.width - 20, 24}, headline, ui::RankingHeaderStyle);
    gui.Label({16, top + 31, frame.width - 20, 22},
              fmt::format("{} · {} · {}", report.PlayerName, report.Status, created), ui::RankingMutedStyle);
}

void BugReportAdministration::DrawReport(ui::Gui& gui, const Report& report) {
    const std::string created = core::FormatTime(report.CreatedAtUtc.Calendar(), "yyyy-MM-dd HH:mm:ssZ");
    gui.Label({440, 108, 780, 35}, Headline(report, report.Id), ui::RankingTitleStyle.WithSize(28).Wrapped(false));
    gui.Label({440, 145, 780, 26}, fmt::format("{} · {} · {}", report.PlayerName, report.SenderEmail, report.Category),
              ui::RankingHeaderStyle);
    gui.Label({440, 174, 780, 24},
              fmt::format("{} · {} · {} · {}", created, report.GameVersion, report.Platform, report.DeviceModel),
              ui::RankingMutedStyle);

    for (std::size_t index = 0; index < textBoxes_.size(); ++index)
        DrawBugReportAdminText(gui, TextBoxes[index], report.*TextBoxes[index].text, textBoxes_[index]);
    // A status that is not in Statuses::All highlights none of the buttons.
    for (std::size_t index = 0; index < Statuses::All.size(); ++index)
        gui.Button(BugReportAdminStatusRect(index), StatusCaptions[index],
                   OptionStyle(report.Status == Statuses::All[index]));
}

} // namespace zentara::liveops
