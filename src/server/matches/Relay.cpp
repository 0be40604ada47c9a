#include "server/matches/Relay.h"

#include "core/Log.h"
#include "server/Call.h"
#include "server/http/Http.h"
#include "server/limits/RateLimiter.h"
#include "server/matches/MatchFunctions.h"
#include "server/matches/MatchSessions.h"
#include "server/matches/Matches.h"
#include "server/signin/Logins.h"
#include "server/signin/SessionTokens.h"
#include "server/storage/StorageHealth.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zentara::server {
namespace {

using protocol::FrameKind;
using protocol::HostClientId;
using protocol::KeepAlive;
using protocol::SessionRequestKind;
using protocol::WriteFrame;

constexpr double TickSeconds = 1;
/// Lines are checked for silence more often than sessions for their end, so that the pings of lines that fell quiet
/// at about the same time do not all leave at once.
constexpr double KeepAliveCheckSeconds = 0.25;

const Rate& LimitOf(Context& context, Rate ServerLimits::*rate) {
    return context.Memory<ServerLimits>().*rate;
}

/// New sessions cost a row each, and a seat taken in another's session holds a row as long, so an account and an
/// address may make or join only so many.
void LimitNewSessions(Context& context, const std::string& playerId) {
    RateLimiters& limiters = context.Memory<RateLimiters>();
    const std::string message = "You are opening or joining sessions too fast. Please wait a moment.";
    Throttle(limiters.sessionsByAccount, playerId, LimitOf(context, &ServerLimits::sessionsCreatedPerAccount),
             context.now, protocol::FailureReason::TooManyRequests, message);
    Throttle(limiters.sessionsByAddress, context.clientAddress,
             LimitOf(context, &ServerLimits::sessionsCreatedPerAddress), context.now,
             protocol::FailureReason::TooManyRequests, message);
}

/// A session or seat that is not stored would count for nothing stored after it (a ranked result, a challenge, a
/// restart), although its players were told that it is made: while writes fail, none is made.
void RefuseWhileWritesFail(Context& context) {
    if (context.Memory<StorageHealth>().IsFailing())
        throw StorageUnavailable();
}

void RefuseWhileGuessing(Context& context, const std::string& playerId) {
    const AccountAndAddressRates rates =
        WrongJoinCodeRates(context.Memory<RateLimiters>(), context.Memory<ServerLimits>());
    if (const double wait = rates.WaitFor(playerId, context.clientAddress, context.now); wait > 0)
        throw Throttled(protocol::FailureReason::TooManyRequests, "Too many wrong join codes. Please wait a moment.",
                        wait);
}

void CountWrongCode(Context& context, const std::string& playerId) {
    WrongJoinCodeRates(context.Memory<RateLimiters>(), context.Memory<ServerLimits>())
        .Take(playerId, context.clientAddress, context.now);
}

double SecondsOf(UtcTime time) {
    return time.SecondsSince(UtcTime());
}

protocol::SessionRequest RequestIn(protocol::Frame frame) {
    const auto request = core::TryFromJson<protocol::SessionRequest>(frame.body);
    if (frame.kind != FrameKind::Request || !request)
        RefuseArgument("The first frame must be a request.");
    return *request;
}

} // namespace

std::string RefusalOfRecord(const std::exception_ptr& failure) {
    return IsStorageFailure(failure) ? StorageUnavailable().what() : "The server could not complete the request.";
}

Relay::Relay(Database& database, ServerMemory& memory, std::function<UtcTime()> now, Store store)
    : database_(database), memory_(memory), now_(std::move(now)), store_(std::move(store)), rooms_(memory.Get<Rooms>()),
      pairings_(memory) {}

void Relay::ReopenRooms() {
    for (const MatchSession& session : LoadOpenSessions(database_))
        rooms_.try_emplace(session.id, database_, session, roomsOpened_++, now_());
    seatsChanged_ = true;
}

void Relay::TickIfDue() {
    const UtcTime now = now_();
    if (std::abs(now.SecondsSince(lastKeepAliveCheckAt_)) >= KeepAliveCheckSeconds) {
        lastKeepAliveCheckAt_ = now;
        CheckKeepAlives(SecondsOf(now));
    }
    if (std::abs(now.SecondsSince(lastTickAt_)) < TickSeconds)
        return;
    lastTickAt_ = now;
    for (auto room = rooms_.begin(); room != rooms_.end();)
        CloseIfOver(room++->second);
}

void Relay::CheckKeepAlives(double now) {
    for (auto& [socket, client] : clients_) {
        const KeepAlive::Step step = client.keepAlive.Next(now);
        if (step == KeepAlive::Step::Ping) {
            client.socket->Send(WriteFrame(FrameKind::Ping));
        } else if (step == KeepAlive::Step::GiveUp) {
            client.socket->Abort();
            Dismiss(client);
        }
    }
}

void Relay::CloseLateRequests(std::chrono::steady_clock::time_point now) {
    const std::chrono::duration<double> patience(memory_.Get<ServerLimits>().relayRequestSeconds);
    for (auto& [socket, client] : clients_) {
        if (client.phase == Phase::Unknown && now - client.openedAt >= patience)
            TurnAway(client, "No session was asked for in time.");
    }
}

void Relay::OnOpened(std::shared_ptr<WebSocket> socket, const HttpRequest& request) {
    clients_.emplace(socket.get(), Client{socket, request.bearerToken, request.clientAddress,
                                          std::chrono::steady_clock::now(), KeepAlive(SecondsOf(now_()))});
}

void Relay::OnMessage(WebSocket& socket, std::string message) {
    Client& client = clients_.at(&socket);
    if (client.awaitsRecord) {
        // Counted against its connection until it is dealt with, as while it waited for this thread.
        const size_t bytes = message.size();
        socket.PutAside(bytes);
        client.later.push_back({std::move(message), PutAsideBytes(socket, bytes)});
        return;
    }
    Receive(client, std::move(message));
}

void Relay::Receive(Client& client, std::string message) {
    try {
        // When the time has jumped, a request must not find a session that should have ended.
        TickIfDue();
        if (client.phase != Phase::Dismissed)
            Handle(client, std::move(message));
    } catch (const protocol::RemoteCallError& refusal) {
        TurnAway(client, refusal.what());
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (IsStorageFailure(failure)) {
            memory_.Get<StorageHealth>().NoteFailure(failure);
            TurnAway(client, StorageUnavailable().what());
            return;
        }
        Log::Unhandled("relay", failure);
        client.socket->Abort();
        Dismiss(client);
    }
}

void Relay::ReceiveLater(Client& client) {
    while (!client.awaitsRecord && !client.later.empty()) {
        LaterMessage next = std::move(client.later.front());
        client.later.pop_front();
        Receive(client, std::move(next.text));
    }
}

void Relay::OnClosed(WebSocket& socket) {
    Client& client = clients_.at(&socket);
    NoteLeavingBeforeStart(client);
    Dismiss(client);
    clients_.erase(&socket);
}

void Relay::Handle(Client& client, std::string message) {
    const protocol::Frame frame = protocol::ReadFrame(message);
    if (client.phase == Phase::Unknown)
        return Admit(client, frame);

    client.keepAlive.Heard(SecondsOf(now_()));
    if (frame.kind == FrameKind::Message)
        Forward(client, std::move(message));
    else if (frame.kind == FrameKind::Ping)
        client.socket->Send(WriteFrame(FrameKind::Pong, frame.body));
    else if (frame.kind == FrameKind::Leave)
        Leave(client);
    else if (frame.kind != FrameKind::Pong)
        RefuseArgument("The relay does not know this frame.");
}

void Relay::Forward(Client& sender, std::string frame) {
    WebSocket* const receiver = sender.room ? sender.room->SocketOf(protocol::OtherClient(sender.seat)) : nullptr;
    if (!receiver || !protocol::StampSender(frame, sender.seat))
        return;
    if (protocol::ReadMessageName(protocol::ReadFrame(frame).body) == protocol::ForfeitMessage) {
        if (sender.room->StoresForfeit(sender.seat))
            return AwaitForfeit(sender, std::move(frame));
        if (NoteForfeit(sender, frame))
            return;
    }
    receiver->Send(std::move(frame));
}

// The seat's player sent the notice again on a newer connection while the first one's record is on its way: this one
// goes on once that is stored, or is stored itself if it could not be.
void Relay::AwaitForfeit(Client& sender, std::string frame) {
    const size_t bytes = frame.size();
    sender.socket->PutAside(bytes);
    sender.later.push_front({std::move(frame), PutAsideBytes(*sender.socket, bytes)});
    sender.awaitsRecord = true;
}

// The opponent may send the notice again and again: only the first one of a seat is stored. The opponent leaves on
// that word alone, so it goes on only once the match is settled.
bool Relay::NoteForfeit(Client& sender, std::string& frame) {
    if (!sender.room->NoteForfeit(sender.seat))
        return false;
    sender.awaitsRecord = true;
    const std::string sessionId = sender.room->Id();
    store_(
        now_(),
        [sessionId, playerId = sender.playerId](Context& context) { NoteForfeitNotice(context, sessionId, playerId); },
        // Weak, so that no connection ends on the writing thread, which holds a copy of this.
        [this, socket = std::weak_ptr(sender.socket), sessionId, seat = sender.seat, frame = std::move(frame)](
            const std::optional<std::string>& refusal) { OnForfeitStored(socket, sessionId, seat, frame, refusal); });
    return true;
}

void Relay::OnForfeitStored(const std::weak_ptr<WebSocket>& sender, const std::string& sessionId,
                            protocol::ClientId seat, std::string frame, const std::optional<std::string>& refusal) {
    const auto room = rooms_.find(sessionId);
    // Held while in use, so that no later connection has taken its address.
    const std::shared_ptr<WebSocket> socket = sender.lock();
    const auto client = socket ? clients_.find(socket.get()) : clients_.end();
    if (client != clients_.end())
        client->second.awaitsRecord = false;
    if (refusal) {
        // So that the same notice sent again is stored.
        if (room != rooms_.end())
            room->second.ForgetForfeit(seat);
        if (client != clients_.end())
            TurnAway(client->second, *refusal);
        if (room != rooms_.end())
            ReceiveAfterForfeit(room->second, seat);
        return;
    }
    // Whether or not the sender is still there, and to the opponent's connection of now.
    if (room != rooms_.end()) {
        room->second.ForfeitStored(seat);
        if (WebSocket* const receiver = room->second.SocketOf(protocol::OtherClient(seat)))
            receiver->Send(std::move(frame));
    }
    if (client != clients_.end())
        ReceiveLater(client->second);
    if (room != rooms_.end())
        ReceiveAfterForfeit(room->second, seat);
}

void Relay::ReceiveAfterForfeit(const Room& room, protocol::ClientId seat) {
    std::vector<Client*> waiting;
    for (auto& [socket, client] : clients_) {
        if (client.room == &room && client.seat == seat && client.awaitsRecord)
            waiting.push_back(&client);
    }
    for (Client* client : waiting) {
        client->awaitsRecord = false;
        ReceiveLater(*client);
    }
}

void Relay::StoreWrites(Context& context) {
    for (Context::Write& write : context.TakeWrites())
        store_(context.now, [write = std::move(write)](Context& writing) { write(writing.db); }, {});
}

Room* Relay::FindRoomByCode(std::string_view code) {
    const auto room =
        std::find_if(rooms_.begin(), rooms_.end(), [&](const auto& entry) { return entry.second.Code() == code; });
    return room == rooms_.end() ? nullptr : &room->second;
}

// What a way in decides is in memory before it goes on, and stored in that order; a row that is stored alone (a
// session ended to make room) harms nothing.
void Relay::Admit(Client& client, protocol::Frame frame) {
    // Only reads: what it would write waits for the end of the request.
    Context context(database_, now_(), memory_, true);
    context.clientAddress = client.clientAddress;
    const Player player = Authenticate(context, std::exchange(client.sessionToken, {}));
    StoreWrites(context);
    const protocol::SessionRequest request = RequestIn(frame);
    client.playerId = player.id;
    client.socket->SetMessageLimit(protocol::MaximumTransportPayloadBytes);
    NotePlayingFrom(context, player.id);

    switch (request.Kind) {
    case SessionRequestKind::Create:
        LimitNewSessions(context, player.id);
        return Seat(client, OpenRoom(context, player.id, std::nullopt));
    case SessionRequestKind::Join: return Join(context, client, request.Target);
    case SessionRequestKind::Matchmake: return Matchmake(context, client, player, request.Target);
    case SessionRequestKind::Resume: return Resume(client, request.Target);
    default: RefuseArgument("The relay does not know this request.");
    }
}

void Relay::Join(Context& context, Client& client, const std::string& code) {
    RefuseWhileGuessing(context, client.playerId);
    Room* const found = FindRoomByCode(code);
    // The session of a deleted account went with it, although its room is kept until it ends.
    if (!found || found->HasLeft(HostClientId) || !FindPlayer(database_, found->PlayerOf(HostClientId))) {
        CountWrongCode(context, client.playerId);
        Refuse("No session has this join code.");
    }
    Room& room = *found;
    if (room.PlayerOf(HostClientId) == client.playerId)
        Refuse("You cannot join your own session.");
    if (room.PlayerOf(protocol::GuestClientId) == client.playerId)
        return Resume(client, room.Id());

    if (room.IsFull())
        Refuse("The session is full.");
    if (!room.SocketOf(HostClientId))
        Refuse("The session's host is not connected.");
    RefuseWhileWritesFail(context);
    // A seat in another's session is one of the player's sessions, as one of their own would be.
    LimitNewSessions(context, client.playerId);
    MakeRoomForSession(context, client.playerId);
    // Held at once, so that nobody else takes it meanwhile; told once stored.
    room.AddSeat(database_, client.playerId, false, context.now);
    room.AwaitRecord();
    store_(
        context.now,
        [sessionId = room.Id(), guestId = client.playerId](Context& writing) {
            SeatGuest(writing.db, sessionId, guestId);
        },
        [this, sessionId = room.Id(), guestId = client.playerId](const std::optional<std::string>& refusal) {
            OnSeatStored(sessionId, guestId, refusal);
        });
    seatsChanged_ = true;
    Seat(client, room);
}

void Relay::Matchmake(Context& context, Client& client, const Player& player, const std::string& queue) {
    if (queue != protocol::QuickMatchQueue)
        RefuseArgument("There is no such queue.");
    if (player.IsBanned(context.now))
        RefuseAccess("This account is banned.");

    const QuickMatchPairings::Searcher searcher{player.id, client.clientAddress};
    pairings_.RefuseWhileWaiting(searcher, context.now);
    // Who was left in a found match searches again at no cost, and first.
    const bool takesHeadPlace = pairings_.TakeHeadPlace(player.id, context.now);
    if (!takesHeadPlace)
        LimitNewSessions(context, player.id);

    // One search per account, so that searching holds no more connections than playing does.
    EndEarlierSearch(player.id);
    TurnAwayWhoMustWait(context.now);
    const auto waiting = std::find_if(queue_.begin(), queue_.end(), [&](const Client* other) {
        // The account may have been deleted or banned during the wait.
        const std::optional<Player> opponent = FindPlayer(database_, other->playerId);
        return opponent && opponent->id != player.id && !opponent->IsBanned(context.now);
    });
    if (waiting == queue_.end()) {
        client.phase = Phase::Searching;
        client.socket->MarkAdmitted();
        queue_.insert(takesHeadPlace ? queue_.begin() : queue_.end(), &client);
        return;
    }
    Client& host = **waiting;
    Room& room = OpenRoom(context, host.playerId, player.id);
    pairings_.NotePaired(room.Id(), {host.playerId, host.clientAddress}, searcher, context.now);
    queue_.erase(waiting);
    Seat(host, room);
    Seat(client, room);
}

void Relay::Resume(Client& client, const std::string& sessionId) {
    const auto room = rooms_.find(sessionId);
    const auto seat = room == rooms_.end() ? std::nullopt : room->second.SeatOf(client.playerId);
    if (!seat || room->second.HasLeft(*seat))
        RefuseAccess("You have no seat in this session.");
    // The earlier connection may be dead without anybody having noticed.
    if (const WebSocket* const earlier = room->second.SocketOf(*seat))
        TurnAway(clients_.at(earlier), "You have joined this session on another connection.");
    Seat(client, room->second);
}

Room& Relay::OpenRoom(Context& context, std::string_view hostId, std::optional<std::string_view> guestId) {
    RefuseWhileWritesFail(context);
    MakeRoomForSession(context, std::string(hostId));
    if (guestId)
        MakeRoomForSession(context, std::string(*guestId));
    const MatchSession session =
        NewSession(context, hostId, guestId, [this](std::string_view code) { return FindRoomByCode(code) != nullptr; });
    // In memory at once, so that its code stays unique; its players are told once it is stored.
    Room& room = rooms_.try_emplace(session.id, database_, session, roomsOpened_++, context.now).first->second;
    room.AwaitRecord();
    store_(
        context.now, [session](Context& writing) { StoreSession(writing.db, session); },
        [this, sessionId = session.id](const std::optional<std::string>& refusal) {
            OnSeatStored(sessionId, {}, refusal);
        });
    seatsChanged_ = true;
    return room;
}

void Relay::OnSeatStored(const std::string& sessionId, const std::string& guestId,
                         const std::optional<std::string>& refusal) {
    const auto found = rooms_.find(sessionId);
    // Ended meanwhile, when those who waited for it were turned away.
    if (found == rooms_.end())
        return;
    Room& room = found->second;
    room.RecordSettled();
    if (refusal) {
        for (Client* waiting : WaitingFor(sessionId)) {
            if (guestId.empty() || waiting->playerId == guestId)
                TurnAway(*waiting, *refusal);
        }
        seatsChanged_ = true;
        if (guestId.empty()) {
            rooms_.erase(found);
            return;
        }
        room.RemoveGuest();
    } else if (!guestId.empty()) {
        TellSeatOfWhoWent(room, guestId);
    }
    SeatWaiting(room);
}

// A guest whose connection closed while its seat was being stored holds it all the same, and the host hears of it as
// of any player who is away.
void Relay::TellSeatOfWhoWent(Room& room, const std::string& guestId) {
    const std::vector<Client*> waiting = WaitingFor(room.Id());
    if (std::ranges::any_of(waiting, [&](const Client* client) { return client->playerId == guestId; }))
        return;
    room.Disconnect(protocol::GuestClientId, now_());
    seatsChanged_ = true;
}

void Relay::SeatWaiting(Room& room) {
    if (room.AwaitsRecords())
        return;
    const std::vector<Client*> waiting = WaitingFor(room.Id());
    for (Client* client : waiting) {
        client->awaitedRoom.clear();
        client->awaitsRecord = false;
        const std::optional<protocol::ClientId> seat = room.SeatOf(client->playerId);
        // The same player may have come back to the seat on another connection meanwhile.
        if (const WebSocket* const earlier = seat ? room.SocketOf(*seat) : nullptr)
            TurnAway(clients_.at(earlier), "You have joined this session on another connection.");
        Seat(*client, room);
    }
    // Only once all are seated: what they sent meanwhile may end the room.
    for (Client* client : waiting)
        ReceiveLater(*client);
}

std::vector<Relay::Client*> Relay::WaitingFor(const std::string& sessionId) {
    std::vector<Client*> waiting;
    for (auto& [socket, client] : clients_) {
        if (client.phase == Phase::Waiting && client.awaitedRoom == sessionId)
            waiting.push_back(&client);
    }
    return waiting;
}

// Every open session has its room, from the start on.
void Relay::MakeRoomForSession(Context& context, const std::string& playerId) {
    std::vector<Room*> open;
    for (auto& [id, room] : rooms_) {
        if (room.SeatOf(playerId))
            open.push_back(&room);
    }
    std::ranges::sort(open, {}, &Room::Order);
    const size_t cap = static_cast<size_t>(std::max(1, context.Memory<ServerLimits>().sessionsPerAccount));
    const size_t surplus = open.size() >= cap ? open.size() + 1 - cap : 0;
    for (size_t index = 0; index < surplus; ++index)
        EndSession(context, *open[index], playerId);
}

void Relay::EndSession(Context& context, Room& room, const std::string& replacedById) {
    std::vector<Client*> told = WaitingFor(room.Id());
    for (const protocol::ClientId seat : {protocol::HostClientId, protocol::GuestClientId}) {
        if (const WebSocket* const socket = room.SocketOf(seat))
            told.push_back(&clients_.at(socket));
    }
    // Off their seats at once, and told why once the session's end is stored.
    std::vector<Ending> endings;
    for (Client* client : told) {
        Dismiss(*client);
        endings.push_back({client->socket, client->playerId == replacedById
                                               ? "This session has ended: a newer one of yours took its place."
                                               : "This session has ended: the other player has taken a newer one."});
    }
    store_(
        context.now, [sessionId = room.Id()](Context& writing) { CloseSession(writing, sessionId); },
        [this, endings = std::move(endings)](const std::optional<std::string>& refusal) {
            OnEndStored(endings, refusal);
        });
    rooms_.erase(rooms_.find(room.Id()));
    seatsChanged_ = true;
}

void Relay::OnEndStored(const std::vector<Ending>& endings, const std::optional<std::string>& refusal) {
    for (const Ending& ending : endings) {
        // Held while in use, so that no later connection has taken its address.
        const std::shared_ptr<WebSocket> socket = ending.socket.lock();
        const auto client = socket ? clients_.find(socket.get()) : clients_.end();
        if (client != clients_.end())
            TurnAway(client->second, refusal.value_or(ending.reason));
    }
}

void Relay::Seat(Client& client, Room& room) {
    // Before anything goes out: once the client hears of its seat, the caps must already count it as busy.
    client.socket->MarkAdmitted();
    if (room.AwaitsRecords()) {
        client.phase = Phase::Waiting;
        client.awaitedRoom = room.Id();
        client.awaitsRecord = true;
        return;
    }
    client.seat = room.SeatOf(client.playerId).value();
    client.room = &room;
    client.phase = Phase::Seated;
    room.Connect(client.seat, *client.socket, now_());
    seatsChanged_ = true;
}

void Relay::EndEarlierSearch(const std::string& playerId) {
    const auto earlier =
        std::find_if(queue_.begin(), queue_.end(), [&](const Client* other) { return other->playerId == playerId; });
    if (earlier != queue_.end())
        TurnAway(**earlier, "You are searching on another connection.");
}

void Relay::TurnAwayWhoMustWait(UtcTime now) {
    for (Client* const waiting : std::vector(queue_)) {
        try {
            pairings_.RefuseWhileWaiting({waiting->playerId, waiting->clientAddress}, now);
        } catch (const Throttled& refusal) {
            TurnAway(*waiting, refusal.what());
        }
    }
}

// A close counts as leaving too: else the leaver's seat, held for a return, would keep the other waiting until their
// game gives up. So it does while the seat waits for its record, since the queue has found the match. Who leaves a
// seat whose other player is not connected, whose line fell silent or who never came, was left by them.
void Relay::NoteLeavingBeforeStart(const Client& client) {
    const std::string sessionId = client.room ? client.room->Id() : client.awaitedRoom;
    if (sessionId.empty() || !pairings_.IsPaired(sessionId))
        return;
    const std::optional<Match> match = FindMatch(database_, sessionId);
    const bool hasBegun = match && HaveBothBegun(database_, *match);
    const protocol::ClientId other = protocol::OtherClient(client.seat);
    const bool wasLeft = client.room && !client.room->SocketOf(other);
    pairings_.NoteLeaving(sessionId, wasLeft ? client.room->PlayerOf(other) : client.playerId, hasBegun, now_());
}

void Relay::Leave(Client& client) {
    NoteLeavingBeforeStart(client);
    if (client.room) {
        store_(now_(),
               [sessionId = client.room->Id(), playerId = client.playerId](Context& writing) {
                   RecordLeaving(writing.db, sessionId, playerId);
               },
               {});
        Room& room = *std::exchange(client.room, nullptr);
        room.Leave(client.seat, now_());
        seatsChanged_ = true;
        CloseIfOver(room);
    }
    Dismiss(client);
    client.socket->Close();
}

void Relay::TurnAway(Client& client, std::string_view reason) {
    Dismiss(client);
    client.socket->Send(WriteFrame(FrameKind::Refusal, reason));
    client.socket->Close();
}

void Relay::Dismiss(Client& client) {
    // A connection that is closing holds no seat, so the caps may close it at once to make room for another.
    if (client.phase == Phase::Searching || client.phase == Phase::Waiting || client.phase == Phase::Seated)
        client.socket->MarkDismissed();
    client.phase = Phase::Dismissed;
    client.awaitedRoom.clear();
    client.awaitsRecord = false;
    client.later.clear();
    std::erase(queue_, &client);
    if (Room* const room = std::exchange(client.room, nullptr)) {
        room->Disconnect(client.seat, now_());
        seatsChanged_ = true;
    }
}

void Relay::CloseIfOver(const Room& room) {
    const UtcTime now = now_();
    if (room.AwaitsRecords() || !room.IsOver(now))
        return;
    store_(now, [sessionId = room.Id()](Context& writing) { CloseSession(writing, sessionId); }, {});
    rooms_.erase(rooms_.find(room.Id()));
    seatsChanged_ = true;
}

} // namespace zentara::server
