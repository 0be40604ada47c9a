/*
 * Keeps the player's alliance, the selection, the column on show, the draft and the error text in
 * step with the server. Loads, the founding and all other operations run in three separate slots.
 * A successful answer goes through SetPlayerAlliance, which stores the alliance, adjusts draft and
 * column and calls onChanged; after that the request's own follow-up runs. Failures end in error_,
 * or in the notice callback for the two requests that bring one. Operations start without a check,
 * so callers must ask IsBusy or IsFounding first.
 */
#include "rankings/AllianceState.h"

#include "core/Clock.h"
#include "core/Text.h"
#include "protocol/RemoteCall.h"
#include "rankings/AllianceTexts.h"
#include "services/IPlayerProfileService.h"

#include <algorithm>

namespace zentara::rankings {

using protocol::AllianceData;
using protocol::AllianceMemberRole;
using services::AllianceServiceException;
using services::PlayerRankingEntry;

namespace {

// Goes from the specific to the general: a refusal by the alliance service has its own text, too
// many requests ask for patience, and anything else gets the fallback of the operation.
std::string FailureText(const std::exception& failure, Bilingual fallback) {
    const auto* refusal = dynamic_cast<const AllianceServiceException*>(&failure);
    if (refusal)
        return AllianceServiceError(*refusal);
    // Trying again at once would only be refused again.
    const auto* call = dynamic_cast<const protocol::RemoteCallError*>(&failure);
    if (call && call->Reason() == protocol::FailureReason::TooManyRequests)
        return T("Zu viele Versuche in kurzer Zeit. Bitte später erneut versuchen.",
                 "Too many attempts in a short time. Please try again later.");
    return fallback.Text();
}

bool IsRefusal(const std::exception& failure, std::string_view code) {
    const auto* refusal = dynamic_cast<const AllianceServiceException*>(&failure);
    return refusal && refusal->ErrorCode() == code;
}

/// A ranking row knows its alliance by name.
const AllianceData* AllianceOfRow(const std::vector<AllianceData>& alliances, const PlayerRankingEntry& entry) {
    // Either a matching id or a matching name is enough, and names are compared without regard to
    // case, so "NOVA" finds "Nova". The first match in list order wins. The pointer leads into the
    // list and is good only until the list is replaced.
    const auto found = std::find_if(alliances.begin(), alliances.end(), [&](const AllianceData& alliance) {
        return alliance.AllianceId == entry.AllianceId || core::EqualsIgnoreCase(alliance.Name, entry.AllianceName);
    });
    return found == alliances.end() ? nullptr : &*found;
}

} // namespace

bool AllianceState::IsOwn(const AllianceData& alliance) const {
    return playerAlliance_ && playerAlliance_->AllianceId == alliance.AllianceId;
}

// Goes by the leader named in the alliance itself, not by the roster. True also means that
// playerAlliance_ has a value, which AlliancePanelError and SetPlayerAlliance rely on when they
// dereference it.
bool AllianceState::IsPlayerAllianceLeader() const {
    return playerAlliance_ && playerAlliance_->LeaderPlayerId == profile_.PlayerId();
}

// Searches the roster for the player's own id. Without an entry the answer is Member, so it does
// not prove that the player is in an alliance.
AllianceMemberRole AllianceState::CurrentPlayerAllianceRole() const {
    for (const protocol::AllianceMemberData& member : source_.GetMembers()) {
        if (member.PlayerId == profile_.PlayerId())
            return member.Role;
    }
    return AllianceMemberRole::Member;
}

int AllianceState::PlayerAllianceRank() const {
    const AllianceData* listed = playerAlliance_ ? FindListed(playerAlliance_->AllianceId) : nullptr;
    // The list's order is the ranking: the entry's distance from the start plus 1, so the third
    // entry has rank 3. This works because FindListed returns a pointer into that same vector.
    return listed ? static_cast<int>(listed - source_.GetAvailableAlliances().data()) + 1 : 0;
}

// Only a leader can invite, and only a human player with an id who is somebody else and has no
// alliance id in the ranking row.
bool AllianceState::IsAllianceInviteCandidate(const PlayerRankingEntry& entry) const {
    return IsPlayerAllianceLeader() && !entry.IsBot && !core::IsBlank(entry.PlayerId) &&
           entry.PlayerId != profile_.PlayerId() && core::IsBlank(entry.AllianceId);
}

// The order decides. The player's own membership comes before anything about the alliance, and a
// full alliance is Full even if its recruitment is open: 30 of 30 members never reaches the
// switch.
JoinOffer AllianceState::OfferOf(const AllianceData& alliance) const {
    if (playerAlliance_)
        return IsOwn(alliance) ? JoinOffer::Member : JoinOffer::AlreadyMember;
    if (alliance.MemberCount >= alliance.MaxMembers)
        return JoinOffer::Full;
    switch (alliance.RecruitmentStatus) {
    case protocol::AllianceRecruitmentStatus::Open: return JoinOffer::Join;
    case protocol::AllianceRecruitmentStatus::Application:
        return source_.HasPendingApplication(alliance.AllianceId) ? JoinOffer::Applied : JoinOffer::Apply;
    default: return JoinOffer::Private;
    }
}

const AllianceData* AllianceState::Selected() const {
    // The player's own copy is tried first, so their alliance can be selected even when the list
    // does not contain it.
    if (playerAlliance_ && playerAlliance_->AllianceId == selectedId_)
        return &*playerAlliance_;
    return FindListed(selectedId_);
}

void AllianceState::ShowColumn(AllianceColumn column) {
    column_ = column;
    ClearError();
}

std::string AllianceState::AlliancePanelError() const {
    // Three cases: a leader edits, a plain member can send nothing and is told so, and a player
    // without an alliance founds one. Only the check for editing needs the time.
    if (IsPlayerAllianceLeader())
        return draft_.EditingError(*playerAlliance_, source_.GetAvailableAlliances(), clock_.UtcNow());
    return playerAlliance_ ? AlreadyMemberText.Text() : draft_.FoundingError(source_.GetAvailableAlliances());
}

void AllianceState::RefreshAllianceView() {
    if (IsLoading())
        return;
    ClearError();
    const auto fail = [this](const std::exception&) {
        error_ = T("Allianzen derzeit nicht verfügbar.", "Alliances are currently unavailable.");
    };
    load_.Run(SignInAndLoad(), {.onFailure = fail}, [this](OwnAlliance own) {
        // Must come before the invitations are looked at, since ShowInvitationsIfAny leaves the
        // column alone for a player who has an alliance.
        SetPlayerAlliance(std::move(own));
        ShowInvitationsIfAny();
    });
}

// Loads the lists afresh and then looks for the row's alliance in them. If a load is already
// running, nothing happens, not even a notice.
void AllianceState::FindAllianceOf(const PlayerRankingEntry& entry, const Notify& notify,
                                   std::function<void(const AllianceData&)> onFound) {
    if (IsLoading())
        return;
    notify(T("Allianzprofil wird geladen …", "Loading alliance profile …"));
    const auto fail = [notify](const std::exception&) {
        notify(T("Allianzprofil konnte nicht geladen werden.", "Could not load alliance profile."));
    };
    // Row and callbacks are captured by value, because the answer arrives after this method has
    // returned.
    const auto find = [this, entry, notify, onFound = std::move(onFound)](OwnAlliance own) {
        SetPlayerAlliance(std::move(own));
        const AllianceData* found = AllianceOfRow(source_.GetAvailableAlliances(), entry);
        if (!found)
            return notify(T("Allianzprofil nicht gefunden.", "Alliance profile not found."));
        // The empty notice takes away the loading text. The alliance is selected before onFound
        // runs, so the callback can already use Selected().
        notify({});
        Select(found->AllianceId);
        onFound(*found);
    };
    load_.Run(source_.LoadAsync(), {.logPrefix = "[ALLIANCE] Ranking profile load failed: ", .onFailure = fail}, find);
}

void AllianceState::CreateAlliance() {
    ClearError();
    const auto fail = [this](const std::exception& failure) {
        // The server knows of an alliance that is not known here, so a reload fetches it.
        if (IsRefusal(failure, protocol::AllianceErrorCodes::AlreadyMember))
            RefreshAllianceView();
        // Has to follow the refresh, which clears error_ when it starts.
        error_ = FailureText(failure, {"Gründung fehlgeschlagen. Bitte erneut versuchen.",
                                       "Alliance creation failed. Please try again."});
    };
    // The settings are taken from the draft now, so edits made while the request runs do not
    // change what is sent.
    founding_.Run(SignInAndFound(draft_.ToSettings()), {.onFailure = fail}, [this](OwnAlliance own) {
        SetPlayerAlliance(std::move(own));
        SelectOwn();
        onFounded();
    });
}

void AllianceState::UpdateAlliance() {
    OperateAndSelectOwn(source_.UpdateAllianceAsync(draft_.ToSettings()),
                        {"Allianz konnte nicht gespeichert werden.", "Could not save alliance."});
}

// True means that a request was started, not that it succeeded. After joining, the player's own
// alliance is selected; an application leaves them without one, so there the alliance applied to
// is selected by its id.
bool AllianceState::AskToJoin(const AllianceData& alliance) {
    // Copied because the reference may lead into a list that the answer replaces before the
    // follow-up uses the id.
    const std::string id = alliance.AllianceId;
    const JoinOffer offer = OfferOf(alliance);
    if (offer == JoinOffer::Join)
        OperateAndSelectOwn(source_.JoinAllianceAsync(id),
                            {"Beitritt fehlgeschlagen. Bitte erneut versuchen.", "Could not join. Please try again."});
    else if (offer == JoinOffer::Apply)
        Operate(source_.SubmitApplicationAsync(id),
                {"Bewerbung konnte nicht gesendet werden.", "Could not send application."}, [this, id] { Select(id); });
    else
        return false;
    return true;
}

void AllianceState::InviteAlliancePlayer(const PlayerRankingEntry& entry, const Notify& notify) {
    const std::string name = entry.PlayerName;
    notify(T("Einladung an {} wird gesendet …", "Sending invitation to {} …", name));
    const auto fail = [notify](const std::exception& failure) {
        notify(FailureText(failure, {"Einladung konnte nicht gesendet werden.", "Could not send invitation."}));
    };
    // Runs in the operation slot, so IsBusy covers it, but bypasses Operate: the outcome goes to
    // notify and error_ stays as it is.
    operation_.Run(source_.InvitePlayerAsync(entry.PlayerId), {.onFailure = fail},
                   [this, name, notify](OwnAlliance own) {
                       SetPlayerAlliance(std::move(own));
                       notify(T("{} wurde eingeladen.", "{} was invited.", name));
                   });
}

void AllianceState::ResolveAllianceApplication(const std::string& playerId, bool accept) {
    // Nothing to follow up, but the callback must be callable: Operate calls it unchecked, and an
    // empty std::function would throw.
    Operate(accept ? source_.AcceptApplicationAsync(playerId) : source_.RejectApplicationAsync(playerId),
            {"Bewerbung konnte nicht verarbeitet werden.", "Could not process application."}, [] {});
}

void AllianceState::ResolveAllianceInvitation(const std::string& allianceId, bool accept) {
    // Runs when the new alliance is already stored. After refusing one of two invitations the
    // other stays on show; after the last one the form returns. After accepting, the column is
    // already settled and only the selection follows.
    const auto followUp = [this, accept] {
        ShowInvitationsIfAny();
        if (accept)
            SelectOwn();
    };
    Operate(accept ? source_.AcceptInvitationAsync(allianceId) : source_.RejectInvitationAsync(allianceId),
            {"Einladung konnte nicht verarbeitet werden.", "Could not process invitation."}, followUp);
}

// A toggle: an officer becomes a member, and whoever is not an officer becomes one.
void AllianceState::ChangeAllianceMemberRole(const protocol::AllianceMemberData& member) {
    const auto role =
        member.Role == AllianceMemberRole::Officer ? AllianceMemberRole::Member : AllianceMemberRole::Officer;
    OperateAndSelectOwn(source_.SetMemberRoleAsync(member.PlayerId, role),
                        {"Rolle konnte nicht geändert werden.", "Could not change role."});
}

void AllianceState::TransferAllianceLeadership(const std::string& playerId) {
    OperateAndSelectOwn(source_.TransferLeadershipAsync(playerId),
                        {"Leitung konnte nicht übertragen werden.", "Could not transfer leadership."});
}

void AllianceState::KickAllianceMember(const std::string& playerId) {
    OperateAndSelectOwn(source_.KickMemberAsync(playerId),
                        {"Mitglied konnte nicht entfernt werden.", "Could not remove member."});
}

void AllianceState::LeaveAlliance() {
    Depart(source_.LeaveAllianceAsync(),
           {"Verlassen fehlgeschlagen. Bitte erneut versuchen.", "Could not leave. Please try again."});
}

void AllianceState::DisbandAlliance() {
    Depart(source_.DisbandAllianceAsync(), {"Allianz konnte nicht aufgelöst werden.", "Could not disband alliance."});
}

void AllianceState::ForgetPlayer() {
    // Cancelled first, so that no answer still on its way can bring back the previous player's
    // alliance.
    for (ui::RequestSlot* slot : {&load_, &founding_, &operation_})
        slot->Cancel();
    playerAlliance_.reset();
    selectedId_.clear();
    draft_ = {};
    ShowColumn(AllianceColumn::Form);
}

Task<AllianceState::OwnAlliance> AllianceState::SignInAndLoad() {
    // The profile has to be ready before the alliances are asked for. If this throws, the load is
    // never started.
    co_await profile_.InitializeAsync();
    co_return co_await source_.LoadAsync();
}

// The settings are taken by value so that they live in the coroutine; a reference to the caller's
// temporary would not outlast the first wait.
Task<AllianceState::OwnAlliance> AllianceState::SignInAndFound(protocol::AllianceSettings settings) {
    co_await profile_.InitializeAsync();
    co_return co_await source_.CreateAllianceAsync(settings);
}

// The common path of the operations that report in the panel: the old error goes at the start, and
// on success the alliance is stored before followUp runs, so followUp sees the new state. On
// failure the alliance, column and selection remain unchanged.
void AllianceState::Operate(Task<OwnAlliance> call, Bilingual fallback, std::function<void()> followUp) {
    ClearError();
    const auto fail = [this, fallback](const std::exception& failure) { error_ = FailureText(failure, fallback); };
    operation_.Run(std::move(call), {.onFailure = fail}, [this, followUp = std::move(followUp)](OwnAlliance own) {
        SetPlayerAlliance(std::move(own));
        followUp();
    });
}

void AllianceState::OperateAndSelectOwn(Task<OwnAlliance> call, Bilingual fallback) {
    Operate(std::move(call), fallback, [this] { SelectOwn(); });
}

void AllianceState::Depart(Task<OwnAlliance> call, Bilingual fallback) {
    // The id is captured now, because playerAlliance_ has already been replaced when the follow-up
    // runs. The alliance left behind thus stays selected.
    Operate(std::move(call), fallback, [this, leftId = playerAlliance_ ? playerAlliance_->AllianceId : ""] {
        Select(leftId);
        // A leader's draft still holds the old alliance's data, which must not turn up in the form
        // for a new one.
        draft_.Clear();
    });
}

// Settles draft and column. A leader's draft is overwritten with the server's data, and their
// column changes only if it was Invitations. A plain member is always taken to Members. A player
// without an alliance keeps Invitations and otherwise gets the form.
void AllianceState::SetPlayerAlliance(OwnAlliance alliance) {
    playerAlliance_ = std::move(alliance);
    const bool showsInvitations = column_ == AllianceColumn::Invitations;
    if (IsPlayerAllianceLeader()) {
        draft_.TakeFrom(*playerAlliance_);
        if (showsInvitations)
            column_ = AllianceColumn::Form;
    } else if (playerAlliance_) {
        column_ = AllianceColumn::Members;
    } else if (!showsInvitations) {
        column_ = AllianceColumn::Form;
    }
    // Called last, so listeners find alliance, draft and column in agreement. The request's
    // follow-up is still to come, so the selection may be the old one.
    onChanged();
}

void AllianceState::SelectOwn() {
    Select(playerAlliance_ ? playerAlliance_->AllianceId : "");
}

void AllianceState::ShowInvitationsIfAny() {
    // Sets column_ directly, so unlike ShowColumn it leaves error_ alone.
    if (!playerAlliance_)
        column_ = source_.GetInvitations().empty() ? AllianceColumn::Form : AllianceColumn::Invitations;
}

// Walks by reference and returns the address of the list's own element, which PlayerAllianceRank
// needs for its subtraction.
const AllianceData* AllianceState::FindListed(std::string_view allianceId) const {
    for (const AllianceData& alliance : source_.GetAvailableAlliances()) {
        if (alliance.AllianceId == allianceId)
            return &alliance;
    }
    return nullptr;
}

} // namespace zentara::rankings
