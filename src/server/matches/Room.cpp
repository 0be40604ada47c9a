/*
 * Keeps the seats of one session in a vector whose index is the client id, host first and guest
 * second. Connect, Disconnect and Leave all end in SetSocket, which restarts the seat's clock and
 * sends the new state to every connected seat. The time rules compare those clocks with the `now`
 * that the caller passes in, so nothing here runs on a timer.
 */
#include "server/matches/Room.h"

#include "core/Json.h"
#include "server/accounts/Players.h"
#include "server/http/WebSocket.h"
#include "server/matches/MatchSessions.h"

#include <algorithm>

namespace zentara::server {

using protocol::ClientId;

// The clocks start at `now`, so a reopened session is held for the full HoldSeconds again.
Room::Room(Database& db, const MatchSession& session, uint64_t order, UtcTime now)
    : id_(session.id), code_(session.code), order_(order) {
    AddSeat(db, session.hostId, session.hostHasLeft, now);
    if (!session.guestId.empty())
        AddSeat(db, session.guestId, session.guestHasLeft, now);
}

std::optional<ClientId> Room::SeatOf(std::string_view playerId) const {
    const auto seat =
        std::find_if(seats_.begin(), seats_.end(), [&](const Seat& taken) { return taken.player.Id == playerId; });
    if (seat == seats_.end())
        return std::nullopt;
    return static_cast<ClientId>(seat - seats_.begin());
}

std::string Room::PlayerOf(ClientId seat) const {
    return static_cast<size_t>(seat) < seats_.size() ? seats_[seat].player.Id : std::string();
}

WebSocket* Room::SocketOf(ClientId seat) const {
    return static_cast<size_t>(seat) < seats_.size() ? seats_[seat].socket : nullptr;
}

void Room::AddSeat(Database& db, const std::string& playerId, bool hasLeft, UtcTime now) {
    const bool isAdministrator = RequirePlayer(db, playerId).role == Role::SuperAdministrator;
    seats_.push_back(
        {.player = {.Id = playerId, .IsAdministrator = isAdministrator, .HasLeft = hasLeft}, .since = now});
}

// The guest's seat is the last one, so the host's is never removed.
void Room::RemoveGuest() {
    if (IsFull())
        seats_.pop_back();
}

bool Room::NoteForfeit(ClientId seat) {
    Seat& noted = seats_.at(seat);
    if (noted.forfeit != Forfeit::None)
        return false;
    noted.forfeit = Forfeit::Storing;
    return true;
}

void Room::Connect(ClientId seat, WebSocket& socket, UtcTime now) {
    // Must come before SetSocket, which fills this seat and restarts its clock, after which the
    // other no longer counts as left alone.
    if (const ClientId other = protocol::OtherClient(seat); IsLeftAlone(other, now))
        seats_[other].leftAloneUntil = now;
    SetSocket(seat, &socket, now);
}

void Room::Disconnect(ClientId seat, UtcTime now) {
    SetSocket(seat, nullptr, now);
}

void Room::Leave(ClientId seat, UtcTime now) {
    // Set before disconnecting, so that the message sent there already shows it.
    seats_.at(seat).player.HasLeft = true;
    Disconnect(seat, now);
}

bool Room::WasLeftAlone(std::string_view playerId, UtcTime now) const {
    const std::optional<ClientId> seat = SeatOf(playerId);
    if (!seat)
        return false;
    const std::optional<UtcTime> until = seats_[*seat].leftAloneUntil;
    // If the other returns at second 80 after a long enough absence, a claim still holds up to and
    // including second 90.
    return IsLeftAlone(*seat, now) || (until && now.SecondsSince(*until) <= ClaimUnderWaySeconds);
}

bool Room::IsOver(UtcTime now) const {
    return std::all_of(seats_.begin(), seats_.end(), [now](const Seat& seat) {
        return seat.player.HasLeft || (!seat.socket && now.SecondsSince(seat.since) >= HoldSeconds);
    });
}

bool Room::IsLeftAlone(ClientId seat, UtcTime now) const {
    // The later clock counts, as both conditions must have lasted: connected at 0 and deserted at
    // 30, a player is left alone from 75.
    return IsFull() && SocketOf(seat) && !SocketOf(protocol::OtherClient(seat)) &&
           now.SecondsSince(std::max(seats_.front().since, seats_.back().since)) >= DesertionSeconds;
}

void Room::SetSocket(ClientId seat, WebSocket* socket, UtcTime now) {
    Seat& changed = seats_.at(seat);
    changed.socket = socket;
    changed.player.IsConnected = socket != nullptr;
    changed.since = now;

    protocol::SessionData data{id_, code_};
    for (const Seat& listed : seats_)
        data.Players.push_back(listed.player);
    for (const Seat& receiver : seats_) {
        if (receiver.socket)
            receiver.socket->Send(protocol::WriteFrame(protocol::FrameKind::Session, core::ToJson(data)));
        // Counts empty seats too, so that the number stays the receiver's own seat.
        ++data.LocalClientId;
    }
}

} // namespace zentara::server
