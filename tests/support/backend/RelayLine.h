#pragma once

#include <memory>
#include <vector>

namespace zentara::net {
class WebSocket;
}

namespace zentara::support {

/// Stands between one game and its real WebSockets, to break them and to wait for what they carry.
/// A keep-alive ping waits here for its pong, so that no speed of winding the clock outruns the relay.
class RelayLine {
public:
    enum class Condition {
        Sound,
        /// Both ends notice at once.
        Cut,
        /// Nothing passes and nobody is told. A connection that was open never recovers.
        Silent,
        /// As Cut, but the game hears the close of a relay short of memory, which sheds its connections.
        Shedding,
    };

    void SetCondition(Condition condition);
    bool IsSound() const { return condition_ == Condition::Sound; }

    /// What the game gets in place of the real socket. Without one, the dial fails as the line's condition has it.
    std::unique_ptr<net::WebSocket> Wrap(std::unique_ptr<net::WebSocket> real);

    /// Whether the game has dialled, sent or hung up, or the line was cut, since the last call.
    bool TakeActivity();

    /// A round trip: after these two the relay has read all that was sent, and all that it sent before has arrived.
    void SendProbes();
    void AwaitProbes();

private:
    struct Wire;
    class Socket;

    Condition condition_ = Condition::Sound;
    std::vector<std::shared_ptr<Wire>> wires_;
};

} // namespace zentara::support
