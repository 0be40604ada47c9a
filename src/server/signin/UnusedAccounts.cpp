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
    // An account that left a trace with others stays: a place in the rankings, a running match or one against a
    // person, an alliance, a conversation, a session or a challenge. Removing it would take those from them too.
    const std::vector<std::string> unused =
        context.db.Texts(R"sql(
        SELECT id FROM players p WHERE NOT is_bot AND role = 0 AND last_seen_at < ?1 AND last_seen_at <= created_at + ?2
            AND NOT EXISTS (SELECT 1 FROM logins WHERE player_id = p.id)
            AND NOT EXISTS (SELECT 1 FROM standings WHERE player_id = p.id)
            AND NOT EXISTS (SELECT 1 FROM monthly_entries WHERE player_id = p.id)
            AND NOT EXISTS (SELECT 1 FROM yearly_entries WHERE player_id = p.id)
            AND NOT EXISTS (SELECT 1 FROM matches m JOIN players opponent
                                ON opponent.id = iif(m.player1_id = p.id, m.player2_id, m.player1_id)
                            WHERE p.id IN (m.player1_id, m.player2_id) AND (NOT m.is_settled OR NOT opponent.is_bot))
            AND NOT EXISTS (SELECT 1 FROM match_sessions WHERE p.id IN (host_id, guest_id))
            AND NOT EXISTS (SELECT 1 FROM challenges WHERE p.id IN (challenger_id, target_id))
            AND NOT EXISTS (SELECT 1 FROM alliance_members WHERE player_id = p.id)
            AND NOT EXISTS (SELECT 1 FROM chat_messages WHERE p.id IN (sender_id, recipient_id))
        LIMIT ?3)sql",
                         cutoff, static_cast<int64_t>(FirstUseSeconds * 1000), AccountsPerPass);
    for (const std::string& id : unused)
        DeleteAccount(context, id);
}

} // namespace zentara::server
