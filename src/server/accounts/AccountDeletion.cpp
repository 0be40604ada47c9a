/*
 * Deletes an account table by table and reports what went. Players deleting themselves and
 * administrators deleting others both end in DeleteAccount, which relies on its callers for the
 * permission.
 */
#include "server/accounts/AccountDeletion.h"

#include "server/community/Alliances.h"

namespace zentara::server {

protocol::AccountDeletionResultData DeleteAccount(Context& context, const std::string& playerId) {
    protocol::AccountDeletionResultData result;
    result.PlayerId = playerId;

    // The counts in the result are what Execute returns, so these tables are emptied one by one
    // before the player's row goes. Messages go whether the player sent or received them.
    Database& db = context.db;
    result.ChatMessageCopiesDeleted =
        db.Execute("DELETE FROM chat_messages WHERE sender_id = ?1 OR recipient_id = ?1", playerId);
    result.MonthlyRankingEntriesDeleted = db.Execute("DELETE FROM monthly_entries WHERE player_id = ?", playerId);
    result.YearlyRankingEntriesDeleted = db.Execute("DELETE FROM yearly_entries WHERE player_id = ?", playerId);
    result.BugReportsDeleted = db.Execute("DELETE FROM bug_reports WHERE player_id = ?", playerId);
    result.MatchRecordsDeleted = db.Execute("DELETE FROM matches WHERE player1_id = ?1 OR player2_id = ?1", playerId);
    RemoveFromAlliance(db, playerId);

    // Every other table that names a player follows by its foreign key.
    result.SharedDataVerifiedDeleted = db.Execute("DELETE FROM players WHERE id = ?", playerId) == 1;
    // Looks for leftovers instead of trusting the delete: true only if neither a login nor a
    // session token still names the player.
    result.AuthenticationDeleted = !db.Exists("SELECT 1 FROM logins WHERE player_id = ?1"
                                              " UNION ALL SELECT 1 FROM session_tokens WHERE player_id = ?1",
                                              playerId);
    return result;
}

Answer DeleteOwnPlayerAccount(Call& call) {
    return DeleteAccount(call, call.caller.id);
}

} // namespace zentara::server
