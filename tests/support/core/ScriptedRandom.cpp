/*
 * Replays written draws from the front of a queue and checks each against what the caller asked
 * for, so a mismatch throws at the draw itself.
 */
#include "support/core/ScriptedRandom.h"

#include <fmt/core.h>
#include <stdexcept>

namespace zentara::support {

float ScriptedRandom::Value() {
    const double value = Next();
    if (value < 0 || value > 1)
        throw std::logic_error(fmt::format("A scripted value of {} is not from 0 to 1.", value));
    return static_cast<float>(value);
}

int ScriptedRandom::Range(int low, int high) {
    asked.emplace_back(low, high);
    const double value = Next();
    // Range(1, 4) accepts 1, 2 and 3 but not 4 or 2.5; an empty range such as Range(3, 3) accepts
    // just its low end. The bounds are tested before the cast, so the value fits an int.
    const bool fits = high <= low ? value == low : value >= low && value < high && value == static_cast<int>(value);
    if (!fits)
        throw std::logic_error(
            fmt::format("A scripted draw of {} is not a whole number in [{}, {}).", value, low, high));
    return static_cast<int>(value);
}

double ScriptedRandom::Next() {
    if (draws_.empty())
        throw std::logic_error("The script holds no more draws.");
    const double value = draws_.front();
    draws_.pop_front();
    return value;
}

} // namespace zentara::support
