/*
 * Sends one system message, written in German and in English, with a switch for sending it to
 * Discord too. UpdateInput starts a send only when CanSend agrees, and SendGlobalSystemMessage
 * then checks each text before it hands both to the service. request_ carries the progress and the
 * outcome, which Draw shows above the buttons. The texts are cleared on opening and after a
 * successful send.
 */
#include "liveops/GlobalSystemMessageAdministration.h"

#include "core/Text.h"
#include "liveops/AdminLook.h"
#include "liveops/MessagingForm.h"
#include "liveops/WorldChatChecks.h"
#include "services/ZentaraMessagingService.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::liveops {
namespace {

constexpr Rect SystemMessageGermanRect{245, 215, 790, 65};
constexpr Rect SystemMessageEnglishRect{245, 325, 790, 65};
constexpr Rect SystemMessageDiscordRect{245, 410, 390, 42};
constexpr Rect SystemMessageSendRect{245, 525, 370, 52};
constexpr Rect SystemMessageBackRect{665, 525, 370, 52};

} // namespace

GlobalSystemMessageAdministration::GlobalSystemMessageAdministration(ui::Navigation& navigation,
                                                                     services::ZentaraMessagingService& service)
    : navigation_(navigation), service_(service),
      german_(SystemMessageGermanRect, ui::TextAreaStyle, MessagingFieldOptions(true)),
      english_(SystemMessageEnglishRect, ui::TextAreaStyle, MessagingFieldOptions(true)) {}

// Starts with empty fields and no old status line. The Discord switch is not touched here or after
// a send, so the last choice carries over.
void GlobalSystemMessageAdministration::Open() {
    navigation_.Show(ui::ScreenMode::GlobalSystemMessageAdministration);
    ClearTexts();
    request_.SetStatus({});
}

void GlobalSystemMessageAdministration::UpdateInput(ui::Input& input) {
    fields_.Update(input);
    // The switch reacts even during a send. Back does too, and leaves by the same way as Escape.
    if (input.Pressed(SystemMessageDiscordRect))
        toDiscord_ = !toDiscord_;
    else if (input.Pressed(SystemMessageSendRect) && CanSend())
        SendGlobalSystemMessage();
    else if (input.Pressed(SystemMessageBackRect))
        OnEscape();
}

void GlobalSystemMessageAdministration::OnEscape() {
    fields_.Blur();
    navigation_.Show(ui::ScreenMode::MessagingAdministration);
}

void GlobalSystemMessageAdministration::Draw(ui::Gui& gui) {
    DrawVeiledWindow(gui, MessagingFormRect, MessagingFormTitleRect,
                     T("GLOBALE SYSTEM-NACHRICHT", "GLOBAL SYSTEM MESSAGE"));
    gui.Label({245, 175, 790, 30}, "DEUTSCH", ui::RankingHeaderStyle);
    german_.Draw(gui);
    gui.Label({245, 290, 790, 30}, "ENGLISH", ui::RankingHeaderStyle);
    english_.Draw(gui);
    gui.Button(SystemMessageDiscordRect,
               toDiscord_ ? T("AUCH DISCORD: AN", "ALSO DISCORD: ON") : T("AUCH DISCORD: AUS", "ALSO DISCORD: OFF"),
               OptionStyle(toDiscord_));
    DrawStatus(gui, {245, 470, 790, 40}, request_);
    gui.Button(SystemMessageSendRect, T("JETZT SENDEN", "SEND NOW"), ui::DifficultySelectedStyle, CanSend());
    gui.Button(SystemMessageBackRect, BackCaption.Text());
}

// Asked by both UpdateInput and Draw, so the button looks enabled exactly when a press would
// count. Text made up only of blanks is not enough, and both languages are required.
bool GlobalSystemMessageAdministration::CanSend() const {
    return !request_.IsBusy() && !core::IsBlank(german_.Text()) && !core::IsBlank(english_.Text());
}

void GlobalSystemMessageAdministration::SendGlobalSystemMessage() {
    // An empty English half means that no fault was found. The English text is checked only once
    // the German one has passed, so if both are at fault the German one is reported first, and
    // nothing is sent.
    core::TextPair fault = SystemMessageRefusal(german_.Text(), GermanMessageName);
    if (fault.english.empty())
        fault = SystemMessageRefusal(english_.Text(), EnglishMessageName);
    if (!fault.english.empty())
        return request_.SetError(std::move(fault));
    // A failure is turned into a message for the status line and leaves both texts in place for
    // another try.
    request_.Run(service_.SendSystemMessageAdminAsync(german_.Text(), english_.Text(), toDiscord_),
                 {.onFailure = [this](const std::exception& error) { request_.SetError(MessagingFailureText(error)); }},
                 [this] {
                     // Cleared only on success, which also makes CanSend false, so a second press
                     // cannot send the same message again.
                     ClearTexts();
                     request_.SetStatus(core::TextPair("System-Nachricht gesendet.", "System message sent."));
                 });
}

void GlobalSystemMessageAdministration::ClearTexts() {
    german_.SetText({});
    english_.SetText({});
}

} // namespace zentara::liveops
