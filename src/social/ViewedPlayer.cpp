/*
 * Keeps the player on display and runs the requests about them. Most go through Run(), which
 * admits one at a time, while sign-in and linking run beside it in tasks_ under accountBusy_. The
 * view may change during any co_await, so the coroutines compare ids through Shows() or IsOwn()
 * before they write an answer. New profile data enters through Apply(), which also hands the own
 * profile to the account.
 */
#include "social/ViewedPlayer.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "social/OwnAccount.h"
#include "social/ProfileHooks.h"

namespace zentara::social {

// Clears first, which resets the request slot for the new load. The id is set before the request
// starts because LoadAsync accepts its answer only while that id is on display. onLoaded runs
// after both the profile and the status request have ended.
void ViewedPlayer::Load(std::string playerId, Callback onLoaded) {
    Clear();
    shown_ = true;
    profile_.PlayerId = playerId;
    Run(
        Activity::Loading, [&] { return LoadAsync(playerId); },
        {.failure = core::TextPair("Profil konnte nicht geladen werden.", "Could not load profile."),
         .logPrefix = "[PROFILE] Load failed: "},
        std::move(onLoaded));
}

// Displays data that is already at hand, without a request.
void ViewedPlayer::Show(PlayerProfileData profile, AccountStatus status) {
    Clear();
    // Has to precede Apply(): IsOwn() is false while nothing is shown, and the own account would
    // then not adopt the profile.
    shown_ = true;
    Apply(std::move(profile));
    adminStatus_ = std::move(status);
}

// Leaves accountBusy_ and tasks_ alone, so a sign-in in the browser goes on after the popup has
// closed.
void ViewedPlayer::Clear() {
    shown_ = false;
    loaded_ = false;
    profile_ = {};
    adminStatus_.reset();
    request_.Reset();
}

// False while nothing is shown, whatever the ids are.
bool ViewedPlayer::IsOwn() const {
    return Shows(profiles_.PlayerId());
}

// Also false when the status is absent, so it means "not known to be banned".
bool ViewedPlayer::IsBanned() const {
    return adminStatus_ && adminStatus_->IsBanned(clock_.UtcNow());
}

void ViewedPlayer::SavePlayerProfile(std::string commanderId, std::string bio, std::vector<std::string> tags,
                                     Callback onSaved) {
    // Starts from the full profile because a save sends every editable field; the titles and the
    // founder choice go along unchanged. profile_ itself stays as it is until the answer arrives.
    PlayerProfileData changed = profile_;
    changed.CommanderProfileId = std::move(commanderId);
    changed.Bio = std::move(bio);
    changed.Tags = std::move(tags);
    Save(changed,
         {.done = core::TextPair("Profil gespeichert.", "Profile saved."),
          .failure = core::TextPair("Profil ungültig. Bitte keine Kontaktdaten eingeben.",
                                    "Invalid profile. Please do not enter contact details."),
          .logPrefix = "[PROFILE] Save failed: "},
         std::move(onSaved));
}

void ViewedPlayer::SavePrestigeTitles(std::vector<std::string> awardIds, Callback onSaved) {
    PlayerProfileData changed = profile_;
    changed.SelectedPrestigeTitleIds = std::move(awardIds);
    Save(changed,
         {.done = core::TextPair("Prestige-Titel gespeichert.", "Prestige titles saved."),
          .failure =
              core::TextPair("Prestige-Titel konnten nicht gespeichert werden.", "Prestige titles could not be saved."),
          .logPrefix = "[PROFILE] Prestige title save failed: "},
         std::move(onSaved));
}

// The hook gets the value from profile_ once the save is done, which is the one in the service's
// answer and not simply the one asked for.
void ViewedPlayer::SaveFounderVisibility(bool visible) {
    PlayerProfileData changed = profile_;
    changed.ShowFounderBadge = visible;
    Save(changed,
         {.done = visible ? core::TextPair("Founder Badge wird im Profil und in der Liga angezeigt.",
                                           "Founder badge is shown in the profile and league.")
                          : core::TextPair("Founder Badge ist im Profil und in der Liga verborgen.",
                                           "Founder badge is hidden in the profile and league."),
          .failure =
              core::TextPair("Founder-Anzeige konnte nicht gespeichert werden.", "Could not save Founder visibility."),
          .logPrefix = "[PROFILE] Founder visibility save failed: "},
         [this] { Notify(hooks_.founderVisibilityChanged, profile_.PlayerId, profile_.ShowFounderBadge); });
}

// Guarded by accountBusy_ instead of the request slot, so it can start while a load or save is
// running, but not beside another sign-in or linking.
void ViewedPlayer::SignInExistingAccount() {
    if (accountBusy_)
        return;
    Texts texts{
        .done = core::TextPair("Bestehendes Konto erfolgreich angemeldet.", "Existing account signed in successfully."),
        .failure = core::TextPair("Kontoanmeldung fehlgeschlagen.", "Account sign-in failed."),
        .logPrefix = "[AUTH] Account sign-in failed: "};
    tasks_.Spawn(RunInBrowserAsync(SignInAsync(), std::move(texts)));
}

void ViewedPlayer::LinkSuperadminAccess() {
    if (accountBusy_ || account_.IsLinked())
        return;
    Texts texts{.done = core::TextPair("Superadmin-Zugang wurde dauerhaft verknüpft.",
                                       "Superadmin access was linked permanently."),
                .failure = core::TextPair("Verknüpfung fehlgeschlagen. Die bisherige Installation noch nicht löschen.",
                                          "Linking failed. Do not delete the current installation yet."),
                .logPrefix = "[AUTH] Superadmin link failed: "};
    tasks_.Spawn(RunInBrowserAsync(account_.LinkAsync(), std::move(texts)));
}

// Gives no text for success, so the status line ends up empty then.
void ViewedPlayer::DeleteOwnPlayerAccount() {
    Run(Activity::Administering, [this] { return account_.DeleteAsync(); },
        {.working = core::TextPair("Spielkonto und zugehörige Daten werden gelöscht …",
                                   "Deleting game account and associated data …"),
         .failure = core::TextPair("Das Spielkonto konnte nicht vollständig und geprüft gelöscht werden.",
                                   "The game account could not be deleted completely and verified."),
         .logPrefix = "[PROFILE] Account deletion failed: "});
}

void ViewedPlayer::SetViewedPlayerBan(int banDays) {
    // Lifting a ban is the same request with a special number of days; only the texts differ.
    const bool lifts = banDays == protocol::LiftBanDays;
    Run(Activity::Administering,
        [&] { return ApplyStatusAsync(profile_.PlayerId, profiles_.SetBanAsync(profile_.PlayerId, banDays)); },
        {.working = lifts ? core::TextPair("Spieler wird entsperrt …", "Unbanning player …")
                          : core::TextPair("Spieler wird gesperrt …", "Banning player …"),
         .done = lifts ? core::TextPair("Spieler wurde entsperrt.", "Player was unbanned.")
                       : core::TextPair("Spieler wurde gesperrt.", "Player was banned."),
         .failure = core::TextPair("Sperre konnte nicht geändert werden.", "Could not change player ban."),
         .logPrefix = "[PROFILE] Player ban update failed: "});
}

// The answer replaces the stored status, so the button's label follows what the service reports.
void ViewedPlayer::SetViewedPlayerModerator(bool enabled) {
    Run(Activity::Administering,
        [&] { return ApplyStatusAsync(profile_.PlayerId, profiles_.SetModeratorAsync(profile_.PlayerId, enabled)); },
        {.working = enabled ? core::TextPair("Moderatorrechte werden vergeben …", "Granting moderator rights …")
                            : core::TextPair("Moderatorrechte werden entzogen …", "Removing moderator rights …"),
         .done = enabled ? core::TextPair("Moderatorrechte vergeben.", "Moderator rights granted.")
                         : core::TextPair("Moderatorrechte entzogen.", "Moderator rights removed."),
         .failure =
             core::TextPair("Moderatorrechte konnten nicht geändert werden.", "Moderator rights could not be changed."),
         .logPrefix = "[PROFILE] Moderator update failed: "});
}

// Only rewardId goes to the service; rewardName serves the messages.
void ViewedPlayer::SetViewedPlayerReward(std::string rewardId, const std::string& rewardName, bool enabled) {
    Run(Activity::Administering, [&] { return SetRewardAsync(profile_.PlayerId, rewardId, enabled); },
        {.working = enabled ? core::TextPair::Format("{} wird vergeben …", "Granting {} …", rewardName)
                            : core::TextPair::Format("{} wird entzogen …", "Revoking {} …", rewardName),
         .done = enabled ? core::TextPair::Format("{} wurde vergeben.", "{} granted.", rewardName)
                         : core::TextPair::Format("{} wurde entzogen.", "{} revoked.", rewardName),
         .failure = core::TextPair("Belohnung konnte nicht geändert werden.", "Could not update reward."),
         .logPrefix = "[PROFILE] Reward update failed: "});
}

void ViewedPlayer::DeleteViewedPlayerAccount(Callback onDeleted) {
    Run(
        Activity::Administering, [this] { return profiles_.DeleteAdminAccountAsync(profile_.PlayerId); },
        {.working = core::TextPair("Spieler wird gelöscht …", "Deleting player …"),
         .failure = core::TextPair("Spieler konnte nicht gelöscht werden.", "Could not delete player."),
         .logPrefix = "[PROFILE] Admin delete failed: "},
        std::move(onDeleted));
}

// The way in for loading, saving and administering. The request comes as a function so that a
// refused call never creates it.
void ViewedPlayer::Run(Activity activity, const std::function<Task<>()>& start, Texts texts, Callback onDone) {
    // Refuses silently: no message is set and onDone is not called.
    if (!shown_ || request_.IsBusy())
        return;
    // Set only after the check, or a refused call would relabel the request that is still running
    // and IsLoading() and its siblings would answer wrongly.
    activity_ = activity;
    // start() is called right here and not stored, which is what lets callers capture their locals
    // by reference. The coroutines take their arguments by value and so own them after that.
    request_.Run(start(), {.working = texts.working, .failure = texts.failure, .logPrefix = texts.logPrefix},
                 [this, done = std::move(texts.done), onDone = std::move(onDone)] {
                     request_.SetStatus(done);
                     Notify(onDone);
                 });
}

// Does nothing, not even call onSaved, unless the own profile is loaded.
void ViewedPlayer::Save(const PlayerProfileData& changed, Texts texts, Callback onSaved) {
    if (CanEdit())
        Run(
            Activity::Saving, [&] { return SaveAsync(changed); }, std::move(texts), std::move(onSaved));
}

// Callers check first that the profile still belongs on display. It must be stored before IsOwn()
// is asked, since that compares the stored id.
void ViewedPlayer::Apply(PlayerProfileData profile) {
    profile_ = std::move(profile);
    loaded_ = true;
    if (IsOwn())
        account_.Adopt(profile_);
}

Task<> ViewedPlayer::LoadAsync(std::string playerId) {
    PlayerProfileData profile = co_await profiles_.GetProfileAsync(playerId);
    // If A was being loaded and the popup has since moved to B, the answer for A finds B's id here
    // and is dropped.
    if (!Shows(playerId))
        co_return;
    // Applied before the status is asked for, so the page fills without waiting for the second
    // answer.
    Apply(std::move(profile));
    co_await ApplyStatusAsync(playerId, TryGetStatusAsync(playerId));
}

Task<> ViewedPlayer::SaveAsync(PlayerProfileData changed) {
    // The id is not sent; it is only used below to see whether the same player is still on
    // display. What the service returns replaces the local data.
    PlayerProfileData saved =
        co_await profiles_.SaveProfileAsync(changed.CommanderProfileId, changed.Bio, changed.Tags,
                                            changed.SelectedPrestigeTitleIds, changed.ShowFounderBadge);
    if (Shows(changed.PlayerId))
        Apply(std::move(saved));
}

Task<AccountStatus> ViewedPlayer::TryGetStatusAsync(std::string playerId) {
    try {
        // Awaited inside the try block, so that an exception from the request is caught here and
        // does not turn the whole load into a failure.
        co_return co_await profiles_.GetAdminAccountStatusAsync(playerId);
    } catch (const std::exception&) {
        // The refusal is the usual answer: most players have no rights over an account.
        co_return std::nullopt;
    }
}

// One place to store a status, whichever request brings it. An exception from the answer passes
// through to the caller.
Task<> ViewedPlayer::ApplyStatusAsync(std::string playerId, Task<AccountStatus> answer) {
    AccountStatus status = co_await answer;
    if (Shows(playerId))
        adminStatus_ = std::move(status);
}

Task<> ViewedPlayer::SetRewardAsync(std::string playerId, std::string rewardId, bool enabled) {
    // The answer to this holds only the status, so the profile is fetched again afterwards to show
    // the change in rewards.
    co_await ApplyStatusAsync(playerId, profiles_.SetRewardAsync(playerId, rewardId, enabled));
    // Saves the second request when the player is no longer on display.
    if (!Shows(playerId))
        co_return;
    PlayerProfileData profile = co_await profiles_.GetProfileAsync(playerId);
    if (Shows(playerId))
        Apply(std::move(profile));
}

Task<> ViewedPlayer::SignInAsync() {
    // Read before signing in, because the service may answer with another id afterwards.
    const std::string previousId = profiles_.PlayerId();
    co_await account_.SignInExistingAsync();
    // Access is withdrawn until the rights of the new account are known; the last line grants it
    // again if they suffice. If the sign-in throws, none of this runs.
    Notify(hooks_.adminAccessChanged, false);
    // Switches the popup only if it showed the previous own profile. Another player's page stays
    // open.
    if (Shows(previousId))
        Show(profiles_.Profile(), std::nullopt);
    Notify(hooks_.rankingsChanged);

    const AccountStatus status = co_await TryGetStatusAsync(profiles_.PlayerId());
    // Asked again after the wait, because the popup may have moved on and this status belongs to
    // the own account only.
    if (IsOwn())
        adminStatus_ = status;
    Notify(hooks_.adminAccessChanged, status && status->IsSuperAdministrator);
}

/// The player may take minutes in the browser, so this runs beside the other requests and outlasts the popup.
Task<> ViewedPlayer::RunInBrowserAsync(Task<> action, Texts texts) {
    // Copied now, as the view may change while the browser is open.
    const std::string startedOn = profile_.PlayerId;
    accountBusy_ = true;
    SetMessage(core::TextPair("Kontoanmeldung wird geöffnet …", "Opening account sign-in …"));
    core::TextPair outcome = texts.done;
    try {
        co_await action;
    } catch (const std::exception& error) {
        Log::Warning("{}{}", texts.logPrefix, error.what());
        outcome = texts.failure;
    }
    // Reached after a failure too, since the exception was caught above; otherwise the account
    // buttons would stay busy.
    accountBusy_ = false;
    // Keeps the outcome off unrelated pages. After signing in from A to B the page shows B, so
    // Shows(A) is false but IsOwn() is true; linking started on A is covered by either test.
    if (IsOwn() || Shows(startedOn))
        SetMessage(outcome);
}

} // namespace zentara::social
