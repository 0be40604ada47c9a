#pragma once

#include "core/UtcTime.h"
#include "protocol/Relay.h"

#include <cstdint>
#include <map>
#include <utility>

namespace zentara::server {

class Database;
class WebSocket;
struct MatchSession;

/// An open session as the relay sees it: who is connected, and since when.
class Room {
public:
    /// How long the seats are held while nobody is connected; longer than the players wait for each other.
    static constexpr double HoldSeconds = 120;
    /// Less than the minute that the game waits, which may have begun before the relay noticed.
    static constexpr double DesertionSeconds = 45;
    /// A game whose wait is over leaves even if the other comes back while its claim is on the way.
    static constexpr double ClaimUnderWaySeconds = 10;

    /// With nobody connected. `order` tells the rooms apart by when their sessions were opened, the older lower.
    Room(Database& db, const MatchSession& session, uint64_t order, UtcTime now);

    const std::string& Id() const { return id_; }
    const std::string& Code() const { return code_; }
    uint64_t Order() const { return order_; }
    /// Empty while the seat is not taken.
    std::string PlayerOf(protocol::ClientId seat) const;
    std::optional<protocol::ClientId> SeatOf(std::string_view playerId) const;
    bool IsFull() const { return seats_.size() > protocol::GuestClientId; }
    bool HasLeft(protocol::ClientId seat) const { return seats_.at(seat).player.HasLeft; }
    /// Null while the seat is empty or its player away.
    WebSocket* SocketOf(protocol::ClientId seat) const;

    void AddSeat(Database& db, const std::string& playerId, bool hasLeft, UtcTime now);
    /// Undoes the guest's AddSeat, whose record could not be stored.
    void RemoveGuest();
    /// Whether this is the first forfeit of the seat's player, which alone counts; its record is then on its way.
    bool NoteForfeit(protocol::ClientId seat);
    /// While the first forfeit's record is on its way, a notice sent again waits for it.
    bool StoresForfeit(protocol::ClientId seat) const { return seats_.at(seat).forfeit == Forfeit::Storing; }
    void ForfeitStored(protocol::ClientId seat) { seats_.at(seat).forfeit = Forfeit::Stored; }
    /// The forfeit's record could not be stored: the next notice counts again.
    void ForgetForfeit(protocol::ClientId seat) { seats_.at(seat).forfeit = Forfeit::None; }

    /// The records of the session and its seats that are on their way to be stored; until they are, nobody is told
    /// of a seat, and the room does not close.
    void AwaitRecord() { ++recordsAwaited_; }
    void RecordSettled() { --recordsAwaited_; }
    bool AwaitsRecords() const { return recordsAwaited_ > 0; }

    /// These tell everybody who is connected.
    void Connect(protocol::ClientId seat, WebSocket& socket, UtcTime now);
    void Disconnect(protocol::ClientId seat, UtcTime now);
    void Leave(protocol::ClientId seat, UtcTime now);

    /// The player has been connected for DesertionSeconds, without a break, while the other was not: up to now, or up
    /// to a return that is at most ClaimUnderWaySeconds old.
    bool WasLeftAlone(std::string_view playerId, UtcTime now) const;
    /// Nobody is connected, and nobody may come back.
    bool IsOver(UtcTime now) const;

private:
    enum class Forfeit { None, Storing, Stored };

    struct Seat {
        protocol::SessionPlayer player;
        WebSocket* socket = nullptr;
        /// When the player last came or went.
        UtcTime since;
        /// When the other last came back from having left this player alone.
        std::optional<UtcTime> leftAloneUntil;
        Forfeit forfeit = Forfeit::None;
    };

    bool IsLeftAlone(protocol::ClientId seat, UtcTime now) const;
    void SetSocket(protocol::ClientId seat, WebSocket* socket, UtcTime now);

    std::string id_;
    std::string code_;
    uint64_t order_;
    std::vector<Seat> seats_;
    int recordsAwaited_ = 0;
};

/// By session id. The relay keeps it in the server's memory, where the ranked-play functions look too.
using Rooms = std::map<std::string, Room>;

} // namespace zentara::server
