/*
 * Turns the number of sheds so far into the next wait, and counts one more.
 */
#include "net/RedialBackoff.h"

#include "core/Random.h"

#include <algorithm>
#include <cmath>

namespace zentara::net {

double RedialBackoff::NextWaitSeconds() {
    const double full = std::min(FirstWaitSeconds * std::exp2(sheds_), LongestWaitSeconds);
    // Counts 0 to 4 give 1 to 16 seconds; at 5, 32 is cut to 30 and the count stays there.
    if (full < LongestWaitSeconds)
        ++sheds_;
    return full * (1 - Jitter * random_.Value());
}

} // namespace zentara::net
