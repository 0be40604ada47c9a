#pragma once

#include "core/Localization.h"
#include "rankings/AllianceDraft.h"
#include "services/AllianceDataSource.h"
#include "services/RankingDataPage.h"
#include "ui/RequestSlot.h"

namespace zentara::core {
class Clock;
}
namespace zentara::services {
class IPlayerProfileService;
}

namespace zentara::rankings {

/// What fills the right column of the alliances tab.
enum class AllianceColumn { Form, Invitations, Members, Applications };

/// What an alliance's JOIN button has to say to this player.
enum class JoinOffer { Member, AlreadyMember, Full, Applied, Apply, Private, Join };

/// The player's place among the alliances, and every load and operation that changes it. An answer applies whatever is
/// on show by then. No operation refuses to start: the controls ask whether one is running.
class AllianceState {
public:
    /// For the two requests that start in the player rankings and report there.
    using Notify = std::function<void(std::string notice)>;

    AllianceState(services::AllianceDataSource& source, services::IPlayerProfileService& profile,
                  const core::Clock& clock)
        : source_(source), profile_(profile), clock_(clock) {}

    /// The lists that the server sent last.
    const services::AllianceDataSource& Lists() const { return source_; }
    const std::optional<protocol::AllianceData>& PlayerAlliance() const { return playerAlliance_; }
    bool IsOwn(const protocol::AllianceData& alliance) const;
    bool IsPlayerAllianceLeader() const;
    protocol::AllianceMemberRole CurrentPlayerAllianceRole() const;
    /// From 1; 0 without an alliance in the list.
    int PlayerAllianceRank() const;
    bool IsAllianceInviteCandidate(const services::PlayerRankingEntry& entry) const;
    JoinOffer OfferOf(const protocol::AllianceData& alliance) const;

    /// Null when none is selected or it is gone. Good until the next answer.
    const protocol::AllianceData* Selected() const;
    void Select(std::string allianceId) { selectedId_ = std::move(allianceId); }

    AllianceColumn Column() const { return column_; }
    /// Also takes away the error.
    void ShowColumn(AllianceColumn column);
    AllianceDraft& Draft() { return draft_; }
    const AllianceDraft& Draft() const { return draft_; }
    /// Why the draft cannot be sent; empty when it can.
    std::string AlliancePanelError() const;

    bool IsLoading() const { return load_.IsBusy(); }
    bool IsFounding() const { return founding_.IsBusy(); }
    /// Any operation but the founding is running.
    bool IsBusy() const { return operation_.IsBusy(); }
    const std::string& Error() const { return error_; }
    void ClearError() { error_.clear(); }

    // A load that is asked for during another is dropped.
    void RefreshAllianceView();
    void FindAllianceOf(const services::PlayerRankingEntry& entry, const Notify& notify,
                        std::function<void(const protocol::AllianceData&)> onFound);

    // Both send the draft.
    void CreateAlliance();
    void UpdateAlliance();
    /// Joins or applies, if the alliance offers either; false if it does not.
    bool AskToJoin(const protocol::AllianceData& alliance);
    void InviteAlliancePlayer(const services::PlayerRankingEntry& entry, const Notify& notify);
    void ResolveAllianceApplication(const std::string& playerId, bool accept);
    void ResolveAllianceInvitation(const std::string& allianceId, bool accept);
    void ChangeAllianceMemberRole(const protocol::AllianceMemberData& member);
    void TransferAllianceLeadership(const std::string& playerId);
    void KickAllianceMember(const std::string& playerId);
    void LeaveAlliance();
    void DisbandAlliance();

    /// After a switch of account: drops what was the previous player's, and the answers on their way.
    void ForgetPlayer();

    /// After every answer that has replaced the lists.
    std::function<void()> onChanged = [] {};
    std::function<void()> onFounded = [] {};

private:
    using OwnAlliance = services::AllianceDataSource::OwnAlliance;

    Task<OwnAlliance> SignInAndLoad();
    Task<OwnAlliance> SignInAndFound(protocol::AllianceSettings settings);
    void Operate(Task<OwnAlliance> call, Bilingual fallback, std::function<void()> followUp);
    void OperateAndSelectOwn(Task<OwnAlliance> call, Bilingual fallback);
    void Depart(Task<OwnAlliance> call, Bilingual fallback);
    void SetPlayerAlliance(OwnAlliance alliance);
    void SelectOwn();
    void ShowInvitationsIfAny();
    const protocol::AllianceData* FindListed(std::string_view allianceId) const;

    services::AllianceDataSource& source_;
    services::IPlayerProfileService& profile_;
    const core::Clock& clock_;

    OwnAlliance playerAlliance_;
    std::string selectedId_;
    AllianceColumn column_ = AllianceColumn::Form;
    AllianceDraft draft_;
    std::string error_;

    ui::RequestSlot load_;
    ui::RequestSlot founding_;
    ui::RequestSlot operation_;
};

} // namespace zentara::rankings
