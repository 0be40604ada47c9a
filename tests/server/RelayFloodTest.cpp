// What a relay client that sends much, or whose messages the server must record, does to another session, tried on
// loopback. 127.0.0.1 is the fair player; 127.0.0.2 floods.

#include "core/Json.h"
#include "protocol/Relay.h"
#include "protocol/SignIn.h"
#include "server/Context.h"
#include "server/Server.h"
#include "server/http/HttpServer.h"
#include "server/http/WebSocket.h"
#include "server/limits/MemoryBudget.h"
#include "server/matches/RelayThread.h"
#include "server/matches/RoomBoard.h"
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
#include <vector>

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
    return support::SignInAnonymouslyFrom(url, from).SessionToken;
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

TEST(RelayFloodTest, TheSessionOfADeletedAccountCannotBeJoined) {
    support::TestServer server({.limits = {}});
    const std::string& url = server.Address().url;
    const std::string hostToken = SignIn(url, Flooder);
    RawRelay host(url, Flooder, hostToken, SessionRequestFrame(SessionRequestKind::Create));
    const auto session = core::TryFromJson<protocol::SessionData>(NextOfKind(host, FrameKind::Session)).value();
    {
        RawConnection deleting(url, Flooder);
        deleting.Send(RawCall("ZentaraBackend/DeleteOwnPlayerAccount", "{}", hostToken));
        ASSERT_TRUE(deleting.ReceiveResponse().starts_with("HTTP/1.1 200 "));
    }
    RawRelay guest(url, FairPlayer, SignIn(url, FairPlayer),
                   SessionRequestFrame(SessionRequestKind::Join, session.Code));
    EXPECT_EQ(NextOfKind(guest, FrameKind::Refusal), "No session has this join code.");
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
    const int ReadBeforePause = static_cast<int>(ListenOptions{}.webSocketWaitingBytes / CountedBytes + 1);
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

/// What the relay sent to the test's own sockets, in the order it sent it.
class Heard {
public:
    struct Frame {
        std::string socket;
        FrameKind kind;
        std::string body;
    };

    void Note(const std::string& socket, const std::string& message) {
        const protocol::Frame frame = protocol::ReadFrame(message);
        const std::lock_guard lock(mutex_);
        frames_.push_back({socket, frame.kind, std::string(frame.body)});
        changed_.notify_all();
    }

    /// Once `count` frames of this kind have gone to the socket, or after a while: all that was sent so far.
    std::vector<Frame> Await(const std::string& socket, FrameKind kind, int count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [&] {
            return std::ranges::count_if(frames_, [&](const Frame& frame) {
                       return frame.socket == socket && frame.kind == kind;
                   }) >= count;
        });
        return frames_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Frame> frames_;
};

/// A connection without a network: what the relay sends it is heard, the rest does nothing.
class SilentSocket final : public WebSocket {
public:
    SilentSocket(std::string name, Heard& heard) : name_(std::move(name)), heard_(heard) {}

    void SetMessageLimit(size_t) override {}
    void Send(std::string message) override { heard_.Note(name_, message); }
    void Close() override {}
    void Abort() override {}
    void MarkAdmitted() override {}
    void MarkDismissed() override {}
    void PutAside(size_t) override {}
    void Done(size_t) override {}

private:
    std::string name_;
    Heard& heard_;
};

/// A relay thread on the test server's database beside the server's own, whose records are counted instead of
/// stored; while held, the relay thread waits in the hand-over of the next one.
class CountedRelay {
public:
    explicit CountedRelay(support::TestServer& server)
        : relay_(
              DatabaseFileIn(server.DataFolder()), [&server] { return server.Now(); }, std::make_shared<RoomBoard>(),
              [](ServerMemory&) {}, [this](UtcTime, const std::function<void(Context&)>&) { Take(); }) {}

    /// Opens a connection of a signed-in player.
    std::shared_ptr<SilentSocket> Open(const std::string& name, const std::string& token, Heard& heard) {
        auto socket = std::make_shared<SilentSocket>(name, heard);
        relay_.OnOpened(socket, {.bearerToken = token, .clientAddress = FairPlayer});
        return socket;
    }

    void Receive(WebSocket& socket, std::string message) { relay_.OnMessage(socket, std::move(message)); }

    int Records() {
        const std::lock_guard lock(mutex_);
        return records_;
    }

    void Hold() {
        const std::lock_guard lock(mutex_);
        holding_ = true;
    }

    /// Until the relay thread waits in a hand-over, or a while.
    bool AwaitHeld() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return held_; });
    }

    void Release() {
        const std::lock_guard lock(mutex_);
        holding_ = false;
        changed_.notify_all();
    }

private:
    void Take() {
        std::unique_lock lock(mutex_);
        ++records_;
        held_ = holding_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !holding_; });
        held_ = false;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int records_ = 0;
    bool holding_ = false;
    bool held_ = false;
    RelayThread relay_;
};

/// A host and a guest of one session on a CountedRelay.
struct CountedSeats {
    CountedSeats(support::TestServer& server, CountedRelay& relay, Heard& heard)
        : host(relay.Open("host", SignIn(server.Address().url, FairPlayer), heard)),
          guest(relay.Open("guest", SignIn(server.Address().url, FairPlayer), heard)) {
        relay.Receive(*host, SessionRequestFrame(SessionRequestKind::Create));
        const std::vector<Heard::Frame> opened = heard.Await("host", FrameKind::Session, 1);
        const auto session = core::TryFromJson<protocol::SessionData>(opened.back().body).value();
        relay.Receive(*guest, SessionRequestFrame(SessionRequestKind::Join, session.Code));
        heard.Await("guest", FrameKind::Session, 1);
        // The host hears of the guest.
        heard.Await("host", FrameKind::Session, 2);
    }

    std::shared_ptr<SilentSocket> host;
    std::shared_ptr<SilentSocket> guest;
};

int Count(const std::vector<Heard::Frame>& frames, const std::string& socket, FrameKind kind) {
    return static_cast<int>(std::ranges::count_if(
        frames, [&](const Heard::Frame& frame) { return frame.socket == socket && frame.kind == kind; }));
}

TEST(RelayFloodTest, OnlyTheFirstForfeitNoticeOfEachSeatIsHandedOnToBeStored) {
    support::TestServer server({.limits = {}});
    Heard heard;
    CountedRelay relay(server);
    const CountedSeats seats(server, relay, heard);
    const int before = relay.Records();

    constexpr int Notices = 5;
    for (int index = 0; index < Notices; ++index) {
        relay.Receive(*seats.host, Message(protocol::ForfeitMessage, "{}"));
        relay.Receive(*seats.guest, Message(protocol::ForfeitMessage, "{}"));
    }
    // Each notice is passed on; the records go before them.
    const std::vector<Heard::Frame> frames = heard.Await("host", FrameKind::Message, Notices);
    EXPECT_EQ(Count(heard.Await("guest", FrameKind::Message, Notices), "guest", FrameKind::Message), Notices);
    EXPECT_EQ(Count(frames, "host", FrameKind::Message), Notices);
    EXPECT_EQ(relay.Records() - before, 2);
}

TEST(RelayFloodTest, AConnectionWhoseMessagesWaitForTheRelayWaitsForOneOfAnothersAtMost) {
    support::TestServer server({.limits = {}});
    Heard heard;
    CountedRelay relay(server);
    const CountedSeats seats(server, relay, heard);

    // The guest's forfeit notice holds the relay thread while the host's pings and then the guest's pile up.
    relay.Hold();
    relay.Receive(*seats.guest, Message(protocol::ForfeitMessage, "{}"));
    ASSERT_TRUE(relay.AwaitHeld());
    constexpr int Pings = 20;
    for (int index = 0; index < Pings; ++index)
        relay.Receive(*seats.host, protocol::WriteFrame(FrameKind::Ping, "host"));
    relay.Receive(*seats.guest, protocol::WriteFrame(FrameKind::Ping, "guest"));
    relay.Release();

    heard.Await("host", FrameKind::Pong, Pings);
    const std::vector<Heard::Frame> frames = heard.Await("guest", FrameKind::Pong, 1);
    const auto guestsPong = std::ranges::find_if(
        frames, [](const Heard::Frame& frame) { return frame.socket == "guest" && frame.kind == FrameKind::Pong; });
    ASSERT_NE(guestsPong, frames.end());
    EXPECT_EQ(Count(frames, "host", FrameKind::Pong), Pings);
    EXPECT_LE(Count({frames.begin(), guestsPong}, "host", FrameKind::Pong), 1);
}

} // namespace
} // namespace zentara::server
