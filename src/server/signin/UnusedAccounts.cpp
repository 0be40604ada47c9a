#include "server/signin/UnusedAccounts.h"

#include "server/accounts/AccountDeletion.h"
#include "server/limits/ServerLimits.h"

namespace zentara::server {
namespace {

/// An account that was seen no later than this after its creation has not been used again.
constexpr double FirstUseSeconds = 60 * 60;
constexpr double IntervalSeconds = 10 * 60;
/// Keeps one pass short; the next takes the rest.
constexpr int AccountsPerPass = 500;

struct LastPass {
    UtcTime at;
};

} // namespace

void ForgetUnusedAnonymousAccounts(Context& context) {
    UtcTime& lastPassAt = context.Memory<LastPass>().at;
    if (std::abs(context.now.SecondsSince(lastPassAt)) < IntervalSeconds)
        return;
    lastPassAt = context.now;

    const UtcTime cutoff = context.now.AddDays(-context.Memory<ServerLimits>().unusedAnonymousAccountDays);
    const std::vector<std::string> unused = context.db.Texts(
        "SELECT id FROM players WHERE NOT is_bot AND role = 0 AND last_seen_at < ?1 AND last_seen_at <= created_at + ?2"
        " AND NOT EXISTS (SELECT 1 FROM logins WHERE player_id = players.id) LIMIT ?3",
        cutoff, static_cast<int64_t>(FirstUseSeconds * 1000), AccountsPerPass);
    for (const std::string& id : unused)
        DeleteAccount(context, id);
}

} // namespace zentara::server
