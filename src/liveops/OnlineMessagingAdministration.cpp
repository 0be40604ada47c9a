/*
 * Edits the settings for online notices in a local copy and exchanges them with the messaging
 * service. Open loads the stored state, the switches and fields change the copy, and Save checks
 * both templates before sending everything at once. Each reply to a load or save goes through
 * ApplyOnlineMessagingData, which overwrites the form. The test button takes the same path as
 * saving and sends the test message only after the save has succeeded. All requests share
 * request_, whose state also drives the buttons and the status line.
 */
#include "liveops/OnlineMessagingAdministration.h"

#include "core/Text.h"
#include "liveops/AdminLook.h"
#include "liveops/MessagingForm.h"
#include "liveops/WorldChatChecks.h"
#include "services/ZentaraMessagingService.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::liveops {
namespace {

using protocol::OnlineMessagingAdminData;

constexpr Rect MessagingEnabledRect{245, 180, 300, 38};
constexpr Rect MessagingWorldChatRect{625, 180, 410, 38};
constexpr Rect MessagingWebhookRect{245, 270, 790, 36};
constexpr Rect MessagingMessageGermanRect{245, 350, 790, 36};
constexpr Rect MessagingMessageEnglishRect{245, 430, 790, 36};
constexpr Rect MessagingSaveRect{245, 535, 235, 48};
constexpr Rect MessagingTestRect{500, 535, 280, 48};
constexpr Rect MessagingSettingsBackRect{800, 535, 235, 48};

// Starts from the options of the message fields, then gives the address its own length limit and
// masks it.
ui::TextEditorOptions WebhookOptions() {
    ui::TextEditorOptions options = MessagingFieldOptions(false);
    options.limit = protocol::MaxWebhookUrlLength;
    options.masked = true;
    return options;
}

// The caption is placed relative to the field: for the webhook at y 270 it covers 235 to 265,
// which leaves 5 pixels between them.
void DrawField(ui::Gui& gui, ui::TextEditor& field, std::string_view caption, std::string_view placeholder = {}) {
    const Rect rect = field.GetRect();
    gui.Label({rect.x, rect.y - 35, rect.width, 30}, caption, ui::RankingHeaderStyle);
    field.Draw(gui, placeholder);
}

} // namespace

OnlineMessagingAdministration::OnlineMessagingAdministration(ui::Navigation& navigation,
                                                             services::ZentaraMessagingService& service)
    : navigation_(navigation), service_(service), webhook_(MessagingWebhookRect, ui::TextFieldStyle, WebhookOptions()),
      german_(MessagingMessageGermanRect, ui::TextFieldStyle, MessagingFieldOptions(false)),
      english_(MessagingMessageEnglishRect, ui::TextFieldStyle, MessagingFieldOptions(false)) {
    // These defaults fill the form until a load succeeds, and they stay if it fails.
    german_.SetText(protocol::DefaultOnlineTemplateGerman);
    english_.SetText(protocol::DefaultOnlineTemplateEnglish);
}

void OnlineMessagingAdministration::Open() {
    navigation_.Show(ui::ScreenMode::OnlineMessagingAdministration);
    // An address that was typed but not saved is dropped whenever the form opens.
    webhook_.SetText({});
    // A request from an earlier visit may still be running. No load is started then, and apart
    // from the webhook field the form opens with the values it had.
    if (!request_.IsBusy())
        request_.Run(service_.GetAdminAsync(), {.working = core::TextPair("Lade …", "Loading …")},
                     [this](const OnlineMessagingAdminData& data) { ApplyOnlineMessagingData(data); });
}

void OnlineMessagingAdministration::UpdateInput(ui::Input& input) {
    fields_.Update(input);
    // Both switches change only the local copy; nothing reaches the server before a save.
    if (input.Pressed(MessagingEnabledRect))
        enabled_ = !enabled_;
    else if (input.Pressed(MessagingWorldChatRect))
        postToWorldChat_ = !postToWorldChat_;
    else if (input.Pressed(MessagingSaveRect) && !request_.IsBusy())
        Save(false);
    else if (input.Pressed(MessagingTestRect) && CanTest())
        Save(true);
    else if (input.Pressed(MessagingSettingsBackRect))
        OnEscape();
}

void OnlineMessagingAdministration::OnEscape() {
    fields_.Blur();
    navigation_.Show(ui::ScreenMode::MessagingAdministration);
}

void OnlineMessagingAdministration::Draw(ui::Gui& gui) {
    DrawVeiledWindow(gui, MessagingFormRect, MessagingFormTitleRect, T("ONLINE-MELDUNGEN", "ONLINE NOTIFICATIONS"));
    gui.Button(MessagingEnabledRect, enabled_ ? T("AKTIVIERT", "ENABLED") : T("DEAKTIVIERT", "DISABLED"),
               OptionStyle(enabled_));
    gui.Button(MessagingWorldChatRect,
               postToWorldChat_ ? T("WORLD CHAT: AN", "WORLD CHAT: ON") : T("WORLD CHAT: AUS", "WORLD CHAT: OFF"),
               OptionStyle(postToWorldChat_));

    // The placeholder tells that an address is stored without showing it, and it gives way as soon
    // as the field has the focus.
    DrawField(gui, webhook_,
              T("DISCORD WEBHOOK · LEER LASSEN, UM DEN GESPEICHERTEN ZU BEHALTEN",
                "DISCORD WEBHOOK · LEAVE EMPTY TO KEEP THE SAVED URL"),
              webhookConfigured_ && !webhook_.IsFocused() ? T("Webhook ist konfiguriert", "Webhook is configured")
                                                          : "");
    DrawField(gui, german_, "DEUTSCH · {player}");
    DrawField(gui, english_, "ENGLISH · {player}");

    DrawStatus(gui, {245, 480, 790, 45}, request_);
    gui.Button(MessagingSaveRect, SaveCaption.Text(), ui::DifficultySelectedStyle, !request_.IsBusy());
    gui.Button(MessagingTestRect, T("DISCORD TESTEN", "TEST DISCORD"), ui::DifficultyButtonStyle, CanTest());
    gui.Button(MessagingSettingsBackRect, BackCaption.Text());
}

// Checks the German template, then the English one, and sends nothing if either is refused. With
// two faulty templates the German fault is reported first, and the English one shows up on the
// next try.
void OnlineMessagingAdministration::Save(bool testAfterSave) {
    core::TextPair fault = TemplateRefusal(german_.Text(), GermanTemplateName);
    if (fault.english.empty())
        fault = TemplateRefusal(english_.Text(), EnglishTemplateName);
    // An empty English text is the sign for no fault, so a refusal has to fill that half of the
    // pair.
    if (!fault.english.empty())
        return request_.SetError(std::move(fault));
    // An empty webhook field is sent as it is; according to its caption, that keeps the saved
    // address.
    request_.Run(service_.SaveAdminAsync(enabled_, webhook_.Text(), german_.Text(), english_.Text(), postToWorldChat_),
                 {.onFailure = [this](const std::exception& error) { request_.SetError(MessagingFailureText(error)); }},
                 [this, testAfterSave](const OnlineMessagingAdminData& data) {
                     ApplyOnlineMessagingData(data);
                     // The test starts inside the success callback of the save and uses the same
                     // slot, so a failed save is never followed by a test.
                     if (testAfterSave)
                         SendTest();
                     else
                         request_.SetStatus(core::TextPair("Einstellungen gespeichert.", "Settings saved."));
                 });
}

// The call carries no settings, so unsaved input can't take part in the test; that is why Save
// comes first.
void OnlineMessagingAdministration::SendTest() {
    request_.Run(service_.TestAdminAsync(), {},
                 [this] { request_.SetStatus(core::TextPair("Testnachricht gesendet.", "Test message sent.")); });
}

// The reply says only whether an address is configured, not which. The field is emptied here, so
// an address just saved isn't sent again with the next save.
void OnlineMessagingAdministration::ApplyOnlineMessagingData(const OnlineMessagingAdminData& data) {
    enabled_ = data.Enabled;
    postToWorldChat_ = data.PostToWorldChat;
    webhookConfigured_ = data.WebhookConfigured;
    webhook_.SetText({});
    german_.SetText(data.MessageTemplateGerman);
    english_.SetText(data.MessageTemplateEnglish);
}

// A typed address is enough for the first test, because the button saves it beforehand. With none
// stored and only blanks in the field, the button stays off.
bool OnlineMessagingAdministration::CanTest() const {
    return !request_.IsBusy() && (webhookConfigured_ || !core::IsBlank(webhook_.Text()));
}

} // namespace zentara::liveops
