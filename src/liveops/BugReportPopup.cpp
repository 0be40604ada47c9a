/*
 * Lets a player write a bug report, sends it and then shows the reference it was stored under.
 * submittedReference_ decides which of two pages is drawn and takes input: the form while it is
 * unset, the thanks page once it is set. SubmitBugReport checks a snapshot of the fields and hands
 * it to SendAsync, which holds busy_ while it waits for the service. Either page can open an email
 * prepared for a screenshot.
 */
#include "liveops/BugReportPopup.h"

#include "core/BuildInfo.h"
#include "core/Encoding.h"
#include "core/LocalizedFailure.h"
#include "core/Text.h"
#include "liveops/AdminLook.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "protocol/RemoteCall.h"
#include "services/IPlayerProfileService.h"
#include "services/ZentaraBugReportService.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::liveops {
namespace {

namespace Rules = protocol::BugReportRules;
using platform::KeyboardLayout;
using Lines = protocol::PlayerTextRules::Lines;

constexpr Rect BugReportPanelRect{160, 20, 960, 680};
constexpr Rect BugReportPlayerNameRect{405, 102, 655, 34};
constexpr Rect BugReportEmailRect{405, 146, 655, 34};
constexpr Rect BugReportSubjectRect{405, 234, 655, 34};
constexpr Rect BugReportDescriptionRect{405, 282, 655, 82};
constexpr Rect BugReportStepsRect{405, 378, 655, 74};
constexpr Rect BugReportExpectedRect{405, 466, 655, 54};
constexpr Rect BugReportActualRect{405, 534, 655, 54};
constexpr Rect BugReportEmailScreenshotRect{195, 625, 285, 45};
constexpr Rect BugReportSendRect{710, 625, 170, 45};
constexpr Rect BugReportCloseRect{890, 625, 170, 45};
constexpr Rect ThanksEmailScreenshotRect{350, 460, 280, 55};
constexpr Rect ThanksCloseRect{650, 460, 280, 55};

constexpr Bilingual EmailScreenshotCaption{"SCREENSHOT PER E-MAIL", "EMAIL SCREENSHOT"};
// The order must match Rules::Categories: the index of the pressed button picks both the caption
// highlighted and the category sent.
constexpr std::array<Bilingual, Rules::Categories.size()> CategoryCaptions{
    {{"GAMEPLAY", "GAMEPLAY"}, {"GRAFIK", "GRAPHICS"}, {"NETZWERK", "NETWORK"}, {"SONSTIGES", "OTHER"}}};

// Four buttons of 155 with 10 between them span the width of the fields: index 3 runs from 900 to
// 1055, and the fields end at 1060.
constexpr Rect BugReportCategoryRect(std::size_t index) {
    return {405 + 165 * static_cast<float>(index), 190, 155, 34};
}

/// The editors leave out what the server refuses in a player's text, as they leave out control characters.
std::function<std::string(std::string_view)> AllowedIn(Lines lines) {
    return [lines](std::string_view text) { return Rules::WithoutForbiddenCharacters(text, lines); };
}

ui::TextEditorOptions LineOptions(int limit, KeyboardLayout layout = KeyboardLayout::Default) {
    return {.limit = limit,
            .selecting = ui::Selecting::None,
            .copying = ui::Copying::None,
            .enter = ui::EnterKey::NewLineOrBlur,
            .tabBlurs = true,
            .pressSetsCaret = false,
            .caretBlinks = false,
            .layout = layout,
            .filter = AllowedIn(Lines::One)};
}

ui::TextEditorOptions AreaOptions(int limit) {
    // Starts from the options for a single line and must replace the filter too, or the rule for
    // Lines::One would stay in force in a field of several lines.
    ui::TextEditorOptions options = LineOptions(limit);
    options.multiLine = true;
    options.filter = AllowedIn(Lines::Several);
    return options;
}

/// What the system says of itself, in a form that the server takes.
std::string DeviceDetail(std::string_view text) {
    // Filtering comes first, so characters that are dropped do not use up the length limit.
    return core::Truncate(Rules::WithoutForbiddenCharacters(text, Lines::One), Rules::MaxDeviceDetailLength);
}

/// The server's refusals that the player can do something about, in the player's language; others as they came.
core::TextPair FailureText(const std::exception& error) {
    // Null for any other kind of failure, which then skips the three cases below and shows its own
    // message.
    const auto* refusal = dynamic_cast<const protocol::RemoteCallError*>(&error);
    if (refusal && refusal->Reason() == protocol::FailureReason::TooManyRequests)
        return core::TextPair("Zu viele Bugreports. Bitte später erneut senden.",
                              "Too many bug reports. Please send again later.");
    if (refusal && refusal->Code() == protocol::BugReportErrors::TooManyOpen)
        return core::TextPair("Du hast zu viele offene Bugreports.", "You have too many open bug reports.");
    if (refusal && refusal->Code() == protocol::BugReportErrors::StoreFull)
        return core::TextPair("Der Server nimmt keine Bugreports mehr an.",
                              "The server takes no more bug reports for now.");
    return core::MessageOf(error);
}

void DrawCaption(ui::Gui& gui, Rect control, std::string_view caption) {
    gui.Label({195, control.y + 2, 195, 30}, caption, ui::RankingHeaderStyle.WithSize(18));
}

void DrawField(ui::Gui& gui, ui::TextEditor& field, std::string_view caption) {
    DrawCaption(gui, field.GetRect(), caption);
    field.Draw(gui);
    if (field.IsFocused())
        gui.DrawCellOutline(field.GetRect(), ui::Cyan, 2);
}

} // namespace

// The editors take their limits from Rules, so SubmitBugReport checks for missing entries and the
// address but not for length.
BugReportPopup::BugReportPopup(services::ZentaraBugReportService& service,
                               const services::IPlayerProfileService& profile, platform::Links& links,
                               std::string supportMailAddress)
    : service_(service), profile_(profile), links_(links), supportMailAddress_(std::move(supportMailAddress)),
      playerName_(BugReportPlayerNameRect, ui::TextFieldStyle, LineOptions(Rules::MaxPlayerNameLength)),
      email_(BugReportEmailRect, ui::TextFieldStyle, LineOptions(Rules::MaxEmailLength, KeyboardLayout::EmailAddress)),
      subject_(BugReportSubjectRect, ui::TextFieldStyle, LineOptions(Rules::MaxSubjectLength)),
      description_(BugReportDescriptionRect, ui::TextAreaStyle, AreaOptions(Rules::MaxDescriptionLength)),
      steps_(BugReportStepsRect, ui::TextAreaStyle, AreaOptions(Rules::MaxStepsLength)),
      expected_(BugReportExpectedRect, ui::TextAreaStyle, AreaOptions(Rules::MaxResultLength)),
      actual_(BugReportActualRect, ui::TextAreaStyle, AreaOptions(Rules::MaxResultLength)) {}

// Starts on the form page. Subject, texts, email and category keep what they held, while the
// player name is set afresh each time.
void BugReportPopup::Open(std::string_view fallbackName) {
    open_ = true;
    submittedReference_.reset();
    status_ = {};
    const std::string_view name = core::IsBlank(profile_.DisplayName()) ? fallbackName : profile_.DisplayName();
    // The name does not come from typing, so the character rule and then the length limit are
    // applied here.
    playerName_.SetText(
        core::Truncate(Rules::WithoutForbiddenCharacters(name, Lines::One), Rules::MaxPlayerNameLength));
}

void BugReportPopup::Close() {
    open_ = false;
    busy_ = false;
    fields_.Blur();
    // submittedReference_ still tells whether the report went out. After a sent one these texts
    // are cleared, so the next report starts empty, while name, email and category stay. An unsent
    // draft is left in place for the next Open.
    if (submittedReference_)
        for (ui::TextEditor* field : {&subject_, &description_, &steps_, &expected_, &actual_})
            field->SetText({});
}

void BugReportPopup::UpdateInput(ui::Input& input) {
    // Only the visible page may react: the thanks buttons, from y 460 to 515, lie over the form's
    // field for the expected result, from 466 to 520.
    if (!submittedReference_)
        UpdateForm(input);
    else if (input.Pressed(ThanksEmailScreenshotRect))
        OpenBugReportScreenshotEmail();
    else if (input.Pressed(ThanksCloseRect))
        Close();
}

void BugReportPopup::UpdateForm(const ui::Input& input) {
    fields_.Update(input);
    for (std::size_t index = 0; index < Rules::Categories.size(); ++index)
        if (input.Pressed(BugReportCategoryRect(index)))
            category_ = index;
    // While a report is being sent only the send button is blocked; emailing a screenshot and
    // closing still work.
    if (input.Pressed(BugReportEmailScreenshotRect))
        OpenBugReportScreenshotEmail();
    else if (input.Pressed(BugReportSendRect) && !busy_)
        SubmitBugReport();
    else if (input.Pressed(BugReportCloseRect))
        Close();
}

void BugReportPopup::SubmitBugReport() {
    // Taken once, so the checks and the sending see the same trimmed texts, whatever is typed
    // afterwards.
    const protocol::ZentaraBugReport report = Report();
    // The first check that fails sets the message and ends the attempt. Steps, expected and actual
    // result may stay empty.
    if (!Rules::IsFilledIn(report.PlayerName) || !Rules::IsFilledIn(report.Subject) ||
        !Rules::IsFilledIn(report.Description))
        status_ = core::TextPair("Spielername, Betreff und Beschreibung sind Pflichtfelder.",
                                 "Player name, subject and description are required.");
    else if (!Rules::IsValidEmail(report.SenderEmail))
        status_ = core::TextPair("Bitte gib eine gültige E-Mail-Adresse ein.", "Please enter a valid email address.");
    else
        tasks_.Spawn(SendAsync(report));
}

// Takes the report by value, since the coroutine can go on after the caller's copy is gone.
Task<> BugReportPopup::SendAsync(protocol::ZentaraBugReport report) {
    busy_ = true;
    status_ = core::TextPair("Bugreport wird gesendet …", "Sending bug report …");
    try {
        const protocol::ZentaraBugReport stored = co_await service_.SubmitAsync(report);
        // Setting the reference, even to an empty text, is what switches to the thanks page. The
        // form's texts stay until Close, because the email offered there still uses the subject.
        submittedReference_ = stored.ReferenceNumber;
        fields_.Blur();
        if (onSent)
            onSent();
    } catch (const std::exception& error) {
        status_ = FailureText(error);
    }
    // Reached after success and after a caught failure alike, so after a failure the player can
    // send again with the form still filled.
    busy_ = false;
}

protocol::ZentaraBugReport BugReportPopup::Report() const {
    // The category goes out as its fixed entry in Rules::Categories, not as the translated caption
    // on the button.
    return {.PlayerName = core::Trim(playerName_.Text()),
            .SenderEmail = core::Trim(email_.Text()),
            .Category = std::string(Rules::Categories[category_]),
            .Subject = core::Trim(subject_.Text()),
            .Description = core::Trim(description_.Text()),
            .ReproductionSteps = core::Trim(steps_.Text()),
            .ExpectedResult = core::Trim(expected_.Text()),
            .ActualResult = core::Trim(actual_.Text()),
            .GameVersion = DeviceDetail(core::ApplicationVersion()),
            .Platform = DeviceDetail(platform::Platform::SystemName()),
            .DeviceModel = DeviceDetail(platform::Platform::DeviceModel())};
}

void BugReportPopup::OpenBugReportScreenshotEmail() const {
    std::string subject = core::Trim(subject_.Text());
    subject = subject.empty() ? "Zentara Bugreport Screenshot" : "Zentara Bugreport: " + subject;
    // The fallback covers the form page, where there is no reference yet; a blank reference is
    // left out as well. Reference R-12 and subject Crash give "[R-12] Zentara Bugreport: Crash",
    // while having neither gives "Zentara Bugreport Screenshot".
    if (!core::IsBlank(submittedReference_.value_or("")))
        subject = fmt::format("[{}] {}", *submittedReference_, subject);
    const std::string body = fmt::format("Player: {}\nPlayer ID: {}\n\nPlease attach the screenshot.",
                                         core::Trim(playerName_.Text()), profile_.PlayerId());
    // Subject and body are escaped because they hold free text: an ampersand in the subject would
    // otherwise begin a new parameter, and the body's line breaks may not stand in a link as they
    // are.
    links_.Open(fmt::format("mailto:{}?subject={}&body={}", supportMailAddress_, core::EscapeUriData(subject),
                            core::EscapeUriData(body)));
}

void BugReportPopup::Draw(ui::Gui& gui) {
    DrawVeiledWindow(gui, BugReportPanelRect, {205, 42, 870, 48}, T("FEHLER MELDEN", "REPORT A BUG"));
    if (submittedReference_)
        DrawThanks(gui);
    else
        DrawForm(gui);
}

void BugReportPopup::DrawForm(ui::Gui& gui) {
    DrawField(gui, playerName_, T("SPIELERNAME", "PLAYER NAME"));
    DrawField(gui, email_, T("ABSENDER-E-MAIL", "SENDER EMAIL"));
    DrawCaption(gui, BugReportCategoryRect(0), T("KATEGORIE", "CATEGORY"));
    for (std::size_t index = 0; index < CategoryCaptions.size(); ++index)
        gui.Button(BugReportCategoryRect(index), CategoryCaptions[index].Text(), OptionStyle(index == category_));
    DrawField(gui, subject_, T("BETREFF", "SUBJECT"));
    DrawField(gui, description_, T("BESCHREIBUNG", "DESCRIPTION"));
    DrawField(gui, steps_, T("SCHRITTE", "STEPS"));
    DrawField(gui, expected_, T("ERWARTET", "EXPECTED"));
    DrawField(gui, actual_, T("TATSÄCHLICH", "ACTUAL"));

    gui.Label({195, 596, 300, 27}, T("E-Mail nur für Rückfragen.", "Email only for follow-up."), ui::ControlHintStyle);
    // One line carries both progress and problems: it keeps the hint colour while busy_ is set and
    // is orange otherwise, when it holds a refused entry or a failed send.
    gui.Label({500, 596, 560, 27}, status_.Text(),
              busy_ ? ui::ControlHintStyle : ui::ControlHintStyle.WithColor(ui::Orange));
    gui.Button(BugReportEmailScreenshotRect, EmailScreenshotCaption.Text(), ui::DifficultyButtonStyle);
    gui.Button(BugReportSendRect, T("SENDEN", "SEND"), ui::DifficultyButtonStyle, !busy_);
    gui.Button(BugReportCloseRect, CloseCaption.Text(), ui::DifficultyButtonStyle);
}

// Needs submittedReference_ to be set, as it is dereferenced without a test; Draw makes sure of
// that.
void BugReportPopup::DrawThanks(ui::Gui& gui) const {
    gui.Label({250, 175, 780, 58},
              T("Danke! Dein Bugreport wurde gespeichert.", "Thank you! Your bug report has been saved."),
              ui::PopupTitleStyle.WithSize(28));
    gui.Label({350, 242, 580, 42}, T("REFERENZ: ", "REFERENCE: ") + *submittedReference_,
              ui::RankingTitleStyle.WithSize(24).Aligned(ui::Align::MiddleCenter));
    gui.Label({290, 315, 700, 72},
              T("Falls ein Screenshot hilfreich ist, sende ihn bitte per E-Mail. Betreff und Spielername werden "
                "vorbereitet.",
                "If a screenshot would help, please send it by email. Subject and player name will be prepared."),
              ui::SubtitleStyle);
    gui.Button(ThanksEmailScreenshotRect, EmailScreenshotCaption.Text(), ui::DifficultyButtonStyle);
    gui.Button(ThanksCloseRect, CloseCaption.Text(), ui::DifficultyButtonStyle);
}

} // namespace zentara::liveops
