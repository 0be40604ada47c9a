#pragma once

#include "protocol/KeepAlive.h"
#include "server/http/WebSocket.h"
#include "server/matches/QuickMatchPairings.h"
#include "server/matches/Room.h"

#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace zentara::server {

class Context;
class ServerMemory;
struct Player;

/// Seats signed-in players in sessions, by code or from the quick-match queue, and passes their messages to each other.
/// Used by one thread at a time (RelayThread). It only reads the database: what it decides it keeps in memory at once,
/// and hands to `store` to be written, so that it never waits for another's write. What rests on a record (a new
/// session, a seat, a forfeit) is told only once the record is stored; one that fails is undone in memory and its
/// player turned away as the calls are, and the player's messages meanwhile wait for it in order.
class Relay final : public WebSocketHandler {
public:
    using Record = std::function<void(Context&)>;
    /// Called on the relay's thread, once: nothing when the record is stored, or what the players whose news rested on
    /// it are told.
    using Outcome = std::function<void(const std::optional<std::string>& refusal)>;
    /// Stores a record at the time given, after those handed earlier and before any call that comes later; then
    /// tells the outcome, if there is one.
    using Store = std::function<void(UtcTime at, Record record, Outcome outcome)>;

    Relay(Database& database, ServerMemory& memory, std::function<UtcTime()> now, Store store);

    /// Holds the seats of the sessions that were open when the server last stopped.
    void ReopenRooms();
    /// Pings lines that have fallen quiet and drops silent ones; whenever the time has moved by a second, also closes
    /// abandoned sessions.
    void TickIfDue();

    /// Turns away the connections that have not asked for a session within ServerLimits::relayRequestSeconds of
    /// opening. Real time, not the server's, so that no wound clock ends a connection that has only just opened.
    void CloseLateRequests(std::chrono::steady_clock::time_point now);

    /// Whether who sits where, or which sessions are open, has changed since the last call.
    bool TakeSeatChanges() { return std::exchange(seatsChanged_, false); }

    void OnOpened(std::shared_ptr<WebSocket> socket, const HttpRequest& request) override;
    void OnMessage(WebSocket& socket, std::string message) override;
    void OnClosed(WebSocket& socket) override;

private:
    /// Waiting: for the record of the seat, as in `awaitedRoom`, before it is told of it.
    enum class Phase { Unknown, Searching, Waiting, Seated, Dismissed };

    /// A message that came while its sender waits for a record, counted until it is dealt with or dropped.
    struct LaterMessage {
        std::string text;
        PutAsideBytes counted;
    };

    /// A connection of a session that a newer one ends, and what it is told once that is stored. Weak, so that no
    /// connection ends on the writing thread, which holds a copy of this.
    struct Ending {
        std::weak_ptr<WebSocket> socket;
        std::string reason;
    };

    struct Client {
        std::shared_ptr<WebSocket> socket;
        std::string sessionToken;
        std::string clientAddress;
        std::chrono::steady_clock::time_point openedAt;
        protocol::KeepAlive keepAlive;
        Phase phase = Phase::Unknown;
        std::string playerId;
        /// While seated.
        Room* room = nullptr;
        protocol::ClientId seat = protocol::HostClientId;
        /// While waiting to be seated.
        std::string awaitedRoom;
        /// While a record that its last message rests on is being stored: its seat's forfeit, or its seat.
        bool awaitsRecord = false;
        std::deque<LaterMessage> later;
    };

    void CheckKeepAlives(double now);
    void Receive(Client& client, std::string message);
    void Handle(Client& client, std::string message);
    void Forward(Client& sender, std::string frame);
    /// Deals with the messages that waited for the client's record, until another record is awaited.
    void ReceiveLater(Client& client);

    /// Whether the frame waits for the record of the forfeit, which only the first notice of a seat has.
    bool NoteForfeit(Client& sender, std::string& frame);
    /// Lets a notice sent again wait for the record of the seat's first one.
    void AwaitForfeit(Client& sender, std::string frame);
    void OnForfeitStored(const std::weak_ptr<WebSocket>& sender, const std::string& sessionId, protocol::ClientId seat,
                         std::string frame, const std::optional<std::string>& refusal);
    /// Deals with the notices of the seat's newer connections that waited for its first forfeit's record.
    void ReceiveAfterForfeit(const Room& room, protocol::ClientId seat);
    /// Of a room's session, or of a guest's seat in it (`guestId`).
    void OnSeatStored(const std::string& sessionId, const std::string& guestId,
                      const std::optional<std::string>& refusal);
    /// Tells the room's players of the guest's stored seat when the guest no longer waits for it.
    void TellSeatOfWhoWent(Room& room, const std::string& guestId);
    /// Seats those who waited for the room's records, once none is awaited any more.
    void SeatWaiting(Room& room);
    /// The clients that wait to be seated in the room.
    std::vector<Client*> WaitingFor(const std::string& sessionId);
    /// Hands on what the context would have written.
    void StoreWrites(Context& context);
    Room* FindRoomByCode(std::string_view code);
    void Admit(Client& client, protocol::Frame frame);
    void Join(Context& context, Client& client, const std::string& code);
    void Matchmake(Context& context, Client& client, const Player& player, const std::string& queue);
    void Resume(Client& client, const std::string& sessionId);
    Room& OpenRoom(Context& context, std::string_view hostId, std::optional<std::string_view> guestId);
    /// Leaves the player room for one more session below the cap by ending the oldest.
    void MakeRoomForSession(Context& context, const std::string& playerId);
    /// Ends it at once, and tells its players once that is stored that a newer session of this player's took its place.
    void EndSession(Context& context, Room& room, const std::string& replacedById);
    void OnEndStored(const std::vector<Ending>& endings, const std::optional<std::string>& refusal);
    void Seat(Client& client, Room& room);
    /// Ends the search of the player's that waits on another connection.
    void EndEarlierSearch(const std::string& playerId);
    /// Ends the searches of those who must now wait for having left a found match.
    void TurnAwayWhoMustWait(UtcTime now);
    void NoteLeavingBeforeStart(const Client& client);

    void Leave(Client& client);
    void TurnAway(Client& client, std::string_view reason);
    /// Takes the client out of the queue or off its seat, which stays held.
    void Dismiss(Client& client);
    void CloseIfOver(const Room& room);

    Database& database_;
    ServerMemory& memory_;
    std::function<UtcTime()> now_;
    Store store_;
    Rooms& rooms_;
    uint64_t roomsOpened_ = 0;
    std::unordered_map<const WebSocket*, Client> clients_;
    /// First come, first served; a player whom the other left in a found match goes first.
    std::vector<Client*> queue_;
    QuickMatchPairings pairings_;
    UtcTime lastTickAt_;
    UtcTime lastKeepAliveCheckAt_;
    bool seatsChanged_ = false;
};

/// What a player is told whose news rested on a record that could not be stored. Made where the failure was caught, so
/// that only these words cross to the relay's thread: an exception shared between threads is freed by whichever lets
/// go of it last, which a reader on the other thread cannot see.
std::string RefusalOfRecord(const std::exception_ptr& failure);

} // namespace zentara::server
