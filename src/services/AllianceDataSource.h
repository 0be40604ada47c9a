#pragma once

#include "core/Task.h"
#include "net/RemoteFunctions.h"
#include "protocol/Alliance.h"
#include "protocol/RankingHistory.h"

#include <stdexcept>

namespace zentara::services {

/// A refused alliance operation. The message is the code, one of `protocol::AllianceErrorCodes`.
class AllianceServiceException : public std::runtime_error {
public:
    AllianceServiceException(const std::string& errorCode, std::optional<UtcTime> nextIdentityChangeAllowedAt)
        : std::runtime_error(errorCode), nextIdentityChangeAllowedAt_(nextIdentityChangeAllowedAt) {}

    std::string_view ErrorCode() const { return what(); }
    std::optional<UtcTime> NextIdentityChangeAllowedAt() const { return nextIdentityChangeAllowedAt_; }

private:
    std::optional<UtcTime> nextIdentityChangeAllowedAt_;
};

/// The client of the alliance functions, with a copy of the last view that the server sent. A load and every
/// successful operation replace the copy; a failure leaves it. It does not await the service start.
class AllianceDataSource {
public:
    /// The player's own alliance after a load or an operation.
    using OwnAlliance = std::optional<protocol::AllianceData>;

    explicit AllianceDataSource(net::RemoteFunctions& remote) : remote_(remote) {}

    /// In the order of their rank.
    const std::vector<protocol::AllianceData>& GetAvailableAlliances() const { return view_.Alliances; }
    const std::vector<protocol::AllianceApplicationData>& GetApplications() const { return view_.Applications; }
    const std::vector<protocol::AllianceInvitationData>& GetInvitations() const { return view_.Invitations; }
    const std::vector<protocol::AllianceMemberData>& GetMembers() const { return view_.Members; }
    bool HasPendingApplication(std::string_view allianceId) const;
    /// Empties the copy, which belongs to one player.
    void Reset() { view_ = {}; }

    /// Reads every page.
    Task<OwnAlliance> LoadAsync();

    // These three leave the copy alone.
    Task<protocol::AllianceDetailsResponse> LoadDetailsAsync(const std::string& allianceId);
    Task<protocol::MonthlyRankingSnapshotData> LoadMonthlyRankingAsync(int32_t year, int32_t month);
    Task<protocol::YearlyRankingSnapshotData> LoadYearlyRankingAsync(int32_t year);

    // A refusal of any of these is an AllianceServiceException.
    Task<OwnAlliance> CreateAllianceAsync(const protocol::AllianceSettings& settings);
    Task<OwnAlliance> UpdateAllianceAsync(const protocol::AllianceSettings& settings);
    Task<OwnAlliance> JoinAllianceAsync(const std::string& allianceId);
    Task<OwnAlliance> LeaveAllianceAsync();
    Task<OwnAlliance> SubmitApplicationAsync(const std::string& allianceId);
    Task<OwnAlliance> AcceptApplicationAsync(const std::string& playerId);
    Task<OwnAlliance> RejectApplicationAsync(const std::string& playerId);
    Task<OwnAlliance> InvitePlayerAsync(const std::string& playerId);
    Task<OwnAlliance> AcceptInvitationAsync(const std::string& allianceId);
    Task<OwnAlliance> RejectInvitationAsync(const std::string& allianceId);
    Task<OwnAlliance> SetMemberRoleAsync(const std::string& playerId, protocol::AllianceMemberRole role);
    Task<OwnAlliance> KickMemberAsync(const std::string& playerId);
    Task<OwnAlliance> TransferLeadershipAsync(const std::string& playerId);
    Task<OwnAlliance> DisbandAllianceAsync();

private:
    Task<OwnAlliance> OperateAsync(std::string function, net::Arguments arguments);

    net::RemoteFunctions& remote_;
    protocol::AllianceViewResponse view_;
};

} // namespace zentara::services
