#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zentara::net {
class WebSocket;
class WebSocketDialer;
} // namespace zentara::net

namespace zentara::load {

/// Both players of one match, who send each other what a duel does.
class RelayedDuel {
public:
    static constexpr int StepsPerSecond = 20;

    RelayedDuel(net::WebSocketDialer& dialer, const std::string& serverUrl, const std::string& hostToken,
                const std::string& guestToken);
    RelayedDuel(RelayedDuel&&) noexcept;
    ~RelayedDuel();

    /// Sends both inputs and the host's state, and adds the seconds that each took to reach the other player.
    void Step(std::vector<double>& latencies);

private:
    std::unique_ptr<net::WebSocket> host_;
    std::unique_ptr<net::WebSocket> guest_;
};

} // namespace zentara::load
