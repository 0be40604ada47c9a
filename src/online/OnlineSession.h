#pragma once

#include "core/LocalizedFailure.h"
#include "core/Task.h"
#include "online/MatchIdentity.h"
#include "online/PeerMessages.h"

#include <memory>
#include <optional>
#include <string>

namespace zentara::core {
class Clock;
}

namespace zentara::net {
class Session;
class SessionService;
} // namespace zentara::net

namespace zentara::online {

class MatchBridge;
struct OnlineState;
class PeerChannel;

/// Who passes a session's news on to the jobs that they concern.
class SessionListener {
public:
    virtual ~SessionListener() = default;

    virtual void OnPeerMessage(const PeerMessage& message) = 0;
    virtual void OnClientConnected() = 0;
    virtual void OnClientDisconnected() = 0;

    /// Every job forgets what belonged to the session.
    virtual void OnSessionReset() = 0;
};

/// The one current session, from its adoption to the cleanup through which every end of it runs. Its watchdog gives
/// the two peers a limited time to hear each other.
class OnlineSession {
public:
    static constexpr double MatchStartTimeoutSeconds = 15;

    OnlineSession(OnlineState& state, net::SessionService& sessions, PeerChannel& channel, MatchBridge& game,
                  SessionListener& listener, const core::Clock& clock)
        : state_(state), sessions_(sessions), channel_(channel), game_(game), listener_(listener), clock_(clock) {}

    void Adopt(std::shared_ptr<net::Session> session);

    /// For a session that arrived for an operation which is no longer wanted.
    void LeaveSupersededSession(const std::shared_ptr<net::Session>& session);

    // All of these are empty or false without a session.
    std::string JoinCode() const;
    MatchIdentity Identity() const;
    bool IsGuestAdministrator() const;
    /// Whether this player's own connection to the relay stands, so that the relay can tell what became of the other.
    bool HoldsSeat() const;

    bool IsConnecting() const { return matchStartDeadline_.has_value(); }
    void CompleteMatchStartConnection();
    void FailMatchStart(std::string_view reason);
    void UpdateWatchdog();

    /// Ends the session, search or setup, and leaves the game where it is. False when there was nothing to end, or
    /// another cleanup is still leaving its session.
    bool Cleanup(const core::TextPair& message);

    /// The same, and an unfinished match gives way to the main menu with the message.
    void Interrupt(const core::TextPair& message);
    /// The same, and the online popup opens on the menu to say why, for an end that the player would not guess.
    void InterruptAndTell(const core::TextPair& message);

    /// Forgets the session's state without touching the network.
    void ResetSessionState();

    /// However long the relay asks a shed seat to wait, it is dialled again no later than this unscaled time, and
    /// then every second.
    void ReturnBy(double time);

private:
    void Subscribe();
    void OnServerBusy();
    void OnReconnected();
    void OnSeatLost();
    void BeginMatchStartConnection();
    Task<> LeaveAsync(std::shared_ptr<net::Session> session);

    OnlineState& state_;
    net::SessionService& sessions_;
    PeerChannel& channel_;
    MatchBridge& game_;
    SessionListener& listener_;
    const core::Clock& clock_;

    std::shared_ptr<net::Session> session_;
    std::optional<double> matchStartDeadline_;
    /// What the status said before the relay shed the seat, to say again once it is back.
    core::TextPair statusBeforeBusy_;
    core::TaskScope tasks_;
};

} // namespace zentara::online
