#pragma once

#include "core/LocalizedFailure.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zentara::net {

/// A connection that carries binary messages. No operation waits; destroying it drops the connection.
class WebSocket {
public:
    enum class State { Connecting, Open, Closed };

    virtual ~WebSocket() = default;

    /// As the last Receive found it.
    virtual State GetState() const = 0;
    /// Why it is closed, in both languages: the game's own words, or a library's as they came.
    virtual core::TextPair Failure() const = 0;
    /// Whether it closed because the server turned it away, for a reason that dialling again does not cure. The
    /// failure is then the server's own message, for the player.
    virtual bool WasRefused() const = 0;
    /// The code of the close frame that the server sent, 0 without one.
    virtual uint16_t CloseCode() const = 0;

    /// Dropped unless the socket is open.
    virtual void Send(std::string message) = 0;
    /// Moves the connection along and gives what has arrived. Once it finds the socket closed, nothing follows.
    virtual std::vector<std::string> Receive() = 0;
};

} // namespace zentara::net
