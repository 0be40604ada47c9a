#include "server/signin/SessionTokens.h"

#include "protocol/RemoteCall.h"
#include "protocol/Secrets.h"
#include "protocol/SignIn.h"
#include "server/Context.h"

namespace zentara::server {
namespace {

constexpr int MaxSessionsPerPlayer = 20;

/// Spares the polling calls a write each.
constexpr double LastSeenPrecisionSeconds = 60;

std::optional<Player> OwnerOf(Database& db, std::string_view token) {
    Query session = db.Select("SELECT player_id FROM session_tokens WHERE token_hash = ?", protocol::Sha256Hex(token));
    if (!session.Next())
        return std::nullopt;
    return FindPlayer(db, session.Text(0));
}

} // namespace

std::string IssueSessionToken(Context& context, std::string_view playerId) {
    std::string token = protocol::NewSecret();
    context.db.Execute("INSERT INTO session_tokens (token_hash, player_id) VALUES (?, ?)", protocol::Sha256Hex(token),
                       playerId);
    context.db.Execute("DELETE FROM session_tokens WHERE rowid IN"
                       " (SELECT rowid FROM session_tokens WHERE player_id = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                       playerId, MaxSessionsPerPlayer);
    return token;
}

Player Authenticate(Context& context, std::string_view token) {
    using protocol::FailureReason;
    if (token.empty())
        throw protocol::RemoteCallError(FailureReason::AccessTokenMissing, "You are not signed in.");

    std::optional<Player> player = OwnerOf(context.db, token);
    if (!player) {
        throw protocol::RemoteCallError(FailureReason::Unauthorized, "The session is no longer valid.",
                                        protocol::SignInErrors::InvalidSessionToken);
    }
    if (context.now.SecondsSince(player->lastSeenAt) >= LastSeenPrecisionSeconds) {
        player->lastSeenAt = context.now;
        context.WriteSoon([id = player->id, now = context.now](Database& db) {
            db.Execute("UPDATE players SET last_seen_at = ? WHERE id = ?", now, id);
        });
    }
    return std::move(*player);
}

} // namespace zentara::server
