#pragma once

#include "server/Context.h"
#include "server/SerialThread.h"
#include "server/matches/Relay.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace zentara::server {

class RoomBoard;

/// The relay on a thread and database connection of its own, so that no backend call delays a duel. The serving
/// threads hand it what the sockets hear, and the sockets take what it sends back to their own threads. The
/// connections take turns, so that one that sends much delays another's message by at most one of its own; a
/// connection whose messages wait past ServerLimits::relayWaitingBytesPerConnection is not read until they have been
/// dealt with.
/// The outcomes of the records come back to this thread ahead of the messages, so that it never waits on the database.
class RelayThread final : public WebSocketHandler {
public:
    /// Stores a record, then tells on its own thread how it went: null when stored, else the failure.
    using Storing = std::function<void(UtcTime at, Relay::Record record,
                                       std::function<void(const std::exception_ptr& failure)> outcome)>;

    /// `setup` prepares the relay's memory, for what the threads share; `store` writes what the relay decides, and may
    /// tell the outcome on any thread.
    RelayThread(const std::string& file, std::function<UtcTime()> now, std::shared_ptr<RoomBoard> board,
                const std::function<void(ServerMemory&)>& setup, Storing store);
    /// Waits until the outcomes of the records handed so far have come back, and tells them to the players; `store`
    /// must still be working. Later records are stored but told to nobody.
    ~RelayThread() override;

    void OnOpened(std::shared_ptr<WebSocket> socket, const HttpRequest& request) override;
    void OnMessage(WebSocket& socket, std::string message) override;
    void OnClosed(WebSocket& socket) override;

private:
    /// Copies the rooms for the other threads once the relay has caught up, or at the latest after LongestStaleBoard,
    /// so that a burst of seatings or departures costs one copy and not one each.
    void PublishWhenDue();
    /// The store, with the outcomes handed back to this thread.
    Relay::Store TellingHere(Storing store);

    std::mutex outcomesMutex_;
    std::condition_variable outcomesChanged_;
    int outcomesOwed_ = 0;
    bool closing_ = false;
    Database database_;
    ServerMemory memory_;
    Relay relay_;
    std::shared_ptr<RoomBoard> board_;
    bool reopened_ = false;
    bool unpublished_ = false;
    std::chrono::steady_clock::time_point publishedAt_;
    // Last, so that it ends first.
    SerialThread thread_;
};

} // namespace zentara::server
