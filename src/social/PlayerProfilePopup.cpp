/*
 * Hosts one player's profile, in which the view, the editor and the hall work on one shared
 * ViewedPlayer. UpdateInput hands each frame's input to a single layer, and Draw paints the open
 * layers from bottom to top. A press on the view can become a ProfileAction, which Perform turns
 * into opening a page, asking in a dialog, or calling viewed_ or a hook. Opening and closing reset
 * the pages first, so that no layer of one player stays over another.
 */
#include "social/PlayerProfilePopup.h"

#include "core/Text.h"
#include "social/AwardDetail.h"
#include "social/HallOfHonors.h"
#include "social/ProfileDialog.h"
#include "social/ProfileEditor.h"
#include "social/ProfileView.h"
#include "social/ProfileWidgets.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::social {
namespace {

constexpr Rect PlayerProfileCloseRect{1000, 82, 46, 42};

} // namespace

/// The view shows unless the editor or the hall is open; the detail and the dialog lie over any of them.
struct PlayerProfilePopup::Pages {
    Pages(ViewedPlayer& viewed, const services::IPlayerProfileService& profiles, const OwnAccount& account,
          const assets::Pictures& pictures)
        : detail(viewed.Profile(), pictures), view(viewed, profiles, account, pictures),
          editor(viewed, dialog, pictures), hall(viewed, detail, pictures) {}

    // Members are built in this order, so the dialog must stay above the editor that takes it, and
    // the detail above the hall.
    ProfileDialog dialog;
    AwardDetail detail;
    ProfileView view;
    ProfileEditor editor;
    HallOfHonors hall;
};

PlayerProfilePopup::PlayerProfilePopup(services::IPlayerProfileService& profiles, OwnAccount& account,
                                       const assets::Pictures& pictures, const core::Clock& clock)
    : viewed_(profiles, account, hooks, clock), pages_(std::make_unique<Pages>(viewed_, profiles, account, pictures)) {}

// Defined here because unique_ptr needs the complete Pages to delete it, and the header only
// declares that type.
PlayerProfilePopup::~PlayerProfilePopup() = default;

void PlayerProfilePopup::Open(const std::string& playerId, bool editOwnProfile) {
    // Returns before the reset, so a blank id leaves a profile that is already open as it is.
    if (core::IsBlank(playerId))
        return;
    ResetPages();
    // The editor waits for the callback, since it needs the loaded profile.
    viewed_.Load(playerId, [this, editOwnProfile] {
        if (editOwnProfile)
            pages_->editor.Open();
    });
}

void PlayerProfilePopup::Open(PlayerProfileData profile, AccountStatus status) {
    ResetPages();
    viewed_.Show(std::move(profile), std::move(status));
}

void PlayerProfilePopup::Close() {
    if (!IsOpen())
        return;
    ResetPages();
    viewed_.Clear();
    // Called last, when the pages and the player have been cleared. The check at the top keeps a
    // Close on a closed popup from calling it.
    Notify(hooks.closed);
}

void PlayerProfilePopup::ResetPages() {
    pages_->dialog.Close();
    pages_->detail.Close();
    pages_->editor.Close();
    pages_->hall.Close();
    if (hooks.rewards)
        hooks.rewards->Close();
}

ui::Popup* PlayerProfilePopup::OpenPage() const {
    if (pages_->hall.IsOpen())
        return &pages_->hall;
    return pages_->editor.IsOpen() ? &pages_->editor : nullptr;
}

ui::Popup* PlayerProfilePopup::OpenOverlay() const {
    if (hooks.rewards && hooks.rewards->IsOpen())
        return hooks.rewards;
    return pages_->dialog.IsOpen() ? &pages_->dialog : nullptr;
}

void PlayerProfilePopup::UpdateInput(ui::Input& input) {
    // An open overlay takes this branch even while a request is running and its input is withheld,
    // so nothing beneath it, not even the close button, reacts.
    if (ui::Popup* overlay = OpenOverlay()) {
        if (!viewed_.IsAdminBusy() && !viewed_.IsSaving())
            overlay->UpdateInput(input);
    } else if (input.Pressed(PlayerProfileCloseRect)) {
        // Tested before the detail and the pages, so this button closes the whole popup from any
        // of them.
        Close();
    } else if (pages_->detail.IsOpen()) {
        pages_->detail.UpdateInput(input);
    } else if (ui::Popup* page = OpenPage()) {
        page->UpdateInput(input);
    } else if (input.PointerPress() && !viewed_.IsLoading()) {
        UpdateView(input);
    }
}

void PlayerProfilePopup::OnTextInput(char32_t character) {
    if (ui::Popup* page = OpenPage())
        page->OnTextInput(character);
}

void PlayerProfilePopup::UpdateView(const ui::Input& input) {
    // An award is tried first; only a press that hits none is looked up as an action.
    if (const AwardDefinition* award = pages_->view.PressedAward(input))
        pages_->detail.Open(*award);
    else if (const auto action = pages_->view.PressedAction(input))
        Perform(*action);
}

void PlayerProfilePopup::Perform(ProfileAction action) {
    ProfileDialog& dialog = pages_->dialog;
    switch (action) {
    case ProfileAction::OpenHonors: return pages_->hall.Open();
    case ProfileAction::SendMessage: return SendMessage();
    case ProfileAction::Edit: return pages_->editor.Open();
    case ProfileAction::DesignArmy: return Notify(hooks.openArmyDesigner);
    case ProfileAction::SignIn: return viewed_.SignInExistingAccount();
    case ProfileAction::LinkAccount: return viewed_.LinkSuperadminAccess();
    // An admin status must be present when this action is performed; its current flag is inverted.
    case ProfileAction::ToggleModerator: return viewed_.SetViewedPlayerModerator(!viewed_.AdminStatus()->IsModerator);
    case ProfileAction::DeleteOwnAccount:
        // Deletions and bans start from the callback given to the dialog, not from the press on
        // the view.
        return dialog.AskToDeleteOwnAccount([this] { viewed_.DeleteOwnPlayerAccount(); });
    case ProfileAction::DeletePlayer:
        return dialog.AskToDeletePlayer(viewed_.Profile().DisplayName, [this] { DeletePlayer(); });
    case ProfileAction::Ban:
        return dialog.AskForBanDays(viewed_.IsBanned(), [this](int days) { viewed_.SetViewedPlayerBan(days); });
    case ProfileAction::ManageRewards:
        if (hooks.rewards)
            hooks.rewards->Open();
        return;
    }
}

void PlayerProfilePopup::SendMessage() {
    // Taken before Close, which clears the viewed player.
    const protocol::ChatPlayer player{viewed_.Profile().PlayerId, viewed_.Profile().DisplayName};
    Close();
    Notify(hooks.openPrivateChat, player);
}

void PlayerProfilePopup::DeletePlayer() {
    // The popup stays open until the deletion calls back, and the rankings hook comes after Close.
    viewed_.DeleteViewedPlayerAccount([this] {
        Close();
        Notify(hooks.rankingsChanged);
    });
}

void PlayerProfilePopup::Draw(ui::Gui& gui) {
    if (!IsOpen())
        return;
    gui.DrawVeil(0.82f);
    gui.DrawSignalWindowFrame(PlayerProfilePanelRect);
    gui.Label({245, 84, 600, 44}, Title(), ui::RankingTitleStyle);
    gui.Button(PlayerProfileCloseRect, "×");
    if (viewed_.IsLoading())
        return gui.Label({390, 310, 500, 44}, T("Profil wird geladen …", "Loading profile …"), ui::PopupChoiceStyle);

    ui::Popup* overlay = OpenOverlay();
    {
        // Lives only to the end of this block: it disables the page under a detail or an overlay,
        // while those two are drawn after it and are not covered.
        const auto enabled = gui.EnabledIf(!overlay && !pages_->detail.IsOpen());
        if (ui::Popup* page = OpenPage())
            page->Draw(gui);
        else
            pages_->view.Draw(gui);
    }
    if (pages_->detail.IsOpen())
        pages_->detail.Draw(gui);
    if (overlay)
        overlay->Draw(gui);
}

std::string PlayerProfilePopup::Title() const {
    if (pages_->editor.IsOpen())
        return T("SPIELERPROFIL BEARBEITEN", "EDIT PLAYER PROFILE");
    if (pages_->hall.IsOpen())
        return T("AUSZEICHNUNGEN / HALL OF HONORS", "AWARDS / HALL OF HONORS");
    return T("SPIELERPROFIL", "PLAYER PROFILE");
}

} // namespace zentara::social
