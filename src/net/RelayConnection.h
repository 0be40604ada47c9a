#pragma once

#include "core/LocalizedFailure.h"
#include "net/RedialBackoff.h"
#include "protocol/KeepAlive.h"
#include "protocol/Relay.h"

#include <memory>

namespace zentara::core {
class Clock;
class Random;
} // namespace zentara::core

namespace zentara::net {

class HttpTransport;
class WebSocket;

/// The line to the relay: dials, makes its request, keeps the connection alive and, when told to, dials again: a
/// second after the last dial, or after a longer wait each time the relay sheds the connection to spare itself.
class RelayConnection {
public:
    static constexpr double RedialIntervalSeconds = 1;

    struct Address {
        std::string url;
        std::string sessionToken;
    };

    struct Arrivals {
        /// Without pings and pongs.
        std::vector<std::string> frames;
        /// Why the connection ended after these frames, if it did, in both languages.
        std::optional<core::TextPair> loss;
        /// Whether the server turned the connection away, so that dialling again is of no use. The loss is its reason.
        bool wasRefused = false;
        /// Whether the relay shed the connection to spare itself, so that the next dial waits longer.
        bool wasShed = false;
        /// Whether the server closed it, so that it was reached.
        bool wasClosedByServer = false;
    };

    RelayConnection(HttpTransport& transport, const core::Clock& clock, core::Random& random, Address address,
                    protocol::SessionRequest request);
    ~RelayConnection();

    /// Whether the request has gone out on a connection that still stands.
    bool IsOpen() const { return socket_ && requestSent_; }
    /// Dropped unless open.
    void Send(std::string frame);
    Arrivals Poll();

    /// The relay has given a seat: from now on a lost connection is dialled again to resume that session.
    void KeepSeatIn(const std::string& sessionId);
    /// However long the wait after a shed, a lost seat is dialled again no later than this unscaled time, and from
    /// then on a shed waits no longer than an ordinary drop, until a connection holds again.
    void DialBy(double time);
    /// Drops the connection for good.
    void HangUp();

private:
    void Dial();
    std::vector<std::string> ReceiveFrames();
    std::optional<core::TextPair> FindLoss();
    void NoteLoss(bool wasShed);

    HttpTransport& transport_;
    const core::Clock& clock_;
    Address address_;
    protocol::SessionRequest request_;
    std::unique_ptr<WebSocket> socket_;
    bool requestSent_ = false;
    protocol::KeepAlive keepAlive_;
    bool redials_ = false;
    double nextDialAt_ = 0;
    /// Of the connection that stands, since when its request has been out.
    std::optional<double> openedAt_;
    RedialBackoff backoff_;
    /// The end of the wait after the last shed.
    double shedWaitEndsAt_ = 0;
    /// Until a connection holds.
    std::optional<double> dialBy_;
};

} // namespace zentara::net
