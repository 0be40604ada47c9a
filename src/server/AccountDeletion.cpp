/*
 * Deletes a player's row and reports, from within the same transaction, whether the row and the
 * sign-in data are gone.
 */
#include "server/AccountDeletion.h"

namespace zentara::server {

protocol::AccountDeletionResultData DeleteAccount(Context& context, const std::string& playerId) {
    protocol::AccountDeletionResultData result;
    result.PlayerId = playerId;

    // Every table that names a player follows by its foreign key.
    Database& db = context.db;
    // False, rather than a refusal, when no player has this id.
    result.SharedDataVerifiedDeleted = db.Execute("DELETE FROM players WHERE id = ?", playerId) == 1;
    // Has to follow the delete, whose effect on both tables it reads back.
    result.AuthenticationDeleted = !db.Exists("SELECT 1 FROM logins WHERE player_id = ?1"
                                              " UNION ALL SELECT 1 FROM session_tokens WHERE player_id = ?1",
                                              playerId);
    return result;
}

Answer DeleteOwnPlayerAccount(Call& call) {
    return DeleteAccount(call, call.caller.id);
}

} // namespace zentara::server
