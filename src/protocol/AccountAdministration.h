/*
 * Holds the records for administering player accounts: the full status of one account, a page of
 * shorter account entries, and the names for the credits. The status carries both the account's
 * own state and the caller's rights over it, so what to offer the caller can be read from that one
 * record. Each struct is followed by its record line, which has to name a field for it to be part
 * of the record.
 */
#pragma once

#include "core/Record.h"
#include "core/UtcTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zentara::protocol {

/// The two numbers of ban days that are no number of days.
inline constexpr int32_t PermanentBanDays = -1;
// With -1 and 0 taken, the timed bans are the values from 1 to MaxBanDays: 1, 2 or 3 days.
inline constexpr int32_t LiftBanDays = 0;
/// The longest ban short of a permanent one.
inline constexpr int32_t MaxBanDays = 3;

/// One account, and what the caller may do with it.
struct AdminPlayerAccountStatusData {
    std::string PlayerId;
    std::optional<UtcTime> LastSeenAtUtc;
    std::optional<UtcTime> DeletionMarkedAtUtc;
    std::optional<UtcTime> BanExpiresAtUtc;
    bool IsPermanentlyBanned = false;
    bool ExemptFromAutomaticCleanup = false;
    bool IsSuperAdministrator = false;
    bool IsModerator = false;
    bool CanDelete = false;
    bool CanBan = false;
    bool CanManageModerator = false;
    std::vector<std::string> RewardIds;
    bool CanManageRewards = false;

    // An unset expiry compares as less than any time, so an account without a ban gives false. The
    // comparison is strict: a ban that expires at 12:00 is over when `now` is 12:00.
    bool IsBanned(UtcTime now) const { return IsPermanentlyBanned || BanExpiresAtUtc > now; }
};
ZENTARA_RECORD(AdminPlayerAccountStatusData, PlayerId, LastSeenAtUtc, DeletionMarkedAtUtc, BanExpiresAtUtc,
               IsPermanentlyBanned, ExemptFromAutomaticCleanup, IsSuperAdministrator, IsModerator, CanDelete, CanBan,
               CanManageModerator, RewardIds, CanManageRewards)

struct AdminPlayerAccountListEntryData {
    std::string PlayerId;
    std::string DisplayName;
    UtcTime LastSeenAtUtc;
    std::optional<UtcTime> DeletionMarkedAtUtc;
    std::optional<UtcTime> DeletionDueAtUtc;
    std::optional<UtcTime> BanExpiresAtUtc;
    bool IsPermanentlyBanned = false;
    bool IsModerator = false;
    bool IsSuperAdministrator = false;
    bool ExemptFromAutomaticCleanup = false;
};
ZENTARA_RECORD(AdminPlayerAccountListEntryData, PlayerId, DisplayName, LastSeenAtUtc, DeletionMarkedAtUtc,
               DeletionDueAtUtc, BanExpiresAtUtc, IsPermanentlyBanned, IsModerator, IsSuperAdministrator,
               ExemptFromAutomaticCleanup)

struct AdminPlayerAccountPageData {
    std::vector<AdminPlayerAccountListEntryData> Accounts;
    /// Counted from 0.
    int32_t PageIndex = 0;
    int32_t PageSize = 0;
    int32_t TotalCount = 0;
    // Because PageIndex counts from 0, the last page has the index TotalPages - 1: with 3 pages,
    // index 2.
    int32_t TotalPages = 0;
};
ZENTARA_RECORD(AdminPlayerAccountPageData, Accounts, PageIndex, PageSize, TotalCount, TotalPages)

/// The backers named in the credits, in order.
struct KickstarterCreditsData {
    static constexpr int MaxTotalLength = 12'000;

    std::vector<std::string> Names;
};
ZENTARA_RECORD(KickstarterCreditsData, Names)

} // namespace zentara::protocol
