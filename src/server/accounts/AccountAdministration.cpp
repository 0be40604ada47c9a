/*
 * Answers the calls with which moderators and super administrators look up, ban, promote, reward
 * and delete accounts. StatusOf works out the caller's rights over one target, and the handlers
 * that change an account pass through RequireTarget, which refuses unless the right they name is
 * set. After the change, all but the deletion answer with a fresh StatusOf, so the client sees the
 * stored state. The paged list reads players directly and carries no rights.
 */
#include "server/accounts/AccountAdministration.h"

#include "core/Text.h"
#include "protocol/AccountAdministration.h"
#include "protocol/PlayerRules.h"
#include "server/accounts/AccountDeletion.h"
#include "server/accounts/Awards.h"
#include "server/accounts/Profiles.h"

#include <algorithm>

namespace zentara::server {
namespace {

using namespace protocol;

constexpr int MaxPageSize = 100;

// An empty optional compares less than any time, so a player without a timed ban gets no end. A
// ban that ends exactly now counts as over.
std::optional<UtcTime> RunningBanEnd(const Player& player, UtcTime now) {
    return player.banExpiresAt > now ? player.banExpiresAt : std::nullopt;
}

/// The one place that says who may do what to whom. Computer players have an administration of their own.
AdminPlayerAccountStatusData StatusOf(Call& call, const std::string& playerId) {
    const Player target = RequirePlayer(call.db, playerId);
    // The role must be strictly higher: a moderator outranks a player but not another moderator,
    // and nobody outranks a super administrator or themselves.
    const bool outranks = call.caller.role > target.role && !target.isBot && !call.caller.IsBanned(call.now);
    // Kept apart from outranks because rewards depend on the role alone: a super administrator may
    // change their own rewards, though not ban or delete themselves.
    const bool administers = call.caller.role == Role::SuperAdministrator;
    return {.PlayerId = target.id,
            .LastSeenAtUtc = target.lastSeenAt,
            .BanExpiresAtUtc = RunningBanEnd(target, call.now),
            .IsPermanentlyBanned = target.bannedPermanently,
            .IsSuperAdministrator = target.role == Role::SuperAdministrator,
            .IsModerator = target.role == Role::Moderator,
            .CanDelete = outranks && administers,
            .CanBan = outranks,
            .CanManageModerator = outranks && administers,
            .RewardIds = RewardsOf(call.db, target.id),
            .CanManageRewards = administers && !target.isBot};
}

/// The id of the call's target, provided that the caller has this right over it.
std::string RequireTarget(Call& call, bool AdminPlayerAccountStatusData::*right) {
    // The right is a pointer to one of the bool members of the status, so the check before a
    // change and the flags shown to the client come from the same rules.
    const AdminPlayerAccountStatusData status = StatusOf(call, call.Text("targetPlayerId"));
    if (!(status.*right))
        RefuseAccess("This account is protected.");
    return status.PlayerId;
}

AdminPlayerAccountListEntryData ListEntryOf(const Player& player, UtcTime now) {
    return {.PlayerId = player.id,
            .DisplayName = player.displayName,
            .LastSeenAtUtc = player.lastSeenAt,
            .BanExpiresAtUtc = RunningBanEnd(player, now),
            .IsPermanentlyBanned = player.bannedPermanently,
            .IsModerator = player.role == Role::Moderator,
            .IsSuperAdministrator = player.role == Role::SuperAdministrator};
}

void GrantReward(Context& context, const std::string& playerId, const std::string& rewardId) {
    // Granting a reward twice leaves one row and is no error.
    context.db.Execute("INSERT OR IGNORE INTO rewards (player_id, reward_id) VALUES (?, ?)", playerId, rewardId);
    if (rewardId == PlayerProfileRules::FounderRewardId)
        GrantAwardOnce(context, playerId, rewardId);
}

void RevokeReward(Context& context, const std::string& playerId, const std::string& rewardId) {
    context.db.Execute("DELETE FROM rewards WHERE player_id = ? AND reward_id = ?", playerId, rewardId);
    if (rewardId == PlayerProfileRules::FounderRewardId) {
        // SavePlayerProfile compares the badge with the reward only while saving, so the stored
        // flag has to be cleared here or the badge would go on showing.
        context.db.Execute("UPDATE players SET show_founder_badge = 0 WHERE id = ?", playerId);
        RevokeAward(context.db, playerId, rewardId);
    }
}

} // namespace

Answer GetAdminPlayerAccountStatus(Call& call) {
    const std::string targetId = call.Text("targetPlayerId");
    // Anyone may ask about their own account, even while banned. Asking about another takes a
    // moderator who is not banned.
    const bool moderates = call.caller.role >= Role::Moderator && !call.caller.IsBanned(call.now);
    if (targetId != call.caller.id && !moderates)
        RefuseAccess("Only a moderator may do this.");
    return StatusOf(call, targetId);
}

Answer SetAdminPlayerBan(Call& call) {
    const std::string targetId = RequireTarget(call, &AdminPlayerAccountStatusData::CanBan);
    const int days = call.Int("banDays");
    if (days < PermanentBanDays || days > MaxBanDays)
        RefuseArgument("Invalid ban duration.");
    const std::optional<UtcTime> expiresAt = days > 0 ? std::optional(call.now.AddDays(days)) : std::nullopt;
    // Both columns are written each time, so a new ban replaces an earlier one instead of adding
    // to it. With 0 days no end is stored.
    call.db.Execute("UPDATE players SET banned_permanently = ?, ban_expires_at = ? WHERE id = ?",
                    days == PermanentBanDays, expiresAt, targetId);
    return StatusOf(call, targetId);
}

Answer SetAdminPlayerModerator(Call& call) {
    const std::string targetId = RequireTarget(call, &AdminPlayerAccountStatusData::CanManageModerator);
    // This cannot demote a super administrator, since CanManageModerator requires the target's
    // role to be below the caller's.
    SetRole(call.db, targetId, call.Flag("enabled") ? Role::Moderator : Role::Player);
    return StatusOf(call, targetId);
}

Answer SetAdminPlayerReward(Call& call) {
    using PlayerProfileRules::RewardIds;
    const std::string targetId = RequireTarget(call, &AdminPlayerAccountStatusData::CanManageRewards);
    const std::string rewardId = call.Text("rewardId");
    // Only ids from the fixed list get through, as the rewards table is given the id just as the
    // client sent it.
    if (std::find(RewardIds.begin(), RewardIds.end(), rewardId) == RewardIds.end())
        RefuseArgument("Unknown reward.");

    if (call.Flag("enabled"))
        GrantReward(call, targetId, rewardId);
    else
        RevokeReward(call, targetId, rewardId);
    return StatusOf(call, targetId);
}

Answer DeleteAdminPlayerAccount(Call& call) {
    // DeleteAccount checks no rights itself. RequireTarget is evaluated first and refuses before
    // anything is removed.
    return DeleteAccount(call, RequireTarget(call, &AdminPlayerAccountStatusData::CanDelete));
}

Answer FindAdminPlayer(Call& call) {
    // An id is tried before a name, and no match answers null instead of refusing the call.
    const std::optional<Player> player = FindPlayerByIdOrName(call.db, core::Trim(call.Text("query")));
    return player ? LoadProfile(call, *player) : Answer::Null();
}

Answer GetAdminPlayerAccounts(Call& call) {
    const std::string query = core::Trim(call.Text("query"));
    // Fetches the ids of all matches for the total, while full players are loaded only for the
    // page shown. An empty query matches everyone, and otherwise the whole id or any part of the
    // name does. The name key and id settle equal times, so the order stays the same from page to
    // page.
    const std::vector<std::string> ids =
        call.db.Texts("SELECT id FROM players WHERE NOT is_bot AND (?1 = '' OR id = ?1 OR instr(name_key, ?2))"
                      " ORDER BY last_seen_at DESC, name_key, id",
                      query, NameKey(query));

    AdminPlayerAccountPageData page;
    page.TotalCount = static_cast<int32_t>(ids.size());
    page.PageSize = std::clamp(call.Int("pageSize"), 1, MaxPageSize);
    // Rounds up: 250 accounts at 100 a page give (250 + 99) / 100 = 3 pages. No accounts would
    // give 0, which is raised to 1 so that the clamp below has a valid range.
    page.TotalPages = std::max(1, (page.TotalCount + page.PageSize - 1) / page.PageSize);
    // An index past the end shows the last page: 7 becomes 2 when there are 3 pages.
    page.PageIndex = std::clamp(call.Int("pageIndex"), 0, page.TotalPages - 1);

    const int first = page.PageIndex * page.PageSize;
    // The last page stops at the total: with 250 accounts, page 2 runs from 200 to 249.
    for (int index = first; index < std::min(first + page.PageSize, page.TotalCount); ++index)
        page.Accounts.push_back(ListEntryOf(RequirePlayer(call.db, ids[index]), call.now));
    return page;
}

} // namespace zentara::server
