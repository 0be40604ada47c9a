/*
 * Runs a match on a clock that moves by hand, standing in for its stage, sounds and player.
 */
#include "support/match/HeadlessMatch.h"

namespace zentara::support {

HeadlessMatch::HeadlessMatch(std::uint64_t seed) : random(seed), ids(seed) {
    MakeMatch();
}

void HeadlessMatch::Play(rules::GridPos from, rules::GridPos to) {
    State().interaction.Deselect();
    match_->cells.OnCell(from);
    match_->cells.OnCell(to);
}

void HeadlessMatch::LetComputerPlay() {
    while (State().aiMoveAt && screen == Screen::Board) {
        // Nothing else moves the clock here, so the move would never fall due without this step.
        clock.Advance(core::Clock::LongestGameFrame);
        match_->computer.ActIfDue(clock.GameTime());
    }
}

bool HeadlessMatch::RestartAndRestore() {
    screen = Screen::Menu;
    // Clock, random source and ids carry on from where they were.
    MakeMatch();
    return match_->starter.TryRestoreActiveMatch();
}

void HeadlessMatch::MakeMatch() {
    match_ = std::make_unique<match::Match>(match::MatchLinks{*this, *this, *this}, clock, random, ids, preferences,
                                            library, folder.Path(), &files);
}

} // namespace zentara::support
