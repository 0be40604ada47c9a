/*
 * Calls the alliance functions on the server and keeps the last view received in view_, from which
 * the getters and HasPendingApplication answer without a call. LoadAsync builds that view from
 * pages, while the operations that change something all go through OperateAsync, which checks the
 * response and swaps the view. Both replace view_ only after their last await, so a call that
 * throws leaves the previous view readable. The details and ranking loads hand back the remote
 * task directly and never touch view_.
 */
#include "services/AllianceDataSource.h"

#include "protocol/AllianceRules.h"

#include <algorithm>

namespace zentara::services {
namespace {

using net::Arguments;
using OwnAlliance = AllianceDataSource::OwnAlliance;

// The step asked for, not the step assumed: LoadAsync moves its offset by the number of entries
// received, so shorter pages leave no gap.
constexpr int32_t PageSize = 50;

} // namespace

// Answers from the last view, so it is false for every id after Reset, until a load or an
// operation fills the list again.
bool AllianceDataSource::HasPendingApplication(std::string_view allianceId) const {
    const std::vector<std::string>& ids = view_.PendingApplicationAllianceIds;
    return std::find(ids.begin(), ids.end(), allianceId) != ids.end();
}

Task<OwnAlliance> AllianceDataSource::LoadAsync() {
    std::vector<protocol::AllianceData> loaded;
    protocol::AllianceViewResponse page;
    // With a Total of 120 and full pages the offsets are 0, 50 and 100, and the loop ends at 120
    // loaded. The test for an empty page matters when HasMore stays true: the offset would no
    // longer move and the same request would repeat forever.
    do {
        const Arguments arguments = Arguments().With("offset", std::ssize(loaded)).With("limit", PageSize);
        page = co_await remote_.Call<protocol::AllianceViewResponse>("GetAlliances", arguments);
        loaded.insert(loaded.end(), page.Alliances.begin(), page.Alliances.end());
    } while (page.HasMore && !page.Alliances.empty() && std::ssize(loaded) < page.Total);

    // The last page supplies everything but the alliances. The order counts: assigning the page
    // second would overwrite the collected list with that page's entries alone.
    view_ = std::move(page);
    view_.Alliances = std::move(loaded);
    co_return view_.PlayerAlliance;
}

Task<protocol::AllianceDetailsResponse> AllianceDataSource::LoadDetailsAsync(const std::string& allianceId) {
    return remote_.Call<protocol::AllianceDetailsResponse>("GetAllianceDetails",
                                                           Arguments().With("allianceId", allianceId));
}

Task<protocol::MonthlyRankingSnapshotData> AllianceDataSource::LoadMonthlyRankingAsync(int32_t year, int32_t month) {
    return remote_.Call<protocol::MonthlyRankingSnapshotData>("GetMonthlyRankingHistory",
                                                              Arguments().With("year", year).With("month", month));
}

Task<protocol::YearlyRankingSnapshotData> AllianceDataSource::LoadYearlyRankingAsync(int32_t year) {
    return remote_.Call<protocol::YearlyRankingSnapshotData>("GetYearlyRanking", Arguments().With("year", year));
}

Task<OwnAlliance> AllianceDataSource::CreateAllianceAsync(const protocol::AllianceSettings& settings) {
    return OperateAsync("CreateAlliance", protocol::AllianceSettingsArguments(settings));
}

Task<OwnAlliance> AllianceDataSource::UpdateAllianceAsync(const protocol::AllianceSettings& settings) {
    return OperateAsync("UpdateAlliance", protocol::AllianceSettingsArguments(settings));
}

Task<OwnAlliance> AllianceDataSource::JoinAllianceAsync(const std::string& allianceId) {
    return OperateAsync("JoinAlliance", Arguments().With("allianceId", allianceId));
}

Task<OwnAlliance> AllianceDataSource::LeaveAllianceAsync() {
    return OperateAsync("LeaveAlliance", Arguments());
}

Task<OwnAlliance> AllianceDataSource::SubmitApplicationAsync(const std::string& allianceId) {
    return OperateAsync("SubmitAllianceApplication", Arguments().With("allianceId", allianceId));
}

// The two answers to an application name the player applicantPlayerId, whereas the other player
// operations use targetPlayerId.
Task<OwnAlliance> AllianceDataSource::AcceptApplicationAsync(const std::string& playerId) {
    return OperateAsync("AcceptAllianceApplication", Arguments().With("applicantPlayerId", playerId));
}

Task<OwnAlliance> AllianceDataSource::RejectApplicationAsync(const std::string& playerId) {
    return OperateAsync("RejectAllianceApplication", Arguments().With("applicantPlayerId", playerId));
}

Task<OwnAlliance> AllianceDataSource::InvitePlayerAsync(const std::string& playerId) {
    return OperateAsync("InviteAlliancePlayer", Arguments().With("targetPlayerId", playerId));
}

Task<OwnAlliance> AllianceDataSource::AcceptInvitationAsync(const std::string& allianceId) {
    return OperateAsync("AcceptAllianceInvitation", Arguments().With("allianceId", allianceId));
}

Task<OwnAlliance> AllianceDataSource::RejectInvitationAsync(const std::string& allianceId) {
    return OperateAsync("RejectAllianceInvitation", Arguments().With("allianceId", allianceId));
}

Task<OwnAlliance> AllianceDataSource::SetMemberRoleAsync(const std::string& playerId,
                                                         protocol::AllianceMemberRole role) {
    return OperateAsync("SetAllianceMemberRole", Arguments().With("targetPlayerId", playerId).With("role", role));
}

Task<OwnAlliance> AllianceDataSource::KickMemberAsync(const std::string& playerId) {
    return OperateAsync("KickAllianceMember", Arguments().With("targetPlayerId", playerId));
}

Task<OwnAlliance> AllianceDataSource::TransferLeadershipAsync(const std::string& playerId) {
    return OperateAsync("TransferAllianceLeadership", Arguments().With("targetPlayerId", playerId));
}

Task<OwnAlliance> AllianceDataSource::DisbandAllianceAsync() {
    return OperateAsync("DisbandAlliance", Arguments());
}

// A coroutine, so the name and arguments are taken by value and live in its frame across the
// await.
Task<OwnAlliance> AllianceDataSource::OperateAsync(std::string function, Arguments arguments) {
    auto response = co_await remote_.Call<protocol::AllianceOperationResponse>(function, arguments);
    if (!response.Success) {
        // The code becomes the exception's message, so a refusal without one still gets a code
        // that callers can compare.
        if (response.ErrorCode.empty())
            response.ErrorCode = protocol::AllianceErrorCodes::Unavailable;
        throw AllianceServiceException(response.ErrorCode, response.NextIdentityChangeAllowedAt);
    }
    // Reached only on success. Nothing is merged: the lists that the getters return now come from
    // this response.
    view_ = std::move(response);
    co_return view_.PlayerAlliance;
}

} // namespace zentara::services
