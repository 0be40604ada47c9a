#pragma once

#include "core/Random.h"

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zentara::support {

/// Gives the draws that a test has written down, in order, and notes the ranges that were asked for. A draw outside
/// the range asked for, or one more than the script holds, throws, so a test also sees a draw made differently.
class ScriptedRandom final : public core::Random {
public:
    using Span = std::pair<int, int>; ///< Low included, high not.

    ScriptedRandom(std::initializer_list<double> draws) : draws_(draws) {}

    float Value() override;
    int Range(int low, int high) override;
    using Random::Range;

    bool IsUsedUp() const { return draws_.empty(); }

    /// Those of `Range`, in order.
    std::vector<Span> asked;

private:
    double Next();

    std::deque<double> draws_;
};

} // namespace zentara::support
