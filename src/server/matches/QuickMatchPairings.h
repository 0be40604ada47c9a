#pragma once

#include "core/UtcTime.h"
#include "server/limits/DoublingWait.h"

#include <string>
#include <unordered_map>

namespace zentara::server {

class ServerMemory;

/// The quick matches that the queue paired and whose players have not all stayed: who leaves one before it begins
/// must wait before searching again, and the player left behind takes the head of the queue at their next search.
/// Used by the relay's thread; the waits are shared with the ranked-play functions, which forgive them.
class QuickMatchPairings {
public:
    /// An account and where it searched from.
    struct Searcher {
        std::string playerId;
        std::string clientAddress;
    };

    /// Its waits and limits are those in `memory` at the time of each use.
    explicit QuickMatchPairings(ServerMemory& memory) : memory_(memory) {}

    /// Seconds until the searcher may search again; 0 when at once.
    double WaitFor(const Searcher& searcher, UtcTime now) const;
    /// Throws Throttled while the searcher must wait.
    void RefuseWhileWaiting(const Searcher& searcher, UtcTime now) const;
    /// Whether the player was left in a found match a short while ago, and so goes to the head of the queue. Once.
    bool TakeHeadPlace(const std::string& playerId, UtcTime now);

    void NotePaired(const std::string& sessionId, const Searcher& host, const Searcher& guest, UtcTime now);
    /// A player leaves the session, or its connection closes. If the session is one of the queue's and `hasBegun`
    /// is false, and nobody left it before, the player must wait and the other takes the head place.
    void NoteLeaving(const std::string& sessionId, const std::string& playerId, bool hasBegun, UtcTime now);
    bool IsPaired(const std::string& sessionId) const { return pairings_.contains(sessionId); }

private:
    struct Pairing {
        Searcher host;
        Searcher guest;
        UtcTime pairedAt;
    };

    LeavingWaits& Waits() const;
    void ForgetOld(UtcTime now);

    ServerMemory& memory_;
    size_t forgetAtSize_ = 1024;
    std::unordered_map<std::string, Pairing> pairings_;
    /// Until when each player left behind takes the head place.
    std::unordered_map<std::string, UtcTime> leftBehind_;
};

} // namespace zentara::server
