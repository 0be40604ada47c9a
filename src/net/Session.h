#pragma once

#include "core/LocalizedFailure.h"
#include "core/Task.h"
#include "net/PeerLink.h"
#include "net/RelayConnection.h"

#include <memory>

namespace zentara::core {
class Scheduler;
}

namespace zentara::net {

/// No session came about. The message is for the player, in both languages; what() gives the English.
class SessionError : public core::LocalizedError {
public:
    using core::LocalizedError::LocalizedError;
};

enum class SessionState : int32_t { Connected, Disconnected, Deleted };

std::string_view NameOf(SessionState state);

/// Raised in the scheduler's update, each before the link's callback for the same cause. Any may be empty.
struct SessionEvents {
    std::function<void(const std::string& playerId)> playerJoined;
    std::function<void(const std::string& playerId)> playerLeaving;
    /// The server no longer has a seat for the local player.
    std::function<void()> removedFromSession;
    /// The host has left.
    std::function<void()> deleted;
    std::function<void(SessionState)> stateChanged;
    /// The connection was lost before the other player was ever reached.
    std::function<void()> networkStartFailed;
    /// The relay shed the seat's connection to spare itself, before the state changes. It is dialled again after a
    /// wait that grows with each shed.
    std::function<void()> serverBusy;
};

/// The local player's seat in a two-player session; SessionService makes them. It looks after its connection once a
/// frame. Dropping it without leaving is a lost connection to the server, which holds the seat for a while.
class Session : public std::enable_shared_from_this<Session> {
public:
    explicit Session(std::unique_ptr<RelayConnection> connection);
    ~Session();

    /// Also the id of the match played in it.
    const std::string& Id() const { return data_.Id; }
    const std::string& Code() const { return data_.Code; }
    bool IsHost() const { return data_.LocalClientId == HostClientId; }
    const std::string& HostId() const { return data_.Players.front().Id; }
    /// The host, then the guest once there is one. Nobody is ever taken off the list.
    const std::vector<protocol::SessionPlayer>& Players() const { return data_.Players; }
    int PlayerCount() const { return static_cast<int>(data_.Players.size()); }
    SessionState State() const { return state_; }

    void SetEvents(SessionEvents events) { events_ = std::move(events); }
    PeerLink& Link() { return link_; }

    /// Shuts the link down and gives up the seat. What was sent before reaches the other player ahead of the
    /// disconnect. No event, callback or handler runs after the call. The task keeps the session and never fails.
    Task<> LeaveAsync();

    /// However long the relay asks a lost seat to wait, it is dialled again no later than this unscaled time, and
    /// from then on as often as after an ordinary drop, until it holds again.
    void ReturnBy(double time);

private:
    friend class SessionService;

    static Task<> PollEveryFrame(std::weak_ptr<Session> session, core::Scheduler& scheduler);
    /// Done once the server has given the player a seat.
    Task<> Start(core::Scheduler& scheduler);
    void Poll();
    void Receive(protocol::Frame frame);
    void Apply(protocol::SessionData data);
    void OnRefused(const core::TextPair& reason);
    void OnConnectionLost(const RelayConnection::Arrivals& loss);
    void AnnouncePeer(const std::vector<protocol::SessionPlayer>& before);
    void FailAdmission(core::TextPair message);
    void Finish();
    void SetState(SessionState state);
    bool IsAdmitted() const { return !data_.Players.empty(); }
    ClientId Peer() const { return protocol::OtherClient(data_.LocalClientId); }

    std::unique_ptr<RelayConnection> connection_;
    PeerLink link_;
    protocol::SessionData data_;
    SessionState state_ = SessionState::Connected;
    bool peerWasReached_ = false;
    SessionEvents events_;
    core::Promise<> admitted_;
    core::Promise<> finished_;
    Task<> polling_;
};

} // namespace zentara::net
