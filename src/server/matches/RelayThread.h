#pragma once

#include "server/Context.h"
#include "server/SerialThread.h"
#include "server/matches/Relay.h"

#include <memory>

namespace zentara::server {

class RoomBoard;

/// The relay on a thread and database connection of its own, so that no backend call delays a duel. The serving
/// threads hand it what the sockets hear, and the sockets take what it sends back to their own threads.
class RelayThread final : public WebSocketHandler {
public:
    /// `setup` prepares the relay's memory, for what the threads share.
    RelayThread(const std::string& file, ConnectionOptions options, std::function<UtcTime()> now,
                std::shared_ptr<RoomBoard> board, const std::function<void(ServerMemory&)>& setup);
    ~RelayThread() override;

    void OnOpened(std::shared_ptr<WebSocket> socket, const HttpRequest& request) override;
    void OnMessage(WebSocket& socket, std::string message) override;
    void OnClosed(WebSocket& socket) override;

private:
    void Publish();

    Database database_;
    ServerMemory memory_;
    Relay relay_;
    std::shared_ptr<RoomBoard> board_;
    bool reopened_ = false;
    // Last, so that it ends first.
    SerialThread thread_;
};

} // namespace zentara::server
