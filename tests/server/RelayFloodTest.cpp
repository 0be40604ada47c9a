// What a relay client that sends much, or whose messages the server must record, does to another session, tried on
// loopback. 127.0.0.1 is the fair player; 127.0.0.2 floods.

#include "core/Json.h"
#include "protocol/Relay.h"
#include "protocol/SignIn.h"
#include "server/http/HttpServer.h"
#include "server/http/WebSocket.h"
#include "server/limits/MemoryBudget.h"
#include "server/storage/Database.h"
#include "support/backend/RawRelay.h"
#include "support/backend/TestServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace zentara::server {
namespace {

using protocol::FrameKind;
using protocol::SessionRequestKind;
using support::RawCall;
using support::RawConnection;
using support::RawRelay;
using support::SessionRequestFrame;

constexpr const char* FairPlayer = "127.0.0.1";
constexpr const char* Flooder = "127.0.0.2";

std::string SignIn(const std::string& url, const std::string& from) {
    RawConnection connection(url, from);
    connection.Send(RawCall("Authentication/SignInAnonymously", "{}"));
    const std::string response = connection.ReceiveResponse();
    const auto answer = core::TryFromJson<protocol::SignInResponse>(response.substr(response.find("\r\n\r\n") + 4));
    if (!answer)
        throw std::runtime_error("Cannot sign in: " + response);
    return answer->SessionToken;
}

/// The next frame of this kind; the others on the way are skipped.
std::string NextOfKind(RawRelay& relay, FrameKind kind) {
    for (;;) {
        const auto [found, body] = relay.NextFrame();
        if (found == kind || found == FrameKind{})
            return found == kind ? body : "(closed or silent)";
    }
}

/// Two accounts of one address that have met by code.
struct Seats {
    Seats(const std::string& url, const std::string& from)
        : host(url, from, SignIn(url, from), SessionRequestFrame(SessionRequestKind::Create)) {
        session = core::TryFromJson<protocol::SessionData>(NextOfKind(host, FrameKind::Session)).value();
        guest.emplace(url, from, SignIn(url, from), SessionRequestFrame(SessionRequestKind::Join, session.Code));
        NextOfKind(*guest, FrameKind::Session);
        // The host hears of the guest.
        NextOfKind(host, FrameKind::Session);
    }

    RawRelay host;
    std::optional<RawRelay> guest;
    protocol::SessionData session;
};

std::string Message(std::string_view name, std::string_view text) {
    return protocol::WriteMessageFrame(name, text).value();
}

TEST(RelayFloodTest, ForfeitNoticesWhileTheDatabaseIsBusyDelayNoOtherSession) {
    support::TestServer server({.limits = {}});
    const std::string& url = server.Address().url;
    Seats fair(url, FairPlayer);
    Seats flood(url, Flooder);

    constexpr int Notices = 700;
    constexpr int Pings = 7;
    std::chrono::steady_clock::duration worst{};
    {
        // The database's write lock, as a flood of writes of another account would keep it busy. The relay must
        // neither wait for it nor let the notices wait for it.
        Transaction holding(server.Store());
        std::string notices;
        for (int index = 0; index < Notices / Pings; ++index)
            notices += RawRelay::Masked(Message(protocol::ForfeitMessage, ""));
        for (int ping = 0; ping < Pings; ++ping) {
            // Each ping follows more notices, so that most find the relay at work on them.
            flood.host.connection.Send(notices);
            const std::string body = fmt::format("ping {}", ping);
            const auto start = std::chrono::steady_clock::now();
            fair.host.Send(protocol::WriteFrame(FrameKind::Ping, body));
            EXPECT_EQ(NextOfKind(fair.host, FrameKind::Pong), body);
            worst = std::max(worst, std::chrono::steady_clock::now() - start);
        }
        // Far more than a round trip on loopback, far less than the wait for a lock before a write gives up.
        EXPECT_LT(worst, std::chrono::seconds(2));
        // Every notice was passed on while the lock was still held.
        for (int index = 0; index < Notices / Pings * Pings; ++index)
            ASSERT_EQ(protocol::ReadFrame(flood.guest->Next()).kind, FrameKind::Message) << index;
    }

    // The fair session goes on, and the forfeit is stored once the lock is free.
    fair.guest->Send(Message("Zentara.Test", "still here"));
    EXPECT_EQ(protocol::ReadFrame(fair.host.Next()).kind, FrameKind::Message);
    const std::string sessionId = flood.session.Id;
    server.RunUntil([&] {
        return server.Store().Number("SELECT count(*) FROM matches WHERE id = ? AND is_settled", sessionId) == 1;
    });
}

/// A handler that keeps every message aside until the test lets it go, as a relay thread behind with its work would.
class Holding final : public WebSocketHandler {
public:
    void OnOpened(std::shared_ptr<WebSocket> socket, const HttpRequest&) override {
        const std::lock_guard lock(mutex_);
        socket_ = std::move(socket);
    }

    void OnMessage(WebSocket& socket, std::string message) override {
        socket.PutAside(message.size());
        const std::lock_guard lock(mutex_);
        held_.push_back(message.size());
        ++received_;
        changed_.notify_all();
    }

    void OnClosed(WebSocket&) override {}

    /// Waits until `count` messages have come, or a while.
    int AwaitReceived(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [&] { return received_ >= count; });
        return received_;
    }

    int Received() {
        const std::lock_guard lock(mutex_);
        return received_;
    }

    /// Before the server ends, whose budget the connection counts against.
    void Drop() {
        const std::lock_guard lock(mutex_);
        socket_.reset();
    }

    void LetGo() {
        const std::lock_guard lock(mutex_);
        for (const size_t bytes : held_)
            socket_->Done(bytes);
        held_.clear();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<WebSocket> socket_;
    std::vector<size_t> held_;
    int received_ = 0;
};

TEST(RelayFloodTest, AConnectionWhoseMessagesWaitIsReadNoFurtherUntilTheyAreDealtWith) {
    Holding handler;
    HttpServer http({}, [](HttpRequest, Responder respond) { respond({HttpResponse::Ok, "{}"}); });
    http.ServeWebSockets(protocol::RelayPath, handler,
                         [](HttpRequest, HttpServer::UpgradeVerdict verdict) { verdict(std::nullopt); });
    std::thread serving([&] { http.Run(2); });

    // Small enough for a first message; the bytes that the connection counts for each, as it counts output.
    constexpr size_t MessageBytes = 1000;
    constexpr size_t CountedBytes = MessageBytes + 64;
    constexpr int Messages = 1000;
    constexpr int ReadBeforePause = static_cast<int>(WebSocket::MaxPutAsideBytes / CountedBytes + 1);
    RawRelay client(http.Url(), Flooder, "token");
    EXPECT_TRUE(client.upgraded) << client.head;
    std::string messages;
    for (int index = 0; index < Messages; ++index)
        messages += RawRelay::Masked(std::string(MessageBytes, 'x'));
    // More than the sockets' buffers may take in while the server reads nothing.
    std::thread sending([&] {
        try {
            client.connection.Send(messages);
        } catch (const std::exception& cut) {
            ADD_FAILURE() << cut.what();
        }
    });

    EXPECT_EQ(handler.AwaitReceived(ReadBeforePause), ReadBeforePause);
    // Too short a look only lets a fault pass unseen.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(handler.Received(), ReadBeforePause);
    // What waits counts against the memory budget until it has been dealt with.
    EXPECT_GE(http.ClientMemory().HeldBytes(), ReadBeforePause * CountedBytes);

    // Once the messages have been dealt with, the connection reads again, as far as the next pause.
    for (int received = handler.Received(); received < Messages;) {
        handler.LetGo();
        const int before = received;
        received = handler.AwaitReceived(std::min(Messages, received + ReadBeforePause));
        if (received == before) {
            ADD_FAILURE() << "Reading stopped after " << received << " messages.";
            break;
        }
    }
    handler.LetGo();
    EXPECT_EQ(http.ClientMemory().HeldBytes(), 0u);
    // Also ends a send that the server no longer reads.
    client.connection.Shutdown();
    sending.join();
    http.Stop();
    serving.join();
    handler.Drop();
}

} // namespace
} // namespace zentara::server
