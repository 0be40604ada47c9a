/*
 * Plays whole matches from the menu to the victory screen and into a rematch, once for each
 * parameter set of input kind, difficulty, map and window size. The test body loops over single
 * turns: a move search picks Player 1's move, clicks or taps carry it out, and frames run while
 * the computer replies. Either side may win, as only a finished match is required.
 */
#include "rules/MoveSearch.h"
#include "rules/Movement.h"
#include "support/game/BoardDriver.h"

#include <gtest/gtest.h>

namespace zentara {
namespace {

using match::AiDifficulty;
using rules::GridPos;
using ui::ScreenMode;

struct Skirmish {
    const char* name;
    AiDifficulty difficulty;
    bool byTouch;
    bool onRandomMap;
    platform::PixelSize window;
};

/// Plays the Alliance against the computer, with nothing but the pointer.
class SkirmishTest : public testing::TestWithParam<Skirmish>, public support::BoardDriver {
protected:
    SkirmishTest() : BoardDriver({.size = GetParam().window}) {
        if (GetParam().byTouch)
            BecomeTouchDevice();
        State().options.aiDifficulty = GetParam().difficulty;
        State().options.arenaOn = false;
    }

    void Choose(std::string_view text) { GetParam().byTouch ? TapText(text) : ClickText(text); }
    void Choose(GridPos cell) { GetParam().byTouch ? TapCell(cell) : ClickCell(cell); }

    void ZoomOutToTheWholeBoard() {
        // Stops once the columns all fit. The limit of nine steps ends the loop even if zooming
        // has no further effect.
        for (int step = 0; step < 9 && Layout().visibleColumns < Model().Columns(); ++step) {
            Frame(0.2);
            GetParam().byTouch ? Pinch({330, 360}, 300, 220) : Press(platform::Key::PageDown);
        }
    }

    void PlayOneTurn() {
        const rules::MoveChoice move = TryFindBestMove(Model(), rules::Player::P1, random_).value();
        // Read before the clicks: a refused move leaves the number as it was, so the comparison
        // below tells a played move from an ignored one.
        const auto sequence = Model().NextActionSequence();
        Choose(move.From);
        Choose(move.To);
        // An aircraft move may leave a drop open, which needs a third choice before the turn
        // counts as played.
        if (State().interaction.target.kind == match::TargetKind::AircraftDrop)
            Choose(TryFindDropField(Model(), State().interaction.target.origin).value());
        ASSERT_GT(Model().NextActionSequence(), sequence) << State().status.Text();

        // Gives the computer at most ten frames of 0.3, so 3 seconds in all, and goes on as soon
        // as its turn is over.
        for (int wait = 0; wait < 10 && State().IsComputersTurn(); ++wait)
            Frame(0.3);
    }

private:
    // The fixed seed gives the move search the same random numbers in each run.
    core::SeededRandom random_{1};
};

TEST_P(SkirmishTest, FromTheMenuToTheVictoryScreenAndOn) {
    constexpr int MostTurns = 400;
    Choose("TRAINING");
    if (GetParam().onRandomMap)
        Choose("9 x 9");
    Choose("START MATCH");
    ZoomOutToTheWholeBoard();

    // An ASSERT inside PlayOneTurn only leaves that method; the wrapper makes it end the test too.
    for (int turn = 0; turn < MostTurns && CurrentScreen() == ScreenMode::Board; ++turn)
        ASSERT_NO_FATAL_FAILURE(PlayOneTurn());

    ASSERT_EQ(CurrentScreen(), ScreenMode::Victory);
    EXPECT_TRUE(Shows("BATTLE ENDED"));
    // The expected tally follows from the winner on show, so a win must read 1 to 0 and a loss 0
    // to 1.
    EXPECT_TRUE(Shows(Shows("Player 1 wins!") ? "1 wins · 0 losses" : "0 wins · 1 losses")) << AllText();
    EXPECT_GT(State().statistics.p1.shots, 0);
    EXPECT_GT(State().statistics.p2.shots, 0);

    Choose("PLAY AGAIN");
    EXPECT_EQ(CurrentScreen(), ScreenMode::Board);
    EXPECT_TRUE(Shows("ROUND 01 / 20"));
    EXPECT_EQ(ExceptionCount(), 0);
}

// The last argument turns the name field into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, SkirmishTest,
                         testing::Values(Skirmish{"Mouse", AiDifficulty::Low, false, false, {1280, 720}},
                                         Skirmish{"Touch", AiDifficulty::Medium, true, true, {2400, 1080}},
                                         Skirmish{"SmallWindow", AiDifficulty::Hard, false, true, {900, 700}}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace zentara
