#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace zentara::server {

/// The TLS handshakes under way and those waiting to begin, per client address. A handshake begins only in its turn:
/// the addresses with handshakes waiting take turns, one each in a round, a newcomer last in the round, and no
/// address has more than its share under way, so that a flood of handshakes from one address neither takes the
/// serving threads nor keeps another address's handshake waiting for more than a turn. Safe to use from any thread.
class HandshakeTurns {
public:
    /// One handshake under way; the next in turn may begin when this ends.
    class Turn {
    public:
        Turn() = default;
        Turn(HandshakeTurns* turns, std::string address) : turns_(turns), address_(std::move(address)) {}
        Turn(Turn&& other) noexcept
            : turns_(std::exchange(other.turns_, nullptr)), address_(std::move(other.address_)) {}
        Turn& operator=(Turn&& other) noexcept;
        ~Turn();

    private:
        HandshakeTurns* turns_ = nullptr;
        std::string address_;
    };
    /// Called once the handshake may begin, on the thread that ended another or that asked; it should post the
    /// handshake rather than do it there.
    using Begin = std::function<void(Turn)>;

    HandshakeTurns(int perAddress, int total) : perAddress_(perAddress), total_(total) {}
    HandshakeTurns(const HandshakeTurns&) = delete;
    HandshakeTurns& operator=(const HandshakeTurns&) = delete;

    /// Begins the handshake at once if there is room, else when its turn comes.
    void Enter(const std::string& address, Begin begin);

    /// Drops every handshake that waits, without beginning it.
    void Clear();

    int UnderWay() const;
    size_t Waiting() const;

private:
    struct Address {
        int underWay = 0;
        std::deque<Begin> waiting;
        /// Whether it stands in the round.
        bool inRound = false;
    };
    using Started = std::pair<Begin, Turn>;

    void Finish(const std::string& address);
    /// What may begin now, in turn; taken out under the lock, begun outside it.
    std::deque<Started> TakeStarts();
    void Forget(const std::string& address);

    const int perAddress_;
    const int total_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Address> addresses_;
    /// Addresses with handshakes waiting, the next in turn first.
    std::deque<std::string> round_;
    int underWay_ = 0;
    size_t waiting_ = 0;
};

} // namespace zentara::server
