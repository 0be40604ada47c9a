/*
 * Hands the rooms from one thread to others by swapping a whole copy in under a mutex.
 */
#include "server/matches/RoomBoard.h"

namespace zentara::server {

void RoomBoard::Publish(const Rooms& rooms) {
    // Copied before locking, so readers wait only for the swap; the old rooms are destroyed after
    // the mutex is released.
    Rooms copy = rooms;
    const std::lock_guard lock(mutex_);
    rooms_.swap(copy);
}

bool RoomBoard::WasLeftAlone(std::string_view sessionId, std::string_view playerId, UtcTime now) const {
    const std::lock_guard lock(mutex_);
    const auto room = rooms_.find(std::string(sessionId));
    return room != rooms_.end() && room->second.WasLeftAlone(playerId, now);
}

} // namespace zentara::server
