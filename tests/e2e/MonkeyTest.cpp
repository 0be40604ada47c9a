/*
 * Plays seeded games frame by frame, alone with four seeds and option sets and once online, and
 * takes an empty failure text as success.
 */
#include "support/game/Monkey.h"

#include <gtest/gtest.h>

namespace zentara {
namespace {

using support::MonkeyGame;

// Short runs; zentara-monkey plays for as long as it is asked to.
constexpr long FramesAlone = 20000;
constexpr long FramesOnline = 10000;

class Monkey : public testing::TestWithParam<MonkeyGame> {};

TEST_P(Monkey, BreaksNothingAlone) {
    // Comparing the text itself, not a flag, makes a failing run print what the play reported.
    EXPECT_EQ(support::PlayAlone(GetParam(), FramesAlone).failure, "");
}

INSTANTIATE_TEST_SUITE_P(Games, Monkey,
                         testing::Values(MonkeyGame{.seed = 1},
                                         MonkeyGame{.seed = 2, .language = GameLanguage::German, .administrator = true},
                                         MonkeyGame{.seed = 3, .plainMenu = true},
                                         MonkeyGame{.seed = 4, .touch = true, .administrator = true}));

TEST(Monkeys, BreakNothingOnline) {
    EXPECT_EQ(support::PlayOnline(1, FramesOnline).failure, "");
}

} // namespace
} // namespace zentara
