/*
 * Builds the questions that lie over the profile popup and runs the action of the button that is
 * pressed. Each Ask method fills content_ with a panel, texts and buttons, replacing any question
 * already open. UpdateInput and Draw then work from that content alone, without knowing which
 * question it is. Both read content_ unchecked, so they may be called only while IsOpen is true.
 */
#include "social/ProfileDialog.h"

#include "core/Localization.h"
#include "protocol/AccountAdministration.h"
#include "social/ProfileHooks.h"
#include "social/ProfileWidgets.h"
#include "ui/Gui.h"
#include "ui/Input.h"
#include "ui/Question.h"

namespace zentara::social {
namespace {

constexpr Rect PlayerOwnDeletePanelRect{300, 130, 680, 460};
constexpr Rect PlayerOwnDeleteConfirmRect{365, 500, 245, 58};
constexpr Rect PlayerOwnDeleteCancelRect{670, 500, 245, 58};

constexpr Rect PlayerProfileBanDialogRect{350, 190, 580, 330};
constexpr Rect PlayerProfileBanCancelRect{390, 440, 220, 48};
constexpr Rect PlayerProfileUnbanRect{670, 440, 220, 48};

struct BanChoice {
    Rect rect;
    Bilingual label;
    int banDays;
};

// The choices form two columns, at x 390 and 670, and two rows, at y 310 and 375. The row below,
// at y 440, holds the cancel button and, for a banned player, the one that lifts the ban.
constexpr BanChoice BanChoices[] = {
    {{390, 310, 220, 48}, {"1 TAG", "1 DAY"}, 1},
    {{670, 310, 220, 48}, {"2 TAGE", "2 DAYS"}, 2},
    {{390, 375, 220, 48}, {"3 TAGE", "3 DAYS"}, 3},
    {{670, 375, 220, 48}, {"DAUERHAFT", "PERMANENT"}, protocol::PermanentBanDays},
};

constexpr Bilingual Cancel{"ABBRECHEN", "CANCEL"};
constexpr ui::Style QuestionStyle = ui::SubtitleStyle.Wrapped().Aligned(ui::Align::UpperCenter);

} // namespace

void ProfileDialog::AskToDeleteOwnAccount(Action confirm) {
    const std::string warning =
        T("Dein Profil, alle Chatnachrichten, Matchdaten, Ranglisteneinträge und Bugreports werden endgültig "
          "gelöscht. Das Spiel wird danach beendet. Dies kann nicht rückgängig gemacht werden.",
          "Your profile, all chat messages, match data, ranking entries, and bug reports will be permanently "
          "deleted. The game will then close. This cannot be undone.");
    // Button texts and the warning are resolved to the current language here, so a question that
    // is already open keeps its wording if the language changes. The cancel button gets no action:
    // pressing it merely closes the dialog.
    content_ = Content{
        .panel = PlayerOwnDeletePanelRect,
        .title = {{340, 165, 600, 55}, T("SPIELKONTO LÖSCHEN?", "DELETE GAME ACCOUNT?"), ui::PopupTitleStyle},
        .text = {{355, 240, 570, 205}, warning, QuestionStyle.WithSize(24)},
        .buttons = {{PlayerOwnDeleteConfirmRect, T("KONTO LÖSCHEN", "DELETE ACCOUNT"), ui::Orange, std::move(confirm)},
                    {PlayerOwnDeleteCancelRect, Cancel.Text(), ui::Cyan}}};
}

void ProfileDialog::AskToDeletePlayer(const std::string& name, Action confirm) {
    AskYesOrNo(T("SPIELER LÖSCHEN?", "DELETE PLAYER?"),
               T("Soll {} wirklich endgültig gelöscht werden? Diese Aktion kann nicht rückgängig gemacht werden.",
                 "Permanently delete {}? This action cannot be undone.", name),
               T("ENDGÜLTIG LÖSCHEN", "DELETE PERMANENTLY"), Cancel.Text(), std::move(confirm));
}

// Offers the ban durations and, if the player is banned already, the lifting of the ban. All of
// these go through the same callback and differ in the number of days passed to it.
void ProfileDialog::AskForBanDays(bool banned, const std::function<void(int)>& ban) {
    content_ = Content{
        .panel = PlayerProfileBanDialogRect,
        .title = {{425, 220, 430, 50}, T("SPIELER SPERREN", "BAN PLAYER"), ui::PopupTitleStyle},
        .text = {{390, 270, 500, 30}, T("Dauer der Sperre auswählen:", "Select ban duration:"), ui::SubtitleStyle},
        .buttons = {{PlayerProfileBanCancelRect, Cancel.Text(), ui::Cyan}}};
    // The binding copies the callback together with the days, so the caller's function need not
    // outlive this call. The callback must not be empty: the bound action itself never is, so the
    // check in Notify would not catch it.
    for (const BanChoice& choice : BanChoices)
        content_->buttons.push_back({choice.rect, choice.label.Text(), ui::Orange, std::bind(ban, choice.banDays)});
    if (banned) {
        content_->buttons.push_back(
            {PlayerProfileUnbanRect, T("ENTSPERREN", "UNBAN"), ui::Cyan, std::bind(ban, protocol::LiftBanDays)});
    }
}

void ProfileDialog::AskForDiscordConsent(Action consent) {
    AskYesOrNo("Discord Online Announcements", "Allow Zentara to announce your callsign when you come online.",
               T("JA", "YES"), T("NEIN", "NO"), std::move(consent));
}

// Shared by the questions with two answers. Only the yes button carries an action.
void ProfileDialog::AskYesOrNo(std::string title, std::string text, std::string yes, std::string no, Action onYes) {
    content_ = Content{.panel = ui::ConfirmPanelRect,
                       .title = {{425, 245, 430, 50}, std::move(title), ui::PopupTitleStyle},
                       .text = {{435, 315, 410, 82}, std::move(text), QuestionStyle},
                       .buttons = {{ui::ConfirmYesRect, std::move(yes), ui::Orange, std::move(onYes)},
                                   {ui::ConfirmNoRect, std::move(no), ui::Cyan}}};
}

void ProfileDialog::UpdateInput(ui::Input& input) {
    for (Button& button : content_->buttons) {
        if (input.Pressed(button.rect)) {
            // The action is moved out first because Close destroys the buttons, and with them the
            // one that button refers to. Closing before the call lets the action open a new
            // question without having it closed again. The return is needed as well, since the
            // loop's vector is gone by then.
            const Action action = std::move(button.action);
            Close();
            return Notify(action);
        }
    }
}

void ProfileDialog::Draw(ui::Gui& gui) {
    gui.DrawVeil(OverlayVeil);
    gui.DrawSignalWindowFrame(content_->panel);
    gui.Label(content_->title.rect, content_->title.text, content_->title.style);
    gui.Label(content_->text.rect, content_->text.text, content_->text.style);
    for (const Button& button : content_->buttons)
        gui.DrawConfirmButton(button.rect, button.label, button.accent);
}

} // namespace zentara::social
