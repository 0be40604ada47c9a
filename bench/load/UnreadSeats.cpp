#include "UnreadSeats.h"

#include "ServerProcess.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "protocol/Relay.h"
#include "support/backend/RawConnection.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace zentara::load {
namespace {

constexpr int SeatsPerToken = 4;
constexpr int EchoesPerSeat = 3;
constexpr size_t EchoBytes = 2'000'000;
constexpr int ReceiveBufferBytes = 4096;
/// How long the seats stay after their last echo, while the caller goes on.
constexpr double HoldSeconds = 5;
/// How long after the seats have left the server's memory is looked at again, for what it gave back.
constexpr double AfterSeconds = 10;
constexpr double CallIntervalSeconds = 0.01;

std::string Upgrade(const std::string& token) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
                       "Authorization: Bearer {}\r\n\r\n",
                       protocol::RelayPath, token);
}

/// A masked binary frame, as a client sends it.
std::string MaskedFrame(std::string_view payload) {
    constexpr char Mask[4] = {0x1b, 0x2c, 0x3d, 0x4e};
    std::string frame{'\x82'};
    if (payload.size() < 126) {
        frame += static_cast<char>(0x80 | payload.size());
    } else {
        frame += static_cast<char>(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += static_cast<char>((payload.size() >> shift) & 0xff);
    }
    frame.append(Mask, 4);
    for (size_t index = 0; index < payload.size(); ++index)
        frame += static_cast<char>(payload[index] ^ Mask[index % 4]);
    return frame;
}

std::unique_ptr<support::RawConnection> Seat(const std::string& url, const std::string& token) {
    auto seat = std::make_unique<support::RawConnection>(url, "127.0.0.1", ReceiveBufferBytes);
    seat->Send(Upgrade(token));
    seat->ReceiveHead();
    const protocol::SessionRequest create{protocol::SessionRequestKind::Create, ""};
    seat->Send(MaskedFrame(protocol::WriteFrame(protocol::FrameKind::Request, core::ToJson(create))));
    return seat;
}

std::vector<double> CallUntil(const std::string& url, const std::string& token, const std::atomic<bool>& done) {
    std::vector<double> latencies;
    support::RawConnection connection(url, "127.0.0.2");
    while (!done) {
        const double start = core::MonotonicSeconds();
        connection.Send(support::RawCall("Authentication/GetPlayerInfo", "{}", token));
        if (!connection.ReceiveResponse().starts_with("HTTP/1.1 200"))
            throw std::runtime_error("The fair call failed.");
        latencies.push_back(core::MonotonicSeconds() - start);
        std::this_thread::sleep_for(std::chrono::duration<double>(CallIntervalSeconds));
    }
    return latencies;
}

} // namespace

void MeasureUnreadSeats(const ServerProcess& server, const std::vector<std::string>& tokens, int seats,
                        const std::string& fairToken) {
    std::vector<std::unique_ptr<support::RawConnection>> seated;
    for (int seat = 0; seat < seats; ++seat)
        seated.push_back(Seat(server.Url(), tokens.at(seat / SeatsPerToken)));
    const double before = server.ResidentMebibytes();

    std::atomic<bool> done = false;
    auto calls = std::async(std::launch::async, [&] { return CallUntil(server.Url(), fairToken, done); });
    const std::string echo = MaskedFrame(protocol::WriteFrame(protocol::FrameKind::Ping, std::string(EchoBytes, 'p')));
    double mostRisen = 0;
    for (auto& seat : seated) {
        for (int count = 0; count < EchoesPerSeat; ++count)
            seat->Send(echo);
        mostRisen = std::max(mostRisen, server.ResidentMebibytes() - before);
    }
    const double until = core::MonotonicSeconds() + HoldSeconds;
    while (core::MonotonicSeconds() < until) {
        mostRisen = std::max(mostRisen, server.ResidentMebibytes() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    done = true;
    std::vector<double> latencies = calls.get();
    std::sort(latencies.begin(), latencies.end());
    const double held = server.ResidentMebibytes();
    seated.clear();
    std::this_thread::sleep_for(std::chrono::duration<double>(AfterSeconds));

    fmt::print("{} relay seats that each ask for {} MB and read nothing: the server held {:.0f} MiB before, rose by "
               "{:.0f} MiB at most, held {:.0f} MiB {:.0f} seconds after the last request ({:.0f} MiB at its peak) and "
               "{:.0f} MiB {:.0f} seconds after the seats left\n",
               seats, EchoesPerSeat * EchoBytes / 1'000'000, before, mostRisen, held, HoldSeconds,
               server.PeakMebibytes(), server.ResidentMebibytes(), AfterSeconds);
    fmt::print("  a fair call        {:>6} times   median {:6.2f} ms   99th percentile {:6.2f} ms   worst {:6.2f} ms\n",
               latencies.size(), 1000 * latencies.at(latencies.size() / 2),
               1000 * latencies.at((latencies.size() - 1) * 99 / 100), 1000 * latencies.back());
}

} // namespace zentara::load
