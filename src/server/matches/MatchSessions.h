#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Two-player sessions as stored: who played with whom, so that seats outlast a restart and reports can be checked.
namespace zentara::server {

class Context;
class Database;

struct MatchSession {
    std::string id;
    std::string code;
    bool isQuickMatch = false;
    std::string hostId;
    /// Empty until somebody joins; the seat never passes to another.
    std::string guestId;
    bool hostHasLeft = false;
    bool guestHasLeft = false;
};

/// A private session, or with a guest a quick match, not yet stored. Its code is neither `isTaken` nor that of a
/// stored open session.
MatchSession NewSession(Context& context, std::string_view hostId, std::optional<std::string_view> guestId,
                        const std::function<bool(std::string_view code)>& isTaken);
void StoreSession(Database& db, const MatchSession& session);
void SeatGuest(Database& db, std::string_view sessionId, std::string_view guestId);
void RecordLeaving(Database& db, std::string_view sessionId, std::string_view playerId);
void CloseSession(Context& context, std::string_view sessionId);

/// Open or closed.
std::optional<MatchSession> FindSession(Database& db, std::string_view id);
std::optional<MatchSession> FindOpenSessionByCode(Database& db, std::string_view code);
/// In the order they were opened.
std::vector<MatchSession> LoadOpenSessions(Database& db);

/// Periodic. The sessions' challenges go with them; their matches stay.
void ForgetOldSessions(Context& context);

} // namespace zentara::server
