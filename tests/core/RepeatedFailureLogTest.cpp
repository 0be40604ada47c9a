/*
 * Checks that a repeated failure is logged once until its message changes or a success comes
 * between.
 */
#include "core/RepeatedFailureLog.h"
#include "support/core/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace zentara::core {
namespace {

TEST(RepeatedFailureLog, AFailureIsWrittenWhenItComesOrChangesAndAgainOnlyAfterASuccess) {
    const support::LogCapture log;
    RepeatedFailureLog poll("[POLL] Failed");
    const std::runtime_error down("The network is down.");
    const std::runtime_error busy("Slow down.");
    poll.Failed(down);
    poll.Failed(down);
    poll.Failed(busy);
    poll.Failed(busy);
    poll.Succeeded();
    poll.Failed(busy);
    // Five failures leave three lines: the second and fourth repeat their predecessor, while the
    // fifth follows a success and counts as new.
    EXPECT_EQ(log.Text(),
              "[POLL] Failed: The network is down.\n[POLL] Failed: Slow down.\n[POLL] Failed: Slow down.\n");
}

} // namespace
} // namespace zentara::core
