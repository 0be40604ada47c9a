#include "server/matches/RelayThread.h"

#include "server/http/Http.h"
#include "server/matches/RoomBoard.h"

#include <fmt/format.h>

#include <utility>

namespace zentara::server {
namespace {

constexpr std::chrono::milliseconds TickCheckInterval{250};
/// How long the ranked-play functions may see the rooms as they were while the relay is busy. Their timers run in tens
/// of seconds.
constexpr std::chrono::milliseconds LongestStaleBoard{50};

/// A socket's address stands for it: it lives until the relay has been told of its end, the last of its jobs.
std::string TurnOf(const WebSocket& socket) {
    return fmt::format("{}", static_cast<const void*>(&socket));
}

} // namespace

RelayThread::RelayThread(const std::string& file, std::function<UtcTime()> now, std::shared_ptr<RoomBoard> board,
                         const std::function<void(ServerMemory&)>& setup, Storing store)
    : database_(file, {.readOnly = true}), relay_(database_, memory_, std::move(now), TellingHere(std::move(store))),
      board_(std::move(board)), thread_("relay", TickCheckInterval, [this] {
          // The first time, before anybody has connected.
          if (!std::exchange(reopened_, true))
              relay_.ReopenRooms();
          relay_.TickIfDue();
          relay_.CloseLateRequests(std::chrono::steady_clock::now());
          PublishWhenDue();
      }) {
    setup(memory_);
    thread_.Start();
}

RelayThread::~RelayThread() {
    std::unique_lock lock(outcomesMutex_);
    closing_ = true;
    // The outcomes are then handed ahead, which the thread still does before it ends.
    outcomesChanged_.wait(lock, [this] { return outcomesOwed_ == 0; });
}

Relay::Store RelayThread::TellingHere(Storing store) {
    return [this, store = std::move(store)](UtcTime at, Relay::Record record, Relay::Outcome outcome) {
        bool told = false;
        {
            const std::lock_guard lock(outcomesMutex_);
            told = outcome && !closing_;
            outcomesOwed_ += told ? 1 : 0;
        }
        if (!told)
            return store(at, std::move(record), {});
        store(at, std::move(record), [this, outcome = std::move(outcome)](const std::exception_ptr& failure) {
            std::optional<std::string> refusal;
            if (failure)
                refusal = RefusalOfRecord(failure);
            thread_.PostAhead([this, outcome, refusal = std::move(refusal)] {
                outcome(refusal);
                PublishWhenDue();
            });
            // Under the lock, so that this object outlives the call.
            const std::lock_guard lock(outcomesMutex_);
            --outcomesOwed_;
            outcomesChanged_.notify_all();
        });
    };
}

void RelayThread::OnOpened(std::shared_ptr<WebSocket> socket, const HttpRequest& request) {
    const std::string turn = TurnOf(*socket);
    thread_.Post(turn, [this, socket = std::move(socket), request] {
        relay_.OnOpened(socket, request);
        PublishWhenDue();
    });
}

// The socket outlives the job: the relay holds it from its opening until it has been told of its end.
void RelayThread::OnMessage(WebSocket& socket, std::string message) {
    const size_t bytes = message.size();
    socket.PutAside(bytes);
    thread_.Post(TurnOf(socket), [this, &socket, bytes, message = std::move(message)]() mutable {
        // Given back however the relay's work on it ends, so that the connection is read again.
        const PutAsideBytes counted(socket, bytes);
        relay_.OnMessage(socket, std::move(message));
        PublishWhenDue();
    });
}

void RelayThread::OnClosed(WebSocket& socket) {
    thread_.Post(TurnOf(socket), [this, &socket] {
        relay_.OnClosed(socket);
        PublishWhenDue();
    });
}

void RelayThread::PublishWhenDue() {
    unpublished_ = relay_.TakeSeatChanges() || unpublished_;
    if (!unpublished_)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (thread_.HasWaitingJobs() && now - publishedAt_ < LongestStaleBoard)
        return;
    board_->Publish(memory_.Get<Rooms>());
    unpublished_ = false;
    publishedAt_ = now;
}

} // namespace zentara::server
