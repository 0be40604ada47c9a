/*
 * Runs the chat window: it turns input into calls on the room and draws the room's state. Each
 * update polls the room, brings the view in line with its tab, and then serves the text fields,
 * the list and the buttons in that order. Buttons() derives the buttons from the current state for
 * both input and drawing, so the two share places, labels and enabling. Opening the window,
 * choosing a tab, opening a private chat and returning to the inbox all end in BeginView.
 * Searching and sending finish through callbacks.
 */
#include "social/ChatPopup.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "platform/Clipboard.h"
#include "protocol/PlayerRules.h"
#include "social/ChatWidgets.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::social {
namespace {

constexpr Rect PanelRect{80, 40, 1120, 645};
constexpr Rect CloseRect{1025, 58, 150, 40};
constexpr Rect TabRowRect{110, 110, 1065, 44};
constexpr float TabGap = 10;
// Four tabs fill the row exactly: 4 · 258.75 plus three gaps of 10 is 1065. Three tabs of 345 with
// two gaps make 1055, and AddTabs gives the missing 10 to the last one.
constexpr float TabWidthWithAlliance = 258.75f;
constexpr float TabWidthWithoutAlliance = 345;
constexpr Rect HintRect{110, 168, 1060, 37};
constexpr Rect ChatRecipientRect{110, 166, 765, 38};
constexpr Rect FindRect{890, 166, 135, 38};
constexpr Rect InboxRect{1035, 166, 140, 38};
constexpr Rect PrivateRect{110, 526, 340, 38};
constexpr Rect BlockRect{460, 526, 245, 38};
constexpr Rect CopyRect{715, 526, 230, 38};
constexpr Rect ChallengeRect{955, 526, 220, 38};
constexpr Rect ChatMessageRect{110, 575, 915, 55};
constexpr Rect SendRect{1035, 575, 140, 55};
constexpr Rect StatusRect{110, 634, 495, 40};
constexpr Rect CounterRect{1060, 642, 115, 32};

// Each button is 59 wide with 8 to the next. Six fit before the counter at 1060, as the sixth ends
// at 1014; a seventh would run into it.
constexpr Rect SmileyRect(std::size_t index) {
    return {620 + 67 * static_cast<float>(index), 640, 59, 32};
}

constexpr Color FieldFill = Rgb(2, 13, 23);
constexpr ui::Plate FieldPlate{FieldFill, Rgb(18, 69, 91)};
constexpr ui::Style ChatInputStyle = ChatBodyStyle.Wrapped(false)
                                         .Aligned(ui::Align::MiddleLeft)
                                         .Padded(10, 10, 5, 5)
                                         .WithPlates(FieldPlate, FieldPlate, {FieldFill, ui::Cyan});

// Both fields share this behaviour and differ only in limit and callbacks. A press outside does
// not take the focus away, so the message field can keep it while a smiley button is pressed.
ui::TextEditorOptions FieldOptions(int limit, std::function<void()> onSubmit, std::function<void()> onChange = {}) {
    return {.limit = limit,
            .selecting = ui::Selecting::All,
            .marksSelection = false,
            .cuts = false,
            .enter = ui::EnterKey::Submit,
            .blursOnOutsidePress = false,
            .caretBlinks = false,
            .selectAllKeepsCaret = true,
            .onChange = std::move(onChange),
            .onSubmit = std::move(onSubmit)};
}

// The private tab never asks for a hint, because its line holds the recipient field. What remains
// for the last return is the blocked tab.
std::string HintOf(ChatTab tab) {
    if (tab == ChatTab::World) {
        return T("Alle Spieler · Nachricht anklicken für Privatnachricht, Blockieren oder Kopieren.",
                 "All players · Select a message to reply privately, block or copy.");
    }
    if (tab == ChatTab::Alliance)
        return T("Nur für Mitglieder deiner Allianz.", "Only for members of your alliance.");
    return T("Blockierte Spieler werden in Welt-, Allianz- und Privatnachrichten ausgeblendet.",
             "Blocked players are hidden in world, alliance and private messages.");
}

// The parameters are taken by value on purpose: the coroutine may go on after its caller has
// returned, and references to the caller's objects would then dangle.
Task<> ReportAsync(Task<std::string> outcome, std::function<void(const std::string&)> report) {
    const std::string line = co_await outcome;
    report(line);
}

} // namespace

// Editing the recipient drops the current partner, so a message cannot go to the earlier player
// while another name stands in the field. The callbacks hold this object's address, so it has to
// stay where it is for as long as the fields live.
ChatPopup::ChatPopup(services::ZentaraChatService& service, const services::IPlayerProfileService& profile,
                     const core::Clock& clock, core::IdSource& ids, platform::Clipboard& clipboard)
    : clipboard_(clipboard), room_(service, profile, clock, ids),
      recipient_(ChatRecipientRect, ChatInputStyle,
                 FieldOptions(
                     protocol::PlayerDisplayNameRules::MaxLength, [this] { FindChatRecipient(); },
                     [this] { room_.SelectPeer(std::nullopt); })),
      draft_(ChatMessageRect, ChatInputStyle,
             FieldOptions(protocol::MaxChatMessageLength, [this] { SendChatMessage(); })) {}

// Does nothing for a player who is not old enough for the chat; the window then simply stays
// closed.
void ChatPopup::Open() {
    if (!room_.IsAgeEligible())
        return;
    open_ = true;
    room_.Enter();
    BeginView();
}

void ChatPopup::Close() {
    open_ = false;
    room_.Leave();
    fields_.Blur();
}

// The common way into a private chat from the inbox, from a selected message and from a search by
// name. The player's own id is ignored, as nobody can chat with themselves.
void ChatPopup::OpenPrivateChat(const ChatPlayer& player) {
    if (!room_.IsAgeEligible() || room_.IsLocal(player.PlayerId))
        return;
    // Set before the partner, because the field's change callback clears the partner. In this
    // order the new one stands even if setting the text triggers that callback.
    recipient_.SetText(player.DisplayName);
    room_.SelectPeer(player);
    BeginView();
}

// Works whether or not the window is open. With a blank id or the player's own nothing is started,
// and report is never called.
void ChatPopup::BlockDirectChallenger(const ChatPlayer& player, std::function<void(const std::string&)> report) {
    if (!core::IsBlank(player.PlayerId) && !room_.IsLocal(player.PlayerId))
        tasks_.Spawn(ReportAsync(room_.BlockChallengerAsync(player), std::move(report)));
}

void ChatPopup::UpdateInput(ui::Input& input) {
    room_.PollIfDue(input.Raw().hasFocus);
    // The alliance tab can go away under a half-written message, which must not then be sent to the world.
    if (room_.Tab() != shownTab_)
        BeginView();
    // Repeated at each update, before the fields see the input, because the room can become busy
    // or free without any change of view.
    EnableFields();
    fields_.Update(input);
    if (const std::optional<ChatPlayer> partner = list_.Update(input))
        OpenPrivateChat(*partner);

    // Spares building all the buttons and their labels when there is no press to test.
    if (!input.PointerPress())
        return;
    for (const Button& button : Buttons()) {
        // Returns after the first hit, so one press runs one action. The remaining buttons were
        // built from a state which that action may have changed.
        if (button.enabled && input.Pressed(button.rect))
            return button.action();
    }
}

std::vector<ChatPopup::Button> ChatPopup::Buttons() {
    std::vector<Button> buttons{{CloseRect, T("SCHLIESSEN", "CLOSE"), [this] { Close(); }}};
    AddTabs(buttons);
    // Blocked players can only be looked at and unblocked in the list, so this tab gets no buttons
    // beyond closing and the tabs.
    if (room_.Tab() == ChatTab::Blocked)
        return buttons;

    if (room_.Tab() == ChatTab::Private) {
        buttons.push_back({FindRect, T("ÖFFNEN", "OPEN"), [this] { FindChatRecipient(); }, !room_.IsBusy()});
        buttons.push_back({InboxRect, T("POSTFACH", "INBOX"), [this] { ShowInbox(); }});
    }
    if (const std::optional<ChatPlayer> target = room_.Target())
        AddTargetActions(buttons, *target);
    if (room_.Selected())
        buttons.push_back({CopyRect, T("KOPIEREN", "COPY"), [this] { CopySelectedMessage(); }});
    AddComposer(buttons);
    return buttons;
}

void ChatPopup::AddTabs(std::vector<Button>& buttons) {
    std::vector<std::pair<ChatTab, std::string>> tabs{{ChatTab::World, T("WELT", "WORLD")}};
    if (room_.Feed().HasAlliance)
        tabs.emplace_back(ChatTab::Alliance, T("ALLIANZ", "ALLIANCE"));
    tabs.emplace_back(ChatTab::Private, T("PRIVAT", "PRIVATE"));
    tabs.emplace_back(ChatTab::Blocked, T("BLOCKIERT ({})", "BLOCKED ({})", room_.Feed().Blocked.size()));

    Rect rect = TabRowRect;
    rect.width = room_.Feed().HasAlliance ? TabWidthWithAlliance : TabWidthWithoutAlliance;
    for (const auto& [tab, label] : tabs) {
        // The last tab takes the rest of the row, so the right edge is met with three tabs as with
        // four: without an alliance it starts at 820 and becomes 355 wide.
        if (tab == tabs.back().first)
            rect.width = TabRowRect.Right() - rect.x;
        // Keeps its own copy of the tab, since the action runs after the local list of tabs is
        // gone.
        const auto select = [this, chosen = tab] {
            room_.SelectTab(chosen);
            BeginView();
        };
        buttons.push_back({.rect = rect, .label = label, .action = select, .selected = tab == room_.Tab()});
        rect.x += rect.width + TabGap;
    }
}

// The actions copy the target for the same reason: it belongs to a local variable of Buttons(),
// and they run after that has returned.
void ChatPopup::AddTargetActions(std::vector<Button>& buttons, const ChatPlayer& target) {
    // Taken from the selected message; without a selection the target counts as a player.
    const bool isBot = room_.Selected() && room_.Selected()->IsBot;
    const bool blocked = room_.IsBlocked(target.PlayerId);
    buttons.push_back({.rect = PrivateRect,
                       .label = T("PRIVAT: ", "PRIVATE: ") + target.DisplayName,
                       .action = [this, target] { OpenPrivateChat(target); },
                       .enabled = !isBot});
    // The action reverses the state that the label was made from, so a press does what the button
    // said even if the state has changed since.
    buttons.push_back({.rect = BlockRect,
                       .label = blocked ? T("FREIGEBEN", "UNBLOCK") : T("BLOCKIEREN", "BLOCK"),
                       .action = [this, target, blocked] { room_.SetBlocked(target, !blocked); },
                       .enabled = !room_.IsBusy()});
    // Enabled only while online play is connected and idle. ChallengeChatPlayer relies on this and
    // uses onlinePlay without a test of its own.
    buttons.push_back({.rect = ChallengeRect,
                       .label = T("PVP HERAUSFORDERN", "CHALLENGE PVP"),
                       .action = [this, target, isBot] { ChallengeChatPlayer(target, isBot); },
                       .enabled = !blocked && !room_.IsBusy() && onlinePlay && onlinePlay->IsIdle(),
                       .selected = true});
}

// Sending and smileys are enabled separately: smileys follow the message field, so they work while
// it is still empty, whereas sending asks the room about the text.
void ChatPopup::AddComposer(std::vector<Button>& buttons) {
    buttons.push_back({.rect = SendRect,
                       .label = T("SENDEN", "SEND"),
                       .action = [this] { SendChatMessage(); },
                       .enabled = room_.CanSend(draft_.Text()),
                       .selected = true});
    for (std::size_t index = 0; index < ChatSmileys.size(); ++index) {
        const std::string_view smiley = ChatSmileys[index].text;
        buttons.push_back({.rect = SmileyRect(index),
                           .label = std::string(smiley),
                           .action = [this, smiley] { InsertSmiley(smiley); },
                           .enabled = draft_.IsEnabled()});
    }
}

// A running request locks both fields. The recipient can be edited on the private tab only, and
// the message only when someone would receive it.
void ChatPopup::EnableFields() {
    recipient_.SetEnabled(room_.Tab() == ChatTab::Private && !room_.IsBusy());
    draft_.SetEnabled(room_.HasAudience() && !room_.IsBusy());
}

/// After every change of tab or partner.
void ChatPopup::BeginView() {
    // Remembers the tab that the view was set up for. UpdateInput compares it with the room's and
    // would otherwise begin the view anew, dropping the focus, at each update.
    shownTab_ = room_.Tab();
    fields_.Blur();
    EnableFields();
    list_.Rewind();
}

void ChatPopup::ShowInbox() {
    // Without a partner the private tab lists the inbox again.
    room_.SelectPeer(std::nullopt);
    BeginView();
}

void ChatPopup::FindChatRecipient() {
    room_.Find(recipient_.Text(), [this](const ChatPlayer& player) { OpenPrivateChat(player); });
    // The focus is given up only if a search has really started; if the name was refused at once,
    // typing can go on.
    if (room_.IsBusy())
        fields_.Blur();
}

void ChatPopup::SendChatMessage() {
    room_.Send(draft_.Text(), [this](const std::string& sentText) {
        // The field is cleared only if it still holds what was sent, apart from blanks at the
        // ends, so a text changed in the meantime is not lost.
        if (core::Trim(draft_.Text()) == sentText)
            draft_.SetText({});
        list_.Rewind();
    });
    if (room_.IsBusy())
        fields_.Blur();
}

void ChatPopup::InsertSmiley(std::string_view smiley) {
    // A field that already has the focus is left alone, so its caret is not disturbed before the
    // insertion.
    if (!draft_.IsFocused())
        draft_.Focus();
    draft_.Insert(smiley);
}

void ChatPopup::CopySelectedMessage() {
    // Needs a selected message. The copy button, the one caller, exists only while there is one.
    clipboard_.SetText(ChatMessageDisplayText(*room_.Selected()));
    room_.SetStatus(core::TextPair("Nachricht kopiert.", "Message copied."));
}

void ChatPopup::ChallengeChatPlayer(const ChatPlayer& player, bool isBot) {
    fields_.Blur();
    room_.SetStatus(core::TextPair::Format("Fordere {} heraus …", "Challenging {} …", player.DisplayName));
    onlinePlay->StartDirectChallenge({.PlayerId = player.PlayerId, .PlayerName = player.DisplayName, .IsBot = isBot});
}

void ChatPopup::Draw(ui::Gui& gui) {
    gui.DrawVeil(0.78f);
    gui.DrawSignalWindowFrame(PanelRect, Rgb(3, 18, 30));
    gui.Label({110, 55, 700, 43}, "ZENTARA · " + T("KOMMUNIKATION", "COMMUNICATION"),
              ui::PopupTitleStyle.Aligned(ui::Align::MiddleLeft));
    DrawTabLine(gui);
    list_.Draw(gui);
    if (room_.Tab() != ChatTab::Blocked)
        DrawComposer(gui);
    // Drawn from a fresh set of buttons, after the list and the composer, so that they lie on top.
    for (const Button& button : Buttons())
        DrawChatButton(gui, button.rect, ChatSmileyDisplay(gui, button.label), button.selected, button.enabled);
    gui.Label(StatusRect, room_.Status(), ChatBodyStyle.Aligned(ui::Align::MiddleLeft));
}

void ChatPopup::DrawTabLine(ui::Gui& gui) {
    if (room_.Tab() == ChatTab::Private)
        recipient_.Draw(gui, T("Exakten Spielernamen eingeben …", "Enter exact player name …"));
    else
        gui.Label(HintRect, HintOf(room_.Tab()), ChatBodyStyle.Aligned(ui::Align::MiddleLeft));
}

void ChatPopup::DrawComposer(ui::Gui& gui) {
    // Text already written stays visible when the audience is lost, since only the placeholder and
    // the editing depend on it.
    draft_.Draw(gui, room_.HasAudience() ? T("Nachricht schreiben …", "Write a message …") : "");
    // As a placeholder it would be dimmed with the locked field, too far to be read.
    if (!room_.HasAudience() && draft_.Text().empty()) {
        // Drawn over the field with empty plates, so the field's own background remains visible
        // behind the hint.
        gui.Label(ChatMessageRect,
                  T("Zuerst Empfänger auswählen oder freigeben.", "Select or unblock a recipient first."),
                  ChatInputStyle.WithPlates({}, {}, {}).WithColor(ui::RankingMutedStyle.color));
    }
    // Counts against the same limit that the field was built with, so the first number cannot pass
    // the second by typing.
    gui.Label(CounterRect, fmt::format("{}/{}", draft_.Length(), protocol::MaxChatMessageLength),
              ChatNameStyle.Aligned(ui::Align::MiddleRight));
}

} // namespace zentara::social
