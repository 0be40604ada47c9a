/*
 * Issues session tokens and finds the player behind one. The table holds a token's hash, so each
 * lookup hashes the token it is given first. Using a token moves its last_used_at forward, and a
 * token left unused for longer than the limit ends, either when it is next shown or in the
 * periodic cleaning. Authenticate leaves its writes to WriteSoon.
 */
#include "server/signin/SessionTokens.h"

#include "protocol/RemoteCall.h"
#include "protocol/Secrets.h"
#include "protocol/SignIn.h"
#include "server/Context.h"
#include "server/limits/ServerLimits.h"

namespace zentara::server {
namespace {

// Counts a player's sessions of both sources together.
constexpr int MaxSessionsPerPlayer = 20;

/// Spares the polling calls a write each.
constexpr double LastSeenPrecisionSeconds = 60;

// OwnerOf and ForgetExpiredSessionTokens share this cutoff, so both end a token at the same age.
UtcTime ExpiryCutoff(Context& context) {
    return context.now.AddDays(-context.Memory<ServerLimits>().sessionTokenDays);
}

/// The owner of a token that has been used within its time; a token past it ends here.
std::optional<Player> OwnerOf(Context& context, std::string_view token) {
    const std::string hash = protocol::Sha256Hex(token);
    Query session = context.db.Select("SELECT player_id, last_used_at FROM session_tokens WHERE token_hash = ?", hash);
    if (!session.Next())
        return std::nullopt;
    const std::string playerId = session.Text(0);
    const UtcTime lastUsedAt = session.Time(1);
    // In a call that only reads, the refusal drops the deletion; the periodic work removes the token later.
    if (lastUsedAt < ExpiryCutoff(context)) {
        context.WriteSoon(
            [hash](Database& db) { db.Execute("DELETE FROM session_tokens WHERE token_hash = ?", hash); });
        return std::nullopt;
    }
    // A token used 59 seconds after the stored time causes no write, one used after 60 does. The
    // stored time may thus lag by up to a minute, which is little against a limit in days.
    if (context.now.SecondsSince(lastUsedAt) >= LastSeenPrecisionSeconds) {
        // Captures copies, because the write may run after this function has returned.
        context.WriteSoon([hash, now = context.now](Database& db) {
            db.Execute("UPDATE session_tokens SET last_used_at = ? WHERE token_hash = ?", now, hash);
        });
    }
    return FindPlayer(context.db, playerId);
}

[[noreturn]] void RefuseToken() {
    throw protocol::RemoteCallError(protocol::FailureReason::Unauthorized, "The session is no longer valid.",
                                    protocol::SignInErrors::InvalidSessionToken);
}

} // namespace

std::string IssueSessionToken(Context& context, std::string_view playerId, TokenSource source) {
    std::string token = protocol::NewSecret();
    const bool ofDevice = source == TokenSource::DeviceLogin;
    // The device keeps one session: the one it signed in for last.
    if (ofDevice)
        context.db.Execute("DELETE FROM session_tokens WHERE player_id = ? AND of_device", playerId);
    context.db.Execute(
        "INSERT INTO session_tokens (token_hash, player_id, last_used_at, of_device) VALUES (?, ?, ?, ?)",
        protocol::Sha256Hex(token), playerId, context.now, ofDevice);
    // Runs after the insert, so the new session is among those kept: with 20 already there, the
    // 21st pushes out the one with the lowest rowid. SQLite accepts OFFSET only after a LIMIT, and
    // -1 means no limit.
    context.db.Execute("DELETE FROM session_tokens WHERE rowid IN"
                       " (SELECT rowid FROM session_tokens WHERE player_id = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                       playerId, MaxSessionsPerPlayer);
    return token;
}

// An empty token gets a reason of its own, so the game can tell not being signed in from a session
// that has ended.
void CheckTokenForm(std::string_view token) {
    if (token.empty())
        throw protocol::RemoteCallError(protocol::FailureReason::AccessTokenMissing, "You are not signed in.");
    if (!protocol::IsSecret(token))
        RefuseToken();
}

Player Authenticate(Context& context, std::string_view token) {
    CheckTokenForm(token);
    std::optional<Player> player = OwnerOf(context, token);
    // Also reached when the token is known but its player no longer exists.
    if (!player)
        RefuseToken();
    if (context.now.SecondsSince(player->lastSeenAt) >= LastSeenPrecisionSeconds) {
        // Set here as well, so the caller sees the new time before the write has happened.
        player->lastSeenAt = context.now;
        // The id is copied into the write, since the player is moved out below.
        context.WriteSoon([id = player->id, now = context.now](Database& db) {
            db.Execute("UPDATE players SET last_seen_at = ? WHERE id = ?", now, id);
        });
    }
    return std::move(*player);
}

void ForgetExpiredSessionTokens(Context& context) {
    context.db.Execute("DELETE FROM session_tokens WHERE last_used_at < ?", ExpiryCutoff(context));
}

} // namespace zentara::server
