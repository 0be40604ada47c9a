/*
 * Keeps the sessions in which two players meet, from the join code to the deletion some days after
 * closing. NewSession only builds a session; it exists for the other functions once StoreSession
 * has written it, and they then change it by id. A closed session is no longer found by its code,
 * but by its id until ForgetOldSessions removes it.
 */
#include "server/matches/MatchSessions.h"

#include "server/Context.h"

#include <sodium.h>

namespace zentara::server {
namespace {

// With 32 characters this makes 32^6, about 1.07 billion codes.
constexpr size_t CodeLength = 6;
/// Without 0, O, 1 and I, which look alike.
constexpr std::string_view CodeCharacters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

/// Longer than a day, for which challenges are counted.
constexpr double ClosedSessionDays = 2;

// isTaken lets the caller rule out codes that no open session in the table shows. The code of a
// closed session may be drawn again.
std::string NewCode(Database& db, const std::function<bool(std::string_view code)>& isTaken) {
    std::string code(CodeLength, ' ');
    do {
        for (char& character : code)
            character = CodeCharacters[randombytes_uniform(CodeCharacters.size())];
    } while (isTaken(code) || FindOpenSessionByCode(db, code));
    return code;
}

/// The table's columns begin with the members of MatchSession.
std::optional<MatchSession> NextSession(Query& row) {
    if (!row.Next())
        return std::nullopt;
    // Columns are read by position, so a change to the order of the first seven would mix up the
    // members.
    return MatchSession{row.Text(0), row.Text(1), row.Flag(2), row.Text(3), row.Text(4), row.Flag(5), row.Flag(6)};
}

} // namespace

// Having a guest from the outset is what marks a session as a quick match.
MatchSession NewSession(Context& context, std::string_view hostId, std::optional<std::string_view> guestId,
                        const std::function<bool(std::string_view code)>& isTaken) {
    return {context.NewId(), NewCode(context.db, isTaken), guestId.has_value(), std::string(hostId),
            std::string(guestId.value_or(""))};
}

void StoreSession(Database& db, const MatchSession& session) {
    // A missing guest must be stored as null: challenges take any other value for a seated guest
    // and would expire at once.
    const std::optional<std::string_view> guestId =
        session.guestId.empty() ? std::nullopt : std::optional<std::string_view>(session.guestId);
    db.Execute("INSERT INTO match_sessions (id, code, is_quick_match, host_id, guest_id) VALUES (?, ?, ?, ?, ?)",
               session.id, session.code, session.isQuickMatch, session.hostId, guestId);
}

void SeatGuest(Database& db, std::string_view sessionId, std::string_view guestId) {
    db.Execute("UPDATE match_sessions SET guest_id = ? WHERE id = ?", guestId, sessionId);
}

void RecordLeaving(Database& db, std::string_view sessionId, std::string_view playerId) {
    // The OR keeps a flag once it is set. IS instead of = gives false for a null guest_id, where =
    // would turn the flag itself into null.
    db.Execute("UPDATE match_sessions SET host_has_left = host_has_left OR host_id IS ?1,"
               " guest_has_left = guest_has_left OR guest_id IS ?1 WHERE id = ?2",
               playerId, sessionId);
}

void CloseSession(Context& context, std::string_view sessionId) {
    context.db.Execute("UPDATE match_sessions SET closed_at = ? WHERE id = ?", context.now, sessionId);
}

std::optional<MatchSession> FindSession(Database& db, std::string_view id) {
    Query row = db.Select("SELECT * FROM match_sessions WHERE id = ?", id);
    return NextSession(row);
}

std::optional<MatchSession> FindOpenSessionByCode(Database& db, std::string_view code) {
    Query row = db.Select("SELECT * FROM match_sessions WHERE code = ? AND closed_at IS NULL", code);
    return NextSession(row);
}

std::vector<MatchSession> LoadOpenSessions(Database& db) {
    std::vector<MatchSession> sessions;
    // In the order in which they were stored.
    Query rows = db.Select("SELECT * FROM match_sessions WHERE closed_at IS NULL ORDER BY rowid");
    while (std::optional<MatchSession> session = NextSession(rows))
        sessions.push_back(std::move(*session));
    return sessions;
}

void ForgetOldSessions(Context& context) {
    // An open session has a null closed_at, which this comparison does not match, so it stays
    // however old it is.
    context.db.Execute("DELETE FROM match_sessions WHERE closed_at < ?", context.now.AddDays(-ClosedSessionDays));
}

} // namespace zentara::server
