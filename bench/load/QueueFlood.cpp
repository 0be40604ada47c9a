#include "QueueFlood.h"

#include "ServerProcess.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "protocol/Relay.h"
#include "support/backend/RawRelay.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace zentara::load {
namespace {

using protocol::FrameKind;
using support::RawRelay;

constexpr const char* FairAddress = "127.0.0.1";
constexpr const char* FloodAddress = "127.0.0.2";
constexpr int FloodAccounts = 10;
constexpr double ArrivalSeconds = 1;

std::unique_ptr<RawRelay> Search(const std::string& url, const char* from, const Account& account) {
    return std::make_unique<RawRelay>(
        url, from, account.token,
        support::SessionRequestFrame(protocol::SessionRequestKind::Matchmake, std::string(protocol::QuickMatchQueue)));
}

/// What came of a search at once, learnt by a ping behind it: a session (paired), a pong (waiting) or a refusal.
/// Answers the relay's keep-alive pings on the way.
std::pair<FrameKind, std::string> Outcome(RawRelay& relay) {
    relay.Send(protocol::WriteFrame(FrameKind::Ping, "probe"));
    for (;;) {
        auto [kind, body] = relay.NextFrame();
        if (kind == FrameKind::Ping)
            relay.Send(protocol::WriteFrame(FrameKind::Pong, body));
        else if (kind == FrameKind::Session || kind == FrameKind::Pong || kind == FrameKind::Refusal ||
                 kind == FrameKind{})
            return {kind, std::move(body)};
    }
}

/// Reads the seat's news until it tells of somebody having left.
void AwaitLeaving(RawRelay& seat) {
    for (;;) {
        const auto [kind, body] = seat.NextFrame();
        if (kind == FrameKind::Ping)
            seat.Send(protocol::WriteFrame(FrameKind::Pong, body));
        if (kind == FrameKind{})
            throw std::runtime_error("The relay closed or stayed silent.");
        const auto session = kind == FrameKind::Session ? core::TryFromJson<protocol::SessionData>(body) : std::nullopt;
        if (session && std::ranges::any_of(session->Players, [](const auto& player) { return player.HasLeft; }))
            return;
    }
}

/// Answers what the relay asked of a connection that waits, so that its keep-alive keeps it.
void AnswerPings(RawRelay& relay) {
    while (relay.connection.HasSentSomething()) {
        const auto [kind, body] = relay.NextFrame();
        if (kind == FrameKind{})
            return;
        if (kind == FrameKind::Ping)
            relay.Send(protocol::WriteFrame(FrameKind::Pong, body));
    }
}

/// The queue as both sides play it; one thread drives all connections, so every pairing shows at the search that
/// made it.
class QueueRun {
public:
    QueueRun(std::string url, std::span<const Account> fair, std::span<const Account> flood)
        : url_(std::move(url)), fair_(fair), flood_(flood) {}

    void FloodSearches() {
        if (floodWaiting_)
            return;
        const Account& account = flood_[nextFlood_++ % flood_.size()];
        std::unique_ptr<RawRelay> relay = Search(url_, FloodAddress, account);
        ++outcome.floodSearches;
        auto [kind, body] = Outcome(*relay);
        if (kind == FrameKind::Pong) {
            floodWaiting_ = std::move(relay);
        } else if (kind == FrameKind::Session) {
            const int host = FairOf(HostOf(body));
            if (host < 0)
                throw std::runtime_error("Two flood accounts met.");
            CountPairing(true);
            relay->Send(protocol::WriteFrame(FrameKind::Leave));
            LeftByFlood(host);
        } else {
            ++outcome.floodRefused;
        }
    }

    void FairSearches(int account) {
        if (!searchingSince_.contains(account))
            searchingSince_[account] = core::MonotonicSeconds();
        std::unique_ptr<RawRelay> relay = Search(url_, FairAddress, fair_[account]);
        auto [kind, body] = Outcome(*relay);
        if (kind == FrameKind::Pong) {
            fairWaiting_[account] = std::move(relay);
            return;
        }
        if (kind != FrameKind::Session) {
            ++outcome.fairRefused;
            return;
        }
        const std::string hostId = HostOf(body);
        if (const int host = FairOf(hostId); host >= 0) {
            CountPairing(false);
            Matched(host);
            Matched(account);
            seated_.push_back(std::move(relay));
            return;
        }
        CountPairing(true);
        if (!floodWaiting_)
            throw std::runtime_error("A fair player met a flood account that was not waiting.");
        floodWaiting_->Send(protocol::WriteFrame(FrameKind::Leave));
        floodWaiting_.reset();
        fairWaiting_[account] = std::move(relay);
        LeftByFlood(account);
    }

    void KeepAlive() {
        for (auto& [account, relay] : fairWaiting_)
            AnswerPings(*relay);
        for (const auto& relay : seated_)
            AnswerPings(*relay);
        if (floodWaiting_)
            AnswerPings(*floodWaiting_);
    }

    QueueFloodOutcome outcome;

private:
    static std::string HostOf(const std::string& body) {
        const auto session = core::TryFromJson<protocol::SessionData>(body);
        if (!session || session->Players.empty())
            throw std::runtime_error("The relay's session could not be read.");
        return session->Players[protocol::HostClientId].Id;
    }

    int FairOf(const std::string& playerId) const {
        const auto found = std::ranges::find(fair_, playerId, &Account::id);
        return found == fair_.end() ? -1 : static_cast<int>(found - fair_.begin());
    }

    void CountPairing(bool withFlood) {
        ++outcome.fairPairings;
        outcome.metFlood += withFlood ? 1 : 0;
    }

    /// A fair player has met another: their wait is over, and they stay seated.
    void Matched(int account) {
        outcome.fairWaits.push_back(core::MonotonicSeconds() - searchingSince_.at(account));
        const auto waiting = fairWaiting_.find(account);
        if (waiting != fairWaiting_.end()) {
            seated_.push_back(std::move(waiting->second));
            fairWaiting_.erase(waiting);
        }
    }

    /// The fair player hears that the flood left, leaves too and searches again, as the game does.
    void LeftByFlood(int account) {
        std::unique_ptr<RawRelay> seat = std::move(fairWaiting_.at(account));
        fairWaiting_.erase(account);
        AwaitLeaving(*seat);
        seat->Send(protocol::WriteFrame(FrameKind::Leave));
        FairSearches(account);
    }

    std::string url_;
    std::span<const Account> fair_;
    std::span<const Account> flood_;
    size_t nextFlood_ = 0;
    std::unique_ptr<RawRelay> floodWaiting_;
    std::map<int, std::unique_ptr<RawRelay>> fairWaiting_;
    std::map<int, double> searchingSince_;
    std::vector<std::unique_ptr<RawRelay>> seated_;
};

} // namespace

int QueueFloodAccounts(double seconds) {
    return static_cast<int>(std::ceil(seconds / ArrivalSeconds)) + FloodAccounts;
}

QueueFloodOutcome MeasureQueueFlood(const ServerProcess& server, std::span<const Account> accounts, double seconds) {
    const int arrivals = QueueFloodAccounts(seconds) - FloodAccounts;
    QueueRun run(server.Url(), accounts.first(arrivals), accounts.subspan(arrivals, FloodAccounts));
    const double start = core::MonotonicSeconds();
    for (int arrival = 0; arrival < arrivals; ++arrival) {
        const double dueAt = start + arrival * ArrivalSeconds;
        while (core::MonotonicSeconds() < dueAt) {
            run.KeepAlive();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        run.FloodSearches();
        run.FairSearches(arrival);
    }
    run.outcome.seconds = core::MonotonicSeconds() - start;
    return run.outcome;
}

} // namespace zentara::load
