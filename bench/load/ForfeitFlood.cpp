#include "ForfeitFlood.h"

#include "ServerProcess.h"
#include "WriteFlood.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "protocol/Relay.h"
#include "support/backend/RawRelay.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace zentara::load {
namespace {

using protocol::FrameKind;
using support::RawRelay;

constexpr const char* FairAddress = "127.0.0.1";
constexpr const char* FloodAddress = "127.0.0.2";
constexpr int NoticesPerSend = 100;
constexpr double PingIntervalSeconds = 0.1;
/// What RawConnection waits for before it gives up.
constexpr double LongestWaitSeconds = 5;

std::string SessionRequest(protocol::SessionRequestKind kind, const std::string& target = "") {
    return support::SessionRequestFrame(kind, target);
}

/// Answers the relay's keep-alive pings on the way, and gives the next frame of this kind.
std::string NextOfKind(RawRelay& relay, FrameKind kind) {
    for (;;) {
        const auto [found, body] = relay.NextFrame();
        if (found == FrameKind::Ping)
            relay.Send(protocol::WriteFrame(FrameKind::Pong, body));
        if (found == kind)
            return body;
        if (found == FrameKind{})
            throw std::runtime_error("The relay closed or stayed silent.");
    }
}

/// Two accounts of one address that have met by code.
struct Seats {
    Seats(const std::string& url, const std::string& from, const Account& hostAccount, const Account& guestAccount)
        : host(url, from, hostAccount.token, SessionRequest(protocol::SessionRequestKind::Create)) {
        const auto session = core::TryFromJson<protocol::SessionData>(NextOfKind(host, FrameKind::Session));
        if (!session)
            throw std::runtime_error("The relay opened no session.");
        guest = std::make_unique<RawRelay>(url, from, guestAccount.token,
                                           SessionRequest(protocol::SessionRequestKind::Join, session->Code));
        NextOfKind(*guest, FrameKind::Session);
        NextOfKind(host, FrameKind::Session);
    }

    RawRelay host;
    std::unique_ptr<RawRelay> guest;
};

/// Reads all that comes to a seat and answers its pings, until the seat closes or `stopping`. Gives the messages
/// that arrived, or -1 if the seat was closed.
int64_t Listen(RawRelay& seat, const std::atomic<bool>& stopping) {
    int64_t messages = 0;
    while (!stopping) {
        const auto [kind, body] = seat.NextFrame();
        if (kind == FrameKind::Ping)
            seat.Send(protocol::WriteFrame(FrameKind::Pong, body));
        else if (kind == FrameKind::Message)
            ++messages;
        else if (kind == FrameKind{} && seat.connection.IsClosed())
            return -1;
    }
    return messages;
}

/// One account saves its profile on every connection, round after round.
int64_t SaveProfiles(const std::string& url, const Account& account, int connections,
                     const std::atomic<bool>& stopping) {
    std::vector<std::unique_ptr<support::RawConnection>> open;
    for (int index = 0; index < connections; ++index)
        open.push_back(std::make_unique<support::RawConnection>(url, FloodAddress));
    const std::string call = support::RawCall("ZentaraBackend/SavePlayerProfile", UnchangedProfile(), account.token);
    int64_t saves = 0;
    while (!stopping) {
        for (const auto& connection : open)
            connection->Send(call);
        for (auto& connection : open) {
            if (connection->ReceiveResponse().empty())
                connection = std::make_unique<support::RawConnection>(url, FloodAddress);
            ++saves;
        }
    }
    return saves;
}

} // namespace

ForfeitFloodOutcome MeasureForfeitFlood(const ServerProcess& server, std::span<const Account> accounts, double seconds,
                                        int saveConnections) {
    if (accounts.size() < 5)
        throw std::invalid_argument("The forfeit flood needs five accounts.");
    const std::string& url = server.Url();
    Seats fair(url, FairAddress, accounts[0], accounts[1]);
    Seats flood(url, FloodAddress, accounts[2], accounts[3]);

    ForfeitFloodOutcome outcome;
    outcome.memoryBeforeMebibytes = server.ResidentMebibytes();
    std::atomic<bool> stopping = false;
    std::atomic<bool> deaf = false;
    auto fairGuest = std::async(std::launch::async, [&] { return Listen(*fair.guest, deaf); });
    auto floodGuest = std::async(std::launch::async, [&] { return Listen(*flood.guest, deaf); });
    auto saves =
        std::async(std::launch::async, [&] { return SaveProfiles(url, accounts[4], saveConnections, stopping); });
    auto notices = std::async(std::launch::async, [&] {
        std::string batch;
        for (int index = 0; index < NoticesPerSend; ++index)
            batch += RawRelay::Masked(protocol::WriteMessageFrame(protocol::ForfeitMessage, "").value());
        int64_t sent = 0;
        try {
            while (!stopping) {
                flood.host.connection.Send(batch);
                sent += NoticesPerSend;
            }
        } catch (const std::exception&) {
            // The relay closed the host.
        }
        return sent;
    });

    const double start = core::MonotonicSeconds();
    for (int ping = 0; core::MonotonicSeconds() - start < seconds; ++ping) {
        const std::string body = fmt::format("ping {}", ping);
        const double sent = core::MonotonicSeconds();
        fair.host.Send(protocol::WriteFrame(FrameKind::Ping, body));
        double took = LongestWaitSeconds;
        try {
            while (NextOfKind(fair.host, FrameKind::Pong) != body) {
            }
            took = core::MonotonicSeconds() - sent;
        } catch (const std::exception&) {
        }
        outcome.fairPings.push_back(took);
        if (took > 3)
            ++outcome.pingsOverThreeSeconds;
        std::this_thread::sleep_for(std::chrono::duration<double>(PingIntervalSeconds));
    }
    stopping = true;
    outcome.seconds = core::MonotonicSeconds() - start;
    outcome.notices = notices.get();
    outcome.profileSaves = saves.get();
    outcome.memoryPeakMebibytes = server.PeakMebibytes();

    // The fair session still carries a message once the flood is over.
    fair.host.Send(protocol::WriteMessageFrame("Zentara.Load", "still here").value());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    deaf = true;
    outcome.fairSessionHeld = fairGuest.get() > 0;
    floodGuest.get();
    return outcome;
}

} // namespace zentara::load
