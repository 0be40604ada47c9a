#pragma once

#include "core/Random.h"

// Officer masks: bit i stands for officer i of a side's six.
namespace zentara::online {

inline constexpr int QuickMatchOfficerCount = 2;

int CountBits(int mask);

/// The lowest `count` officers of the mask.
int TrimMask(int mask, int count);

/// Draws officers for whoever does not choose their own. It has a source of its own, so that no match depends on it.
class OfficerDraw {
public:
    explicit OfficerDraw(core::SeededRandom random) : quickMatchOfficerRandom_(random) {}

    int RandomOfficerMask(int count, int excludedMask = 0);

    /// Differs from the previous choice if it can, and never brings the first officer twice in a row.
    int SelectBotOfficers(int count);

private:
    core::SeededRandom quickMatchOfficerRandom_;
    int lastBotOfficerMask_ = 0;
};

} // namespace zentara::online
