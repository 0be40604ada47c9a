/*
 * Answers the alliance calls of players. Each change runs inside Operate, which turns a Refusal
 * into an answer with an error code and otherwise sends back the caller's own view together with
 * all alliances. The operations share small Require functions that load what they check and return
 * it, and they write only after the last check that can refuse. The two plain reads at the start
 * of the public part do without Operate, so they stay open to banned players too.
 */
#include "server/community/AllianceFunctions.h"

#include "core/Text.h"
#include "protocol/AllianceRules.h"
#include "server/Call.h"
#include "server/bots/BotAlliances.h"
#include "server/community/Alliances.h"
#include "server/limits/RateLimiter.h"

#include <algorithm>
#include <limits>

namespace zentara::server {
namespace {

using protocol::AllianceData;
using protocol::AllianceSettings;
using Recruitment = protocol::AllianceRecruitmentStatus;
using MemberRole = protocol::AllianceMemberRole;
namespace Codes = protocol::AllianceErrorCodes;

constexpr int32_t MaxPageSize = 200;

/// Ends an operation with an ordinary answer. That answer commits, so every check comes before the first write.
struct Refusal {
    // Does not own its text, so it must refer to something that outlives the throw, as the
    // constants in Codes do.
    std::string_view code;
    // Set only when a change of name or tag comes too early, so that the player can be told when
    // it will be possible.
    std::optional<UtcTime> nextIdentityChangeAllowedAt = std::nullopt;
};

void Require(bool condition, std::string_view codeOtherwise) {
    if (!condition)
        throw Refusal{codeOtherwise};
}

/// The same on the wire as an AllianceOperationResponse of every alliance, with the alliances as the thread keeps them.
struct OperationWithAllAlliances {
    // Already serialized, so the list of all alliances is not built again for each answer.
    core::RawJson Alliances;
    int32_t Offset = 0;
    int32_t Limit = 0;
    int32_t Total = 0;
    bool HasMore = false;
    std::optional<AllianceData> PlayerAlliance;
    std::vector<protocol::AllianceApplicationData> Applications;
    std::vector<protocol::AllianceInvitationData> Invitations;
    std::vector<std::string> PendingApplicationAllianceIds;
    std::vector<protocol::AllianceMemberData> Members;
    bool Success = false;
    std::string ErrorCode;
    std::optional<AllianceData> Alliance;
    std::optional<UtcTime> NextIdentityChangeAllowedAt;
};
// Names every field of the struct; one added there has to be added here too.
ZENTARA_RECORD(OperationWithAllAlliances, Alliances, Offset, Limit, Total, HasMore, PlayerAlliance, Applications,
               Invitations, PendingApplicationAllianceIds, Members, Success, ErrorCode, Alliance,
               NextIdentityChangeAllowedAt)

Answer SucceededWith(Call& call, protocol::AllianceViewResponse own) {
    const AllAlliances& all = LoadAllAlliances(call);
    // The answer holds all alliances, so the limit is the largest number there is, which also
    // makes HasMore false for any total.
    constexpr int32_t Everything = std::numeric_limits<int32_t>::max();
    // PlayerAlliance is copied and not moved, because it fills two fields: PlayerAlliance and
    // Alliance. The lists are used once and can be moved.
    return OperationWithAllAlliances{.Alliances = all.alliances,
                                     .Offset = 0,
                                     .Limit = Everything,
                                     .Total = all.total,
                                     .HasMore = Everything < all.total,
                                     .PlayerAlliance = own.PlayerAlliance,
                                     .Applications = std::move(own.Applications),
                                     .Invitations = std::move(own.Invitations),
                                     .PendingApplicationAllianceIds = std::move(own.PendingApplicationAllianceIds),
                                     .Members = std::move(own.Members),
                                     .Success = true,
                                     .ErrorCode = "",
                                     .Alliance = own.PlayerAlliance,
                                     .NextIdentityChangeAllowedAt = std::nullopt};
}

// Runs the operation and builds the answer. Only a Refusal is caught; anything else thrown, such
// as Throttled from CountFounder, leaves this function as an exception.
template <class Operation>
Answer Operate(Call& call, Operation operation) {
    protocol::AllianceOperationResponse response;
    try {
        // Stands before every operation, so a banned player cannot even leave an alliance or turn
        // down an invitation.
        Require(!call.caller.IsBanned(call.now), Codes::Banned);
        operation();
    } catch (const Refusal& refusal) {
        response.ErrorCode = refusal.code;
        response.NextIdentityChangeAllowedAt = refusal.nextIdentityChangeAllowedAt;
        return response;
    }
    // Loaded after the operation, so the answer already shows its effect, such as the alliance
    // just joined or no alliance after leaving.
    return SucceededWith(call, LoadOwnAllianceView(call.db, call.caller.id));
}

/// `kept` is the alliance as it stands, when a leader changes it.
AllianceSettings RequireValidSettings(Call& call, const AllianceData* kept = nullptr) {
    // Texts are trimmed here, before any comparison, so that a trailing space alone counts neither
    // as a new name nor as a change worth saving. The casts take any number, so the settings must
    // pass the check below before they are used.
    AllianceSettings settings{.name = core::Trim(call.Text("name")),
                              .tag = core::Trim(call.Text("tag")),
                              .faction = static_cast<protocol::AllianceFaction>(call.Int("faction")),
                              .description = core::Trim(call.Text("description")),
                              .messageToAll = core::Trim(call.Text("messageToAll")),
                              .emblemId = call.Text("emblemId"),
                              .recruitmentStatus = static_cast<Recruitment>(call.Int("recruitmentStatus")),
                              .allowBots = call.Flag("allowBots"),
                              .maxBots = call.Int("maxBots")};
    Require(protocol::AreValidAllianceSettings(settings, kept), Codes::InvalidInput);
    return settings;
}

/// A leader who saves the form unchanged writes nothing, so that the copy of every alliance stays.
bool IsAsStored(const AllianceSettings& settings, const AllianceData& alliance) {
    // Covers each field that RequireValidSettings reads. A setting added there but not here would
    // not be saved when it is the only one changed.
    return settings.name == alliance.Name && settings.tag == alliance.Tag && settings.faction == alliance.Faction &&
           settings.description == alliance.Description && settings.messageToAll == alliance.MessageToAll &&
           settings.emblemId == alliance.EmblemId && settings.recruitmentStatus == alliance.RecruitmentStatus &&
           settings.allowBots == alliance.AllowBots && settings.maxBots == alliance.MaxBots;
}

/// Taken after every other check, so that a founding refused for another reason costs nothing.
void CountFounder(Call& call) {
    const AccountAndAddressRates rates = FoundingRates(call.Memory<RateLimiters>(), call.Memory<ServerLimits>());
    // Looks before taking: a founding that has to wait uses up nothing, and Take is reached only
    // when account and address both have something left.
    if (const double wait = rates.WaitFor(call.caller.id, call.clientAddress, call.now); wait > 0) {
        // Thrown as Throttled and not as a Refusal, because the caller needs the waiting time
        // along with the reason.
        throw Throttled(protocol::FailureReason::TooManyRequests,
                        "You are founding alliances too often. Please try again later.", wait);
    }
    rates.Take(call.caller.id, call.clientAddress, call.now);
}

void RequireNoAlliance(Call& call) {
    Require(!FindMembership(call.db, call.caller.id), Codes::AlreadyMember);
}

void RequireRoom(const AllianceData& alliance) {
    // There must be room for one more: 49 of 50 passes, 50 of 50 is refused.
    Require(alliance.MemberCount < alliance.MaxMembers, Codes::AllianceFull);
}

AllianceData RequireNamedAlliance(Call& call) {
    const std::optional<AllianceData> alliance = FindAlliance(call.db, call.Text("allianceId"));
    Require(alliance.has_value(), Codes::AllianceNotFound);
    return *alliance;
}

AllianceData RequireLedAlliance(Call& call) {
    const std::optional<AllianceData> alliance = FindAllianceOf(call.db, call.caller.id);
    // A player without any alliance gets the same NotLeader as a member who does not lead. The
    // test for a value comes first, as the leader can only be read from an existing alliance.
    Require(alliance && alliance->LeaderPlayerId == call.caller.id, Codes::NotLeader);
    return *alliance;
}

/// The member named by "targetPlayerId", who is not the caller.
protocol::AllianceMemberData RequireFellowMember(Call& call, std::string_view allianceId) {
    const std::string targetId = call.Text("targetPlayerId");
    // Searches only the given alliance, so an id from another alliance is refused just like an
    // unknown one. Leaders and officers thus have no effect beyond their own alliance.
    for (const protocol::AllianceMemberData& member : LoadMembers(call.db, allianceId)) {
        if (member.PlayerId == targetId && targetId != call.caller.id)
            return member;
    }
    throw Refusal{Codes::InvalidTarget};
}

} // namespace

Answer GetAlliances(Call& call) {
    // Brings odd numbers into range instead of refusing them: an offset of -5 becomes 0, a limit
    // of 0 becomes 1 and one of 500 becomes 200.
    return LoadAllianceView(call.db, call.caller.id, std::max(0, call.Int("offset")),
                            std::clamp(call.Int("limit"), 1, MaxPageSize));
}

Answer GetAllianceDetails(Call& call) {
    const std::string allianceId = call.Text("allianceId");
    // An unknown id is no error here; the alliance is then simply absent from the answer.
    return protocol::AllianceDetailsResponse{FindAlliance(call.db, allianceId), LoadMembers(call.db, allianceId)};
}

Answer CreateAlliance(Call& call) {
    return Operate(call, [&] {
        RequireNoAlliance(call);
        const AllianceSettings settings = RequireValidSettings(call);
        Require(!IsNameOrTagTaken(call.db, settings), Codes::NameOrTagTaken);
        // Counted just before the founding, since the checks above can still refuse and a refused
        // attempt should not use up the allowance.
        CountFounder(call);
        FoundAlliance(call, settings, call.caller.id);
    });
}

Answer UpdateAlliance(Call& call) {
    return Operate(call, [&] {
        const AllianceData alliance = RequireLedAlliance(call);
        const AllianceSettings settings = RequireValidSettings(call, &alliance);
        // The waiting time applies to name and tag alone; all other settings can be changed at any
        // time.
        if (settings.name != alliance.Name || settings.tag != alliance.Tag) {
            const UtcTime allowedAt = protocol::NextIdentityChangeAllowedAt(alliance);
            // From the allowed moment on, the change goes through, as equal times are not refused.
            if (call.now < allowedAt)
                throw Refusal{Codes::IdentityCooldown, allowedAt};
            // Leaves out the alliance itself. Otherwise changing only the tag would fail because
            // the unchanged name is in use by this very alliance.
            Require(!IsNameOrTagTaken(call.db, settings, alliance.AllianceId), Codes::NameOrTagTaken);
            // The first write of the operation; nothing after it throws a Refusal, so no half-made
            // change is committed.
            call.db.Execute("UPDATE alliances SET identity_changed_at = ? WHERE id = ?", call.now, alliance.AllianceId);
        }
        if (!IsAsStored(settings, alliance))
            SaveAllianceSettings(call.db, alliance.AllianceId, settings);
        // Runs even when nothing was saved. A lower limit or a withdrawn permission takes effect
        // at once: from 10 to 4, all but the first four go, and without permission every computer
        // player goes.
        DismissSurplusBots(call.db, alliance.AllianceId, settings.allowBots ? settings.maxBots : 0);
    });
}

Answer JoinAlliance(Call& call) {
    return Operate(call, [&] {
        RequireNoAlliance(call);
        const AllianceData alliance = RequireNamedAlliance(call);
        // An alliance that takes applications is refused here as well; SubmitAllianceApplication
        // is the way into it.
        Require(alliance.RecruitmentStatus == Recruitment::Open, Codes::NotOpen);
        RequireRoom(alliance);
        AddMember(call.db, alliance.AllianceId, call.caller.id);
    });
}

Answer LeaveAlliance(Call& call) {
    return Operate(call, [&] {
        const std::optional<Membership> own = FindMembership(call.db, call.caller.id);
        // A leader has to hand over or disband first, so that no alliance is left without one. A
        // player without an alliance passes, and the call succeeds without effect on any
        // membership.
        Require(!own || own->role != MemberRole::Leader, Codes::LeaderCannotLeave);
        RemoveFromAlliance(call.db, call.caller.id);
    });
}

Answer SubmitAllianceApplication(Call& call) {
    return Operate(call, [&] {
        RequireNoAlliance(call);
        const AllianceData alliance = RequireNamedAlliance(call);
        // Exactly this status is needed: an open alliance is joined directly, and a closed one
        // takes no applications.
        Require(alliance.RecruitmentStatus == Recruitment::Application, Codes::ApplicationsNotAllowed);
        // A full alliance takes no new applications, but it may also fill up later, so acceptance
        // checks for room again.
        RequireRoom(alliance);
        AddApplication(call, alliance.AllianceId, call.caller.id);
    });
}

Answer AcceptAllianceApplication(Call& call) {
    return Operate(call, [&] {
        const AllianceData alliance = RequireLedAlliance(call);
        const std::string applicantId = call.Text("applicantPlayerId");
        // The applicant may have joined another alliance since applying, so membership is checked
        // again at the time of acceptance.
        Require(!FindMembership(call.db, applicantId), Codes::ApplicantAlreadyMember);
        // Ties the applicant to the caller's own alliance, so a leader cannot pull in somebody who
        // applied elsewhere or never applied.
        Require(call.db.Exists("SELECT 1 FROM alliance_applications WHERE player_id = ? AND alliance_id = ?",
                               applicantId, alliance.AllianceId),
                Codes::ApplicationNotFound);
        RequireRoom(alliance);
        AddMember(call.db, alliance.AllianceId, applicantId);
    });
}

Answer RejectAllianceApplication(Call& call) {
    return Operate(call, [&] {
        const AllianceData alliance = RequireLedAlliance(call);
        const int removed = call.db.Execute("DELETE FROM alliance_applications WHERE player_id = ? AND alliance_id = ?",
                                            call.Text("applicantPlayerId"), alliance.AllianceId);
        // The deletion itself shows whether the application existed. Refusing after it is
        // harmless, because a count of zero means that nothing was changed.
        Require(removed > 0, Codes::ApplicationNotFound);
    });
}

Answer InviteAlliancePlayer(Call& call) {
    return Operate(call, [&] {
        const AllianceData alliance = RequireLedAlliance(call);
        const std::optional<Player> target = FindPlayer(call.db, call.Text("targetPlayerId"));
        // A computer player is reported as not found, as if the id were unknown; those come by way
        // of OfferBotsToAlliances.
        Require(target && !target->isBot, Codes::PlayerNotFound);
        Require(!FindMembership(call.db, target->id), Codes::PlayerAlreadyMember);
        RequireRoom(alliance);
        // Inviting the same player twice succeeds and keeps the first invitation with its time.
        // The recruitment status is not consulted, so a closed alliance can still invite.
        call.db.Execute("INSERT INTO alliance_invitations VALUES (?, ?, ?) ON CONFLICT DO NOTHING", target->id,
                        alliance.AllianceId, call.now);
    });
}

Answer AcceptAllianceInvitation(Call& call) {
    return Operate(call, [&] {
        RequireNoAlliance(call);
        // The invitation takes the place of the recruitment status, which is not checked here.
        // Room is checked, since the alliance may have filled up since the invitation was sent.
        Require(call.db.Exists("SELECT 1 FROM alliance_invitations WHERE player_id = ? AND alliance_id = ?",
                               call.caller.id, call.Text("allianceId")),
                Codes::InvitationNotFound);
        const AllianceData alliance = RequireNamedAlliance(call);
        RequireRoom(alliance);
        AddMember(call.db, alliance.AllianceId, call.caller.id);
    });
}

Answer RejectAllianceInvitation(Call& call) {
    return Operate(call, [&] {
        // Limited to the caller's own id, so nobody can turn down an invitation for somebody else.
        const int removed = call.db.Execute("DELETE FROM alliance_invitations WHERE player_id = ? AND alliance_id = ?",
                                            call.caller.id, call.Text("allianceId"));
        Require(removed > 0, Codes::InvitationNotFound);
    });
}

Answer SetAllianceMemberRole(Call& call) {
    return Operate(call, [&] {
        const AllianceData alliance = RequireLedAlliance(call);
        const auto role = static_cast<MemberRole>(call.Int("role"));
        // Leader cannot be given here, as that would make a second one; TransferAllianceLeadership
        // is the only operation that passes it on.
        Require(role == MemberRole::Officer || role == MemberRole::Member, Codes::InvalidInput);
        // RequireFellowMember excludes the caller, so leaders cannot demote themselves and leave
        // the alliance without a leader.
        SetMemberRole(call.db, RequireFellowMember(call, alliance.AllianceId).PlayerId, role);
    });
}

Answer KickAllianceMember(Call& call) {
    return Operate(call, [&] {
        const std::optional<Membership> own = FindMembership(call.db, call.caller.id);
        // Leader and officers may both remove members, so this asks for the role and not, as
        // RequireLedAlliance does, for leadership.
        Require(own && own->role != MemberRole::Member, Codes::NotAuthorized);
        const protocol::AllianceMemberData target = RequireFellowMember(call, own->allianceId);
        // Only plain members can be removed. To remove an officer, the leader first has to change
        // the role back to Member.
        Require(target.Role == MemberRole::Member, Codes::ProtectedRole);
        RemoveFromAlliance(call.db, target.PlayerId);
    });
}

Answer TransferAllianceLeadership(Call& call) {
    return Operate(call, [&] {
        const AllianceData alliance = RequireLedAlliance(call);
        const protocol::AllianceMemberData successor = RequireFellowMember(call, alliance.AllianceId);
        // A computer player would never answer an application or hand the alliance back.
        Require(!successor.IsBot, Codes::NotAuthorized);
        // Stepping down comes before the promotion, so the alliance never has two leaders at once.
        // The former leader stays on as an officer.
        SetMemberRole(call.db, call.caller.id, MemberRole::Officer);
        SetMemberRole(call.db, successor.PlayerId, MemberRole::Leader);
    });
}

Answer DisbandAlliance(Call& call) {
    // RequireLedAlliance runs first as part of the argument, so for anyone but the leader it
    // throws before DeleteAlliance is called.
    return Operate(call, [&] { DeleteAlliance(call.db, RequireLedAlliance(call).AllianceId); });
}

} // namespace zentara::server
