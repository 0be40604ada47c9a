#pragma once

#include "server/matches/Room.h"

#include <mutex>

namespace zentara::server {

/// A copy of the relay's rooms as they last changed, for the ranked-play functions, which run on another thread.
class RoomBoard {
public:
    /// On the relay's thread, after a change.
    void Publish(const Rooms& rooms);
    /// See Room::WasLeftAlone; false for a session without a room.
    bool WasLeftAlone(std::string_view sessionId, std::string_view playerId, UtcTime now) const;

private:
    mutable std::mutex mutex_;
    Rooms rooms_;
};

} // namespace zentara::server
