#pragma once

namespace zentara::protocol {

/// Notices a connection that has gone silent. It counts unanswered pings and not seconds, so that a stalled frame or
/// a jump of the clock is not blamed on the other side. A line that carries anything needs no ping: only a silence
/// of the interval asks for one, so that busy lines cost nothing and pings come when each line falls quiet, not all
/// at once.
class KeepAlive {
public:
    static constexpr double PingIntervalSeconds = 2;
    static constexpr int MaxUnansweredPings = 4;

    enum class Step { Wait, Ping, GiveUp };

    /// Times are seconds since any fixed moment.
    explicit KeepAlive(double now = 0) : quietSince_(now) {}

    /// Anything from the other side counts as an answer.
    void Heard(double now) {
        unansweredPings_ = 0;
        quietSince_ = now;
    }

    Step Next(double now) {
        if (now >= quietSince_ && now < quietSince_ + PingIntervalSeconds)
            return Step::Wait;
        quietSince_ = now;
        return unansweredPings_++ < MaxUnansweredPings ? Step::Ping : Step::GiveUp;
    }

private:
    /// Since the last thing heard or the last ping.
    double quietSince_;
    int unansweredPings_ = 0;
};

} // namespace zentara::protocol
