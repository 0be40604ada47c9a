#pragma once

namespace zentara::core {
class Random;
}

namespace zentara::net {

/// How long a seat waits to dial again after the relay shed its connection to spare itself: about 1, 2, 4 and so on up
/// to 30 seconds, each wait drawn a little shorter at random, so that the seats shed together do not all come back
/// together. A seat that holds starts again from the shortest wait.
class RedialBackoff {
public:
    static constexpr double FirstWaitSeconds = 1;
    static constexpr double LongestWaitSeconds = 30;
    /// A wait is drawn between this much less than its full length and the full length.
    static constexpr double Jitter = 0.2;
    /// A connection that has stayed open this long holds.
    static constexpr double HeldSeconds = 10;

    explicit RedialBackoff(core::Random& random) : random_(random) {}

    /// After one more shed.
    double NextWaitSeconds();
    void Reset() { sheds_ = 0; }

private:
    core::Random& random_;
    int sheds_ = 0;
};

} // namespace zentara::net
