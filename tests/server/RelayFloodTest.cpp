// What a relay client that sends much, or whose messages the server must record, does to another session, tried on
// loopback. 127.0.0.1 is the fair player; 127.0.0.2 floods.

#include "core/Json.h"
#include "protocol/KeepAlive.h"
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
#include "server/storage/StorageHealth.h"
#include "support/backend/RawRelay.h"
#include "support/backend/TestServer.h"

#include <SQLiteCpp/Exception.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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

/// The refusal that comes after a wait for the database's lock has run out, which outlasts one silence of the line.
std::string AwaitRefusal(RawRelay& relay) {
    constexpr int Silences = 4;
    std::string reason;
    for (int silence = 0; silence < Silences && (reason.empty() || reason == "(closed or silent)"); ++silence)
        reason = NextOfKind(relay, FrameKind::Refusal);
    return reason;
}

/// Two accounts of one address that have met by code.
struct Seats {
    Seats(const std::string& url, const std::string& from)
        : hostToken(SignIn(url, from)), host(url, from, hostToken, SessionRequestFrame(SessionRequestKind::Create)) {
        session = core::TryFromJson<protocol::SessionData>(NextOfKind(host, FrameKind::Session)).value();
        guest.emplace(url, from, SignIn(url, from), SessionRequestFrame(SessionRequestKind::Join, session.Code));
        NextOfKind(*guest, FrameKind::Session);
        // The host hears of the guest.
        NextOfKind(host, FrameKind::Session);
    }

    std::string hostToken;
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
    }

    // The fair session goes on. The forfeit is stored once the lock is free, and only then are the notices, which
    // waited for it in their order, passed on.
    fair.guest->Send(Message("Zentara.Test", "still here"));
    EXPECT_EQ(protocol::ReadFrame(fair.host.Next()).kind, FrameKind::Message);
    for (int index = 0; index < Notices / Pings * Pings; ++index)
        ASSERT_EQ(protocol::ReadFrame(flood.guest->Next()).kind, FrameKind::Message) << index;
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM matches WHERE id = ? AND is_settled", flood.session.Id), 1);
}

TEST(RelayFloodTest, WhatRestsOnARecordIsToldOnlyOnceItIsStoredOrRefusedAsACallIs) {
    support::TestServer server({.limits = {}});
    const std::string& url = server.Address().url;
    Seats flood(url, Flooder);
    const std::string fairToken = SignIn(url, FairPlayer);
    std::optional<RawRelay> fairHost;
    {
        // Another process holds the write lock for longer than a write waits for it.
        Transaction holding(server.Store());
        flood.host.Send(Message(protocol::ForfeitMessage, ""));
        fairHost.emplace(url, FairPlayer, fairToken, SessionRequestFrame(SessionRequestKind::Create));
        EXPECT_EQ(AwaitRefusal(flood.host), StorageUnavailable().what());
    }

    // The session asked for meanwhile is told once its row exists, which is then the case.
    const std::string opened = NextOfKind(*fairHost, FrameKind::Session);
    const auto session = core::TryFromJson<protocol::SessionData>(opened);
    ASSERT_TRUE(session) << opened;
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM match_sessions WHERE id = ?", session->Id), 1);

    // The forfeit that was refused reached nobody and counts when it is sent again.
    RawRelay back(url, Flooder, flood.hostToken, SessionRequestFrame(SessionRequestKind::Resume, flood.session.Id));
    NextOfKind(back, FrameKind::Session);
    back.Send(Message(protocol::ForfeitMessage, ""));
    const std::string heard = NextOfKind(*flood.guest, FrameKind::Message);
    EXPECT_EQ(protocol::ReadMessageName(heard), protocol::ForfeitMessage);
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM matches WHERE id = ? AND is_settled", flood.session.Id), 1);
}

TEST(RelayFloodTest, ARecordWhoseRankingsCannotBeReadAfterwardsLeavesNothingWaiting) {
    support::TestServer server({.limits = {}});
    const std::string& url = server.Address().url;
    const std::string token = SignIn(url, FairPlayer);
    // Every catch-up of the rankings after a record now throws.
    server.Store().Execute("DROP TABLE standings_log");
    RawRelay host(url, FairPlayer, token, SessionRequestFrame(SessionRequestKind::Create));
    EXPECT_EQ(host.NextFrame().first, FrameKind::Session);
    // Otherwise every call that reads would go to the writing thread from now on.
    server.AwaitStored();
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

/// A connection without a network: what the relay sends it is heard, and when the relay lets it go; the rest does
/// nothing.
class SilentSocket final : public WebSocket {
public:
    SilentSocket(std::string name, Heard& heard) : name_(std::move(name)), heard_(heard) {}

    void SetMessageLimit(size_t) override {}
    void Send(std::string message) override { heard_.Note(name_, message); }
    void Close() override {}
    void Abort() override {}
    void MarkAdmitted() override {}
    void MarkDismissed() override {
        const std::lock_guard lock(mutex_);
        dismissed_ = true;
        changed_.notify_all();
    }
    /// Until the relay has let the connection go, or a while.
    bool AwaitDismissed() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return dismissed_; });
    }
    void PutAside(size_t bytes) override {
        const std::lock_guard lock(mutex_);
        putAside_ += bytes;
    }
    void Done(size_t bytes) override {
        const std::lock_guard lock(mutex_);
        putAside_ -= bytes;
        changed_.notify_all();
    }

    /// Once all that was put aside has been given back, or after a while: what is still put aside.
    size_t AwaitNothingPutAside() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [this] { return putAside_ == 0; });
        return putAside_;
    }

private:
    std::string name_;
    Heard& heard_;
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t putAside_ = 0;
    bool dismissed_ = false;
};

/// How a record went, as the writing thread tells it.
using StoreOutcome = std::function<void(const std::exception_ptr& failure)>;

/// A relay thread on the test server's database beside the server's own, whose records are counted instead of
/// stored, and told as stored or, while the disk refuses writes, as failed; while held, the relay thread waits in the
/// hand-over of the next one; while deferring, the outcomes wait until the test tells them, as a slow disk's would.
class CountedRelay {
public:
    explicit CountedRelay(support::TestServer& server)
        : relay_(
              std::in_place, DatabaseFileIn(server.DataFolder()), [&server] { return server.Now(); },
              std::make_shared<RoomBoard>(), [](ServerMemory&) {},
              [this](UtcTime, const Relay::Record&, const StoreOutcome& outcome) { Take(outcome); }) {}

    /// The relay thread waits for the outcomes it is owed.
    ~CountedRelay() {
        std::vector<StoreOutcome> owed;
        {
            const std::lock_guard lock(mutex_);
            deferring_ = false;
            owed.swap(deferred_);
        }
        for (const StoreOutcome& outcome : owed) {
            if (relay_)
                outcome(nullptr);
        }
    }

    /// Opens a connection of a signed-in player.
    std::shared_ptr<SilentSocket> Open(const std::string& name, const std::string& token, Heard& heard,
                                       const char* from = FairPlayer) {
        auto socket = std::make_shared<SilentSocket>(name, heard);
        relay_->OnOpened(socket, {.bearerToken = token, .clientAddress = from});
        return socket;
    }

    void Receive(WebSocket& socket, std::string message) { relay_->OnMessage(socket, std::move(message)); }
    void Close(WebSocket& socket) { relay_->OnClosed(socket); }

    /// Once the relay has dealt with what each connection handed it before, or a while: whether it has. A connection
    /// that comes later and asks for no session is turned away behind them.
    bool AwaitCaughtUp(Heard& heard) {
        const auto probe = Open("probe", "", heard);
        Receive(*probe, protocol::WriteFrame(FrameKind::Ping, "probe"));
        const std::vector<Heard::Frame> frames = heard.Await("probe", FrameKind::Refusal, ++probes_);
        return std::ranges::count_if(frames, [](const Heard::Frame& frame) {
                   return frame.socket == "probe" && frame.kind == FrameKind::Refusal;
               }) == probes_;
    }

    /// Ends the relay thread, as a stop of the server does.
    void Stop() { relay_.reset(); }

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

    void RefuseWrites(bool refusing) {
        const std::lock_guard lock(mutex_);
        refusing_ = refusing;
    }

    void Defer() {
        const std::lock_guard lock(mutex_);
        deferring_ = true;
    }

    /// Until `count` outcomes wait, or a while.
    bool AwaitDeferred(size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return deferred_.size() >= count; });
    }

    /// Tells the oldest outcome that waits, as stored or as failed.
    void TellNext(bool failed) {
        StoreOutcome outcome;
        {
            const std::lock_guard lock(mutex_);
            ASSERT_FALSE(deferred_.empty());
            outcome = std::move(deferred_.front());
            deferred_.erase(deferred_.begin());
        }
        outcome(failed ? DiskFull() : nullptr);
    }

private:
    static std::exception_ptr DiskFull() {
        return std::make_exception_ptr(SQLite::Exception("database or disk is full", SQLITE_FULL));
    }

    void Take(const StoreOutcome& outcome) {
        std::unique_lock lock(mutex_);
        ++records_;
        held_ = holding_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !holding_; });
        held_ = false;
        if (!outcome)
            return;
        if (deferring_) {
            deferred_.push_back(outcome);
            changed_.notify_all();
            return;
        }
        const bool failed = refusing_;
        lock.unlock();
        outcome(failed ? DiskFull() : nullptr);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int records_ = 0;
    bool holding_ = false;
    bool held_ = false;
    bool refusing_ = false;
    bool deferring_ = false;
    int probes_ = 0;
    std::vector<StoreOutcome> deferred_;
    std::optional<RelayThread> relay_;
};

/// A host and a guest of one session on a CountedRelay.
struct CountedSeats {
    CountedSeats(support::TestServer& server, CountedRelay& relay, Heard& heard)
        : hostToken(SignIn(server.Address().url, FairPlayer)), host(relay.Open("host", hostToken, heard)),
          guest(relay.Open("guest", SignIn(server.Address().url, FairPlayer), heard)) {
        relay.Receive(*host, SessionRequestFrame(SessionRequestKind::Create));
        const std::vector<Heard::Frame> opened = heard.Await("host", FrameKind::Session, 1);
        session = core::TryFromJson<protocol::SessionData>(opened.back().body).value();
        relay.Receive(*guest, SessionRequestFrame(SessionRequestKind::Join, session.Code));
        heard.Await("guest", FrameKind::Session, 1);
        // The host hears of the guest.
        heard.Await("host", FrameKind::Session, 2);
    }

    std::string hostToken;
    std::shared_ptr<SilentSocket> host;
    std::shared_ptr<SilentSocket> guest;
    protocol::SessionData session;
};

int Count(const std::vector<Heard::Frame>& frames, const std::string& socket, FrameKind kind) {
    return static_cast<int>(std::ranges::count_if(
        frames, [&](const Heard::Frame& frame) { return frame.socket == socket && frame.kind == kind; }));
}

/// The body of the first frame of this kind that went to the socket, once one has, or "" after a while.
std::string FirstOf(Heard& heard, const std::string& socket, FrameKind kind) {
    const std::vector<Heard::Frame> frames = heard.Await(socket, kind, 1);
    const auto found = std::ranges::find_if(
        frames, [&](const Heard::Frame& frame) { return frame.socket == socket && frame.kind == kind; });
    return found == frames.end() ? "" : found->body;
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

/// Reads the news of the seated player's session until one tells of a player of whom `tells` is true; the game hears
/// of it there.
void AwaitNews(RawRelay& seated, bool protocol::SessionPlayer::*tells, bool value = true) {
    for (;;) {
        const auto update = core::TryFromJson<protocol::SessionData>(NextOfKind(seated, FrameKind::Session));
        ASSERT_TRUE(update && update->Players.size() == 2);
        if (std::ranges::any_of(update->Players, [&](const auto& player) { return player.*tells == value; }))
            return;
    }
}

/// One side of the quick-match queue as the tests drive it: accounts of one address, searching on raw connections.
class Searchers {
public:
    Searchers(const std::string& url, const char* from, int accounts, support::TestServer& server)
        : url_(url), from_(from) {
        const int perBatch = static_cast<int>(ServerLimits{}.accountsPerAddress.burst);
        for (int index = 0; index < accounts; ++index) {
            if (index > 0 && index % perBatch == 0)
                server.SetTime(server.Now().AddSeconds(ServerLimits{}.accountsPerAddress.secondsPerToken * perBatch));
            const protocol::SignInResponse signedIn = support::SignInAnonymouslyFrom(url, from);
            tokens_.push_back(signedIn.SessionToken);
            ids_.push_back(signedIn.Player.PlayerId);
        }
    }

    int Count() const { return static_cast<int>(ids_.size()); }
    const std::string& IdOf(int account) const { return ids_.at(account); }
    const std::string& TokenOf(int account) const { return tokens_.at(account); }
    bool Holds(const std::string& playerId) const { return std::ranges::find(ids_, playerId) != ids_.end(); }
    int AccountOf(const std::string& playerId) const {
        return static_cast<int>(std::ranges::find(ids_, playerId) - ids_.begin());
    }

    /// Asks for a quick match and, by a ping behind the request, learns what came of it at once: a session (paired),
    /// a pong (waiting) or a refusal.
    std::pair<std::unique_ptr<RawRelay>, FrameKind> Search(int account, std::string* body = nullptr) const {
        auto relay = std::make_unique<RawRelay>(
            url_, from_, tokens_.at(account),
            SessionRequestFrame(SessionRequestKind::Matchmake, std::string(protocol::QuickMatchQueue)));
        relay->Send(protocol::WriteFrame(FrameKind::Ping, "probe"));
        for (;;) {
            auto [kind, text] = relay->NextFrame();
            if (kind == FrameKind::Session || kind == FrameKind::Pong || kind == FrameKind::Refusal ||
                kind == FrameKind{}) {
                if (body)
                    *body = std::move(text);
                return {std::move(relay), kind};
            }
        }
    }

private:
    std::string url_;
    const char* from_;
    std::vector<std::string> tokens_;
    std::vector<std::string> ids_;
};

// 127.0.0.2 keeps one account in the queue, leaves each match as soon as it is found and queues the next account,
// while a new fair player searches every second of the server's time, and one whom it left searches again at once,
// as the game does when the other leaves during the setup.
TEST(RelayFloodTest, WhoKeepsLeavingFoundQuickMatchesMeetsFewFairPlayers) {
    support::TestServer server({.limits = {}});
    const std::string& url = server.Address().url;
    constexpr int Seconds = 20;
    const Searchers fair(url, FairPlayer, Seconds, server);
    const Searchers flood(url, Flooder, 10, server);
    server.SetTime(server.Now().AddSeconds(ServerLimits{}.accountsPerAddress.secondsPerToken * 10));

    int pairings = 0, metFlood = 0, floodRefusals = 0, nextFloodAccount = 0;
    std::string refusal;
    std::unique_ptr<RawRelay> floodWaiting;
    /// The fair searches that wait, by account.
    std::map<int, std::unique_ptr<RawRelay>> fairWaiting;
    /// Fair players who met each other stay seated.
    std::vector<std::unique_ptr<RawRelay>> playing;

    std::function<void(int)> fairSearch;
    /// The fair player has just been paired with the flood, which leaves at once; they leave too and search again.
    const auto leftByFlood = [&](int account, RawRelay& seated, RawRelay& floodSeat) {
        ++metFlood;
        floodSeat.Send(protocol::WriteFrame(FrameKind::Leave));
        AwaitNews(seated, &protocol::SessionPlayer::HasLeft);
        seated.Send(protocol::WriteFrame(FrameKind::Leave));
        fairSearch(account);
    };
    fairSearch = [&](int account) {
        std::string body;
        auto [relay, kind] = fair.Search(account, &body);
        if (kind == FrameKind::Pong) {
            fairWaiting[account] = std::move(relay);
            return;
        }
        ASSERT_EQ(kind, FrameKind::Session) << body;
        ++pairings;
        const auto session = core::TryFromJson<protocol::SessionData>(body);
        ASSERT_TRUE(session && session->Players.size() == 2);
        const std::string& hostId = session->Players[protocol::HostClientId].Id;
        if (flood.Holds(hostId)) {
            ASSERT_TRUE(floodWaiting);
            NextOfKind(*floodWaiting, FrameKind::Session);
            leftByFlood(account, *relay, *std::exchange(floodWaiting, nullptr));
        } else {
            const auto host = fairWaiting.find(fair.AccountOf(hostId));
            ASSERT_NE(host, fairWaiting.end());
            playing.push_back(std::move(host->second));
            playing.push_back(std::move(relay));
            fairWaiting.erase(host);
        }
    };
    const auto floodSearch = [&] {
        if (floodWaiting)
            return;
        std::string body;
        auto [relay, kind] = flood.Search(nextFloodAccount++ % flood.Count(), &body);
        if (kind == FrameKind::Pong) {
            floodWaiting = std::move(relay);
        } else if (kind == FrameKind::Refusal) {
            ++floodRefusals;
            refusal = body;
        } else {
            ASSERT_EQ(kind, FrameKind::Session) << body;
            ++pairings;
            const auto session = core::TryFromJson<protocol::SessionData>(body).value();
            const auto host = fairWaiting.find(fair.AccountOf(session.Players[protocol::HostClientId].Id));
            ASSERT_NE(host, fairWaiting.end());
            const int account = host->first;
            std::unique_ptr<RawRelay> seated = std::move(host->second);
            fairWaiting.erase(host);
            leftByFlood(account, *seated, *relay);
        }
    };

    for (int second = 0; second < Seconds; ++second) {
        floodSearch();
        fairSearch(second);
        server.SetTime(server.Now().AddSeconds(1));
    }
    EXPECT_LE(metFlood * 4, pairings) << metFlood << " of " << pairings << " fair pairings met the flood";
    EXPECT_GT(floodRefusals, 0);
    EXPECT_TRUE(refusal.starts_with("You left a match found for you before it began.")) << refusal;
}

/// Calls a function of the ranked play about the session as one of its players.
int CallAbout(const std::string& url, const char* from, const std::string& token, std::string_view function,
              const protocol::SessionData& session) {
    RawConnection connection(url, from);
    const std::string body = fmt::format(R"({{"matchId":"{}","player1Id":"{}","player2Id":"{}"}})", session.Id,
                                         session.Players.at(0).Id, session.Players.at(1).Id);
    connection.Send(RawCall(fmt::format("ZentaraBackend/{}", function), body, token));
    return support::ReadReply(connection.ReceiveResponse()).status;
}

TEST(RelayFloodTest, LeavingAFoundQuickMatchBeforeItBeginsCostsAWaitThatDoublesUntilAMatchIsPlayed) {
    ServerLimits limits;
    // Two searches of each account, so that it shows which searches are free.
    limits.sessionsCreatedPerAccount = {2, 3600};
    support::TestServer server({.limits = limits});
    const std::string& url = server.Address().url;
    const Searchers fair(url, FairPlayer, 2, server);
    const Searchers leaving(url, Flooder, 4, server);
    const auto sessionOf = [](const std::string& body) {
        return core::TryFromJson<protocol::SessionData>(body).value();
    };
    const auto expectRefusedFor = [&](int account, int seconds) {
        std::string body;
        EXPECT_EQ(leaving.Search(account, &body).second, FrameKind::Refusal) << seconds;
        EXPECT_EQ(body, fmt::format("You left a match found for you before it began. You may search again in {} "
                                    "seconds.",
                                    seconds));
    };
    /// Fair player 0 waits, and the account of the leaving address finds it.
    struct Meeting {
        std::unique_ptr<RawRelay> fair;
        std::unique_ptr<RawRelay> leaving;
        protocol::SessionData session;
    };
    const auto meet = [&](int account) {
        Meeting meeting;
        FrameKind kind{};
        std::tie(meeting.fair, kind) = fair.Search(0);
        EXPECT_EQ(kind, FrameKind::Pong);
        std::string body;
        std::tie(meeting.leaving, kind) = leaving.Search(account, &body);
        EXPECT_EQ(kind, FrameKind::Session) << body;
        meeting.session = sessionOf(body);
        EXPECT_EQ(meeting.session.Players.at(protocol::HostClientId).Id, fair.IdOf(0));
        return meeting;
    };
    /// Once what was told of the match is stored, the leaving account leaves it.
    const auto leave = [&](const Meeting& meeting) {
        server.AwaitStored();
        meeting.leaving->Send(protocol::WriteFrame(FrameKind::Leave));
        AwaitNews(*meeting.fair, &protocol::SessionPlayer::HasLeft);
    };

    // Leaving at once makes the account and the address wait; the one left searches again at no cost.
    Meeting first = meet(0);
    first.leaving->Send(protocol::WriteFrame(FrameKind::Leave));
    AwaitNews(*first.fair, &protocol::SessionPlayer::HasLeft);
    expectRefusedFor(0, 5);
    expectRefusedFor(1, 5);

    // Each time again, twice as long; a close counts as leaving too.
    server.SetTime(server.Now().AddSeconds(5));
    Meeting second = meet(1);
    second.leaving.reset();
    AwaitNews(*second.fair, &protocol::SessionPlayer::IsConnected, false);
    expectRefusedFor(1, 10);
    expectRefusedFor(0, 10);

    // One player alone cannot begin a match: whoever confirms its start, forfeits it and leaves has still left it.
    server.SetTime(server.Now().AddSeconds(10));
    Meeting alone = meet(2);
    EXPECT_EQ(CallAbout(url, Flooder, leaving.TokenOf(2), "ConfirmMatchStarted", alone.session), 200);
    EXPECT_EQ(CallAbout(url, Flooder, leaving.TokenOf(2), "SubmitForfeit", alone.session), 200);
    leave(alone);
    expectRefusedFor(2, 20);

    // A match that both have begun may be left at no cost, and a match played forgives what went before.
    server.SetTime(server.Now().AddSeconds(20));
    Meeting played = meet(3);
    EXPECT_EQ(CallAbout(url, FairPlayer, fair.TokenOf(0), "ConfirmMatchStarted", played.session), 200);
    EXPECT_EQ(CallAbout(url, Flooder, leaving.TokenOf(3), "ConfirmMatchStarted", played.session), 200);
    leave(played);
    EXPECT_EQ(leaving.Search(0).second, FrameKind::Pong);
    EXPECT_EQ(CallAbout(url, Flooder, leaving.TokenOf(3), "SubmitForfeit", played.session), 200);
    auto [forgiven, waits] = leaving.Search(3);
    ASSERT_EQ(waits, FrameKind::Pong);
    auto [last, found] = fair.Search(1);
    ASSERT_EQ(found, FrameKind::Session);
    forgiven->Send(protocol::WriteFrame(FrameKind::Leave));
    AwaitNews(*last, &protocol::SessionPlayer::HasLeft);
    expectRefusedFor(3, 5);
}

// The pair is made while both connections wait for the session's record; one goes before hearing of it. Its seat is
// still stored, and the other, once seated, gives up on it as its game does.
// The other's line falls silent in the setup, and the one who stays leaves when their game gives up on it.
TEST(RelayFloodTest, WhoseLineFallsSilentInAFoundQuickMatchLeavesItAndNotTheOneWhoStays) {
    support::TestServer server({.limits = {}});
    const std::string& url = server.Address().url;
    Heard heard;
    CountedRelay relay(server);
    const auto search = [&](const std::string& name, const std::string& token, const char* from) {
        const auto socket = relay.Open(name, token, heard, from);
        relay.Receive(*socket,
                      SessionRequestFrame(SessionRequestKind::Matchmake, std::string(protocol::QuickMatchQueue)));
        relay.Receive(*socket, protocol::WriteFrame(FrameKind::Ping, name));
        return socket;
    };
    const std::string staysToken = SignIn(url, FairPlayer);
    const std::string fallsToken = SignIn(url, Flooder);
    const auto stays = search("stays", staysToken, FairPlayer);
    ASSERT_EQ(FirstOf(heard, "stays", FrameKind::Pong), "stays");
    const auto falls = search("falls silent", fallsToken, Flooder);
    ASSERT_EQ(FirstOf(heard, "falls silent", FrameKind::Pong), "falls silent");

    // Each step, the relay pings both quiet lines before it hears from the one who stays, which the pong shows.
    for (int ping = 0; ping <= protocol::KeepAlive::MaxUnansweredPings; ++ping) {
        server.SetTime(server.Now().AddSeconds(protocol::KeepAlive::PingIntervalSeconds));
        relay.Receive(*stays, protocol::WriteFrame(FrameKind::Ping, "stays"));
        ASSERT_EQ(Count(heard.Await("stays", FrameKind::Pong, ping + 2), "stays", FrameKind::Pong), ping + 2);
    }
    ASSERT_TRUE(falls->AwaitDismissed());
    relay.Receive(*stays, protocol::WriteFrame(FrameKind::Leave));
    ASSERT_TRUE(stays->AwaitDismissed());

    search("falls again", fallsToken, Flooder);
    EXPECT_EQ(FirstOf(heard, "falls again", FrameKind::Refusal), protocol::LeftMatchRefusal(5));
    search("stays again", staysToken, FairPlayer);
    EXPECT_EQ(FirstOf(heard, "stays again", FrameKind::Pong), "stays again");
}

TEST(RelayFloodTest, ASessionOrSeatThatCannotBeStoredIsUndoneAndItsPlayersAreToldWhy) {
    support::TestServer server({.limits = {}});
    const std::string& url = server.Address().url;
    const std::string storage = StorageUnavailable().what();
    Heard heard;
    CountedRelay relay(server);

    relay.RefuseWrites(true);
    const auto lost = relay.Open("lost", SignIn(url, FairPlayer), heard);
    relay.Receive(*lost, SessionRequestFrame(SessionRequestKind::Create));
    EXPECT_EQ(FirstOf(heard, "lost", FrameKind::Refusal), storage);

    // The seat that could not be stored is free again, and its host never heard of it.
    relay.RefuseWrites(false);
    const auto host = relay.Open("host", SignIn(url, FairPlayer), heard);
    relay.Receive(*host, SessionRequestFrame(SessionRequestKind::Create));
    const auto session = core::TryFromJson<protocol::SessionData>(FirstOf(heard, "host", FrameKind::Session)).value();
    relay.RefuseWrites(true);
    const auto refused = relay.Open("refused", SignIn(url, FairPlayer), heard);
    relay.Receive(*refused, SessionRequestFrame(SessionRequestKind::Join, session.Code));
    EXPECT_EQ(FirstOf(heard, "refused", FrameKind::Refusal), storage);
    relay.RefuseWrites(false);
    const auto guest = relay.Open("guest", SignIn(url, FairPlayer), heard);
    relay.Receive(*guest, SessionRequestFrame(SessionRequestKind::Join, session.Code));
    EXPECT_NE(FirstOf(heard, "guest", FrameKind::Session), "");
    const std::vector<Heard::Frame> frames = heard.Await("host", FrameKind::Session, 2);
    EXPECT_EQ(Count(frames, "host", FrameKind::Session), 2);
    EXPECT_EQ(Count(frames, "lost", FrameKind::Session) + Count(frames, "refused", FrameKind::Session), 0);

    // Both players of a quick match are told.
    relay.RefuseWrites(true);
    const auto first = relay.Open("first", SignIn(url, FairPlayer), heard);
    const auto second = relay.Open("second", SignIn(url, FairPlayer), heard);
    relay.Receive(*first, SessionRequestFrame(SessionRequestKind::Matchmake, std::string(protocol::QuickMatchQueue)));
    relay.Receive(*second, SessionRequestFrame(SessionRequestKind::Matchmake, std::string(protocol::QuickMatchQueue)));
    EXPECT_EQ(FirstOf(heard, "first", FrameKind::Refusal), storage);
    EXPECT_EQ(FirstOf(heard, "second", FrameKind::Refusal), storage);
}

TEST(RelayFloodTest, AForfeitThatCannotBeStoredReachesNobodyAndCountsWhenSentAgain) {
    support::TestServer server({.limits = {}});
    Heard heard;
    CountedRelay relay(server);
    const CountedSeats seats(server, relay, heard);

    // A ping that comes while the forfeit is being stored waits behind it, and counts while it waits.
    relay.RefuseWrites(true);
    relay.Hold();
    relay.Receive(*seats.host, Message(protocol::ForfeitMessage, "{}"));
    ASSERT_TRUE(relay.AwaitHeld());
    relay.Receive(*seats.host, protocol::WriteFrame(FrameKind::Ping, "behind"));
    relay.Release();
    EXPECT_EQ(FirstOf(heard, "host", FrameKind::Refusal), StorageUnavailable().what());
    EXPECT_EQ(seats.host->AwaitNothingPutAside(), 0u);

    relay.RefuseWrites(false);
    const auto back = relay.Open("back", seats.hostToken, heard);
    relay.Receive(*back, SessionRequestFrame(SessionRequestKind::Resume, seats.session.Id));
    heard.Await("back", FrameKind::Session, 1);
    const int before = relay.Records();
    relay.Receive(*back, Message(protocol::ForfeitMessage, "{}"));
    const std::vector<Heard::Frame> frames = heard.Await("guest", FrameKind::Message, 1);
    EXPECT_EQ(Count(frames, "guest", FrameKind::Message), 1);
    EXPECT_EQ(Count(frames, "host", FrameKind::Pong), 0);
    EXPECT_EQ(relay.Records() - before, 1);
}

TEST(RelayFloodTest, AForfeitSentAgainOnANewerConnectionWaitsForTheFirstOnesRecord) {
    support::TestServer server({.limits = {}});
    Heard heard;
    CountedRelay relay(server);
    const CountedSeats seats(server, relay, heard);

    relay.Defer();
    relay.Receive(*seats.host, Message(protocol::ForfeitMessage, "{}"));
    const auto back = relay.Open("back", seats.hostToken, heard);
    relay.Receive(*back, SessionRequestFrame(SessionRequestKind::Resume, seats.session.Id));
    heard.Await("back", FrameKind::Session, 1);
    relay.Receive(*back, Message(protocol::ForfeitMessage, "{}"));
    // The guest's pong comes after the relay has dealt with the notice sent again, which does not go on yet.
    relay.Receive(*seats.guest, protocol::WriteFrame(FrameKind::Ping, "after"));
    EXPECT_EQ(Count(heard.Await("guest", FrameKind::Pong, 1), "guest", FrameKind::Message), 0);

    // The first could not be stored: the one sent again is stored in its place, and goes on once it is.
    relay.TellNext(true);
    ASSERT_TRUE(relay.AwaitDeferred(1));
    relay.TellNext(false);
    EXPECT_EQ(Count(heard.Await("guest", FrameKind::Message, 1), "guest", FrameKind::Message), 1);
}

TEST(RelayFloodTest, ASessionThatANewerOneEndsIsToldSoOnceItsEndIsStored) {
    support::TestServer server({.limits = {}});
    Heard heard;
    CountedRelay relay(server);
    const CountedSeats seats(server, relay, heard);
    std::vector<std::string> others;
    const auto create = [&] {
        others.push_back(fmt::format("other {}", others.size()));
        relay.Receive(*relay.Open(others.back(), seats.hostToken, heard),
                      SessionRequestFrame(SessionRequestKind::Create));
    };
    // The host's sessions up to the cap.
    for (int index = 1; index < ServerLimits{}.sessionsPerAccount; ++index) {
        create();
        ASSERT_NE(FirstOf(heard, others.back(), FrameKind::Session), "");
    }

    // One more ends the first, whose players hear nothing until its end is stored; here it cannot be.
    relay.Defer();
    create();
    ASSERT_TRUE(relay.AwaitDeferred(2));
    const std::vector<Heard::Frame> untold = heard.Await("host", FrameKind::Refusal, 0);
    EXPECT_EQ(Count(untold, "host", FrameKind::Refusal) + Count(untold, "guest", FrameKind::Refusal), 0);
    relay.TellNext(true);
    EXPECT_EQ(FirstOf(heard, "host", FrameKind::Refusal), StorageUnavailable().what());
    EXPECT_EQ(FirstOf(heard, "guest", FrameKind::Refusal), StorageUnavailable().what());
    relay.TellNext(false);
    EXPECT_NE(FirstOf(heard, others.back(), FrameKind::Session), "");

    // Once stored, the end is told as it is.
    create();
    ASSERT_TRUE(relay.AwaitDeferred(2));
    EXPECT_EQ(Count(heard.Await("other 0", FrameKind::Refusal, 0), "other 0", FrameKind::Refusal), 0);
    relay.TellNext(false);
    EXPECT_EQ(FirstOf(heard, "other 0", FrameKind::Refusal),
              "This session has ended: a newer one of yours took its place.");
    relay.TellNext(false);
}

TEST(RelayFloodTest, WhoClosesWhileTheQuickMatchFoundForThemIsBeingStoredHasLeftIt) {
    support::TestServer server({.limits = {}});
    const std::string& url = server.Address().url;
    Heard heard;
    CountedRelay relay(server);
    const std::string leaverToken = SignIn(url, FairPlayer);
    const auto search = [&](const std::string& name, const std::string& token) {
        const auto socket = relay.Open(name, token, heard);
        relay.Receive(*socket,
                      SessionRequestFrame(SessionRequestKind::Matchmake, std::string(protocol::QuickMatchQueue)));
        return socket;
    };

    relay.Defer();
    const auto waiting = search("waiting", SignIn(url, FairPlayer));
    const auto leaver = search("leaver", leaverToken);
    ASSERT_TRUE(relay.AwaitDeferred(1));
    relay.Close(*leaver);
    ASSERT_TRUE(relay.AwaitCaughtUp(heard));
    relay.TellNext(false);
    EXPECT_NE(FirstOf(heard, "waiting", FrameKind::Session), "");

    search("again", leaverToken);
    EXPECT_TRUE(
        FirstOf(heard, "again", FrameKind::Refusal).starts_with("You left a match found for you before it began."));
}

TEST(RelayFloodTest, TheHostHearsOfAGuestWhoWentWhileTheirSeatWasBeingStored) {
    support::TestServer server({.limits = {}});
    const std::string& url = server.Address().url;
    Heard heard;
    CountedRelay relay(server);
    const auto host = relay.Open("host", SignIn(url, FairPlayer), heard);
    relay.Receive(*host, SessionRequestFrame(SessionRequestKind::Create));
    const auto session = core::TryFromJson<protocol::SessionData>(FirstOf(heard, "host", FrameKind::Session)).value();

    relay.Defer();
    const auto guest = relay.Open("guest", SignIn(url, FairPlayer), heard);
    relay.Receive(*guest, SessionRequestFrame(SessionRequestKind::Join, session.Code));
    ASSERT_TRUE(relay.AwaitDeferred(1));
    relay.Close(*guest);
    ASSERT_TRUE(relay.AwaitCaughtUp(heard));
    relay.TellNext(false);

    const std::vector<Heard::Frame> frames = heard.Await("host", FrameKind::Session, 2);
    ASSERT_EQ(Count(frames, "host", FrameKind::Session), 2);
    const auto last = std::find_if(frames.rbegin(), frames.rend(), [](const Heard::Frame& frame) {
        return frame.socket == "host" && frame.kind == FrameKind::Session;
    });
    const auto news = core::TryFromJson<protocol::SessionData>(last->body);
    ASSERT_TRUE(news && news->Players.size() == 2);
    EXPECT_FALSE(news->Players[protocol::GuestClientId].IsConnected);
}

TEST(RelayFloodTest, AtAStopTheRelayTellsTheOutcomesStillOwed) {
    support::TestServer server({.limits = {}});
    Heard heard;
    CountedRelay relay(server);
    relay.Defer();
    const auto host = relay.Open("host", SignIn(server.Address().url, FairPlayer), heard);
    relay.Receive(*host, SessionRequestFrame(SessionRequestKind::Create));
    ASSERT_TRUE(relay.AwaitDeferred(1));

    std::thread stopping([&] { relay.Stop(); });
    // The stop waits for the outcome however late it comes; told too soon, it would only let a fault pass unseen.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    relay.TellNext(false);
    stopping.join();
    EXPECT_EQ(Count(heard.Await("host", FrameKind::Session, 1), "host", FrameKind::Session), 1);
}

TEST(RelayFloodTest, AMessageIsGivenBackToItsConnectionWhenTheRelayThrowsOnIt) {
    support::TestServer server({.limits = {}});
    Heard heard;
    CountedRelay relay(server);
    // A connection that the relay was never told of, so that it throws on its message.
    SilentSocket stranger("stranger", heard);
    relay.Receive(stranger, protocol::WriteFrame(FrameKind::Ping, "lost"));
    EXPECT_EQ(stranger.AwaitNothingPutAside(), 0u);
}

/// Remembers the requests that the session check and the relay are handed.
class Opening final : public WebSocketHandler {
public:
    void OnOpened(std::shared_ptr<WebSocket> socket, const HttpRequest& request) override {
        const std::lock_guard lock(mutex_);
        socket_ = std::move(socket);
        openedBody_ = request.body.size();
        changed_.notify_all();
    }
    void OnMessage(WebSocket&, std::string) override {}
    void OnClosed(WebSocket&) override {}

    void Check(const HttpRequest& request) {
        const std::lock_guard lock(mutex_);
        checkedBody_ = request.body.size();
    }

    /// The body sizes of what the check was handed and, once it has opened or after a while, the relay.
    std::pair<std::optional<size_t>, std::optional<size_t>> AwaitOpened() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [this] { return openedBody_.has_value(); });
        return {checkedBody_, openedBody_};
    }

    /// Before the server ends, whose budget the connection counts against.
    void Drop() {
        const std::lock_guard lock(mutex_);
        socket_.reset();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<WebSocket> socket_;
    std::optional<size_t> checkedBody_;
    std::optional<size_t> openedBody_;
};

TEST(RelayFloodTest, AnUpgradeHandsNoCopyOfItsBodyToTheSessionCheckOrTheRelay) {
    Opening handler;
    HttpServer http({}, [](HttpRequest, Responder respond) { respond({HttpResponse::Ok, "{}"}); });
    http.ServeWebSockets(protocol::RelayPath, handler, [&](HttpRequest request, HttpServer::UpgradeVerdict verdict) {
        handler.Check(request);
        verdict(std::nullopt);
    });
    std::thread serving([&] { http.Run(2); });

    constexpr size_t BodyBytes = 100'000;
    std::string upgrade = support::RelayUpgradeRequest("token");
    upgrade.insert(upgrade.size() - 2, fmt::format("Content-Length: {}\r\n", BodyBytes));
    RawConnection client(http.Url(), Flooder);
    client.Send(upgrade + std::string(BodyBytes, 'x'));
    client.ReceiveHead();
    const auto [checked, opened] = handler.AwaitOpened();
    EXPECT_EQ(checked, 0u);
    EXPECT_EQ(opened, 0u);

    client.Shutdown();
    http.Stop();
    serving.join();
    handler.Drop();
}

} // namespace
} // namespace zentara::server
