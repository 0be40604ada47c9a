#include "server/matches/RelayThread.h"

#include "server/http/Http.h"
#include "server/matches/RoomBoard.h"

#include <utility>

namespace zentara::server {
namespace {

constexpr std::chrono::milliseconds TickCheckInterval{250};

/// Whether handling the frame can change who sits where. Passing messages on and keeping the line alive cannot.
bool MayChangeSeats(const std::string& message) {
    using protocol::FrameKind;
    if (message.empty())
        return true;
    const auto kind = static_cast<FrameKind>(message.front());
    return kind != FrameKind::Message && kind != FrameKind::Ping && kind != FrameKind::Pong;
}

} // namespace

RelayThread::RelayThread(const std::string& file, ConnectionOptions options, std::function<UtcTime()> now,
                         std::shared_ptr<RoomBoard> board, const std::function<void(ServerMemory&)>& setup)
    : database_(file, std::move(options)), relay_(database_, memory_, std::move(now)), board_(std::move(board)),
      thread_("relay", TickCheckInterval, [this] {
          // The first time, before anybody has connected.
          if (!std::exchange(reopened_, true))
              relay_.ReopenRooms();
          relay_.TickIfDue();
          Publish();
      }) {
    setup(memory_);
    thread_.Start();
}

RelayThread::~RelayThread() = default;

void RelayThread::OnOpened(std::shared_ptr<WebSocket> socket, const HttpRequest& request) {
    thread_.Post([this, socket = std::move(socket), request] { relay_.OnOpened(socket, request); });
}

// The socket outlives the job: the relay holds it from its opening until it has been told of its end.
void RelayThread::OnMessage(WebSocket& socket, std::string message) {
    thread_.Post([this, &socket, message = std::move(message)]() mutable {
        const bool mayChangeSeats = MayChangeSeats(message);
        relay_.OnMessage(socket, std::move(message));
        if (mayChangeSeats)
            Publish();
    });
}

void RelayThread::OnClosed(WebSocket& socket) {
    thread_.Post([this, &socket] {
        relay_.OnClosed(socket);
        Publish();
    });
}

void RelayThread::Publish() {
    board_->Publish(memory_.Get<Rooms>());
}

} // namespace zentara::server
