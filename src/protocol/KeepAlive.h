#pragma once

namespace zentara::protocol {

/// Notices a connection that has gone silent. It counts unanswered pings and not seconds, so that a stalled frame or
/// a jump of the clock is not blamed on the other side.
class KeepAlive {
public:
    static constexpr double PingIntervalSeconds = 2;
    static constexpr int MaxUnansweredPings = 4;

    enum class Step { Wait, Ping, GiveUp };

    /// Times are seconds since any fixed moment.
    explicit KeepAlive(double now = 0) : lastPingAt_(now) {}

    /// Anything from the other side counts as an answer.
    void Heard() { unansweredPings_ = 0; }

    Step Next(double now) {
        if (now >= lastPingAt_ && now < lastPingAt_ + PingIntervalSeconds)
            return Step::Wait;
        lastPingAt_ = now;
        return unansweredPings_++ < MaxUnansweredPings ? Step::Ping : Step::GiveUp;
    }

private:
    double lastPingAt_;
    int unansweredPings_ = 0;
};

} // namespace zentara::protocol
