/*
 * Plays the six missions of the first chapter from start to end without a screen, using an
 * automatic player against the computer. The same seed gives the same course of play, which lets
 * one test compare an unbroken run with a run that is restarted and restored twice. Other tests
 * check that a passive player loses, that mission data refers only to things that exist, and that
 * a hint uses the code on the board.
 */
#include "core/Text.h"
#include "missions/MissionBoard.h"
#include "missions/StoryProgress.h"
#include "rules/MatchStateHasher.h"
#include "rules/Snapshot.h"
#include "rules/Victory.h"
#include "support/match/HeadlessMatch.h"
#include "support/match/MissionPlayer.h"

#include <gtest/gtest.h>

namespace zentara::campaign {
namespace {

using support::HeadlessMatch;

// These two limits make a mission that can no longer be won fail the test instead of running
// forever.
constexpr int MostTurns = 60;
constexpr std::uint64_t MostAttempts = 40;

/// One try at a mission, against the computer at its usual difficulty.
class Attempt {
public:
    enum class Autosave { Off, On };

    // One seed feeds both the match and the player, so two attempts with equal arguments take the
    // same course. Clearing the player id is what turns autosaving off, and it has to happen
    // before the mission starts.
    Attempt(int mission, std::uint64_t seed, Autosave autosave) : match(seed), mission_(mission), player_(seed) {
        if (autosave == Autosave::Off)
            match.playerId.clear();
        match.State().options.arenaOn = false;
        if (mission == 1)
            match->starter.StartChapterOneMission();
        else
            match->starter.StartStoryMission(match.library.TryResolveStoryMission(1, mission).value());
    }

    // True after a win or a loss. IsWon instead reads the stored story progress, so a lost mission
    // is over but not won.
    bool IsOver() const { return match.screen == HeadlessMatch::Screen::Victory; }
    bool IsWon() { return missions::StoryProgress(match.preferences).IsStoryMissionCompleted(1, mission_); }
    std::string Hash() { return rules::MatchStateHasher::Compute(match.Model().CaptureState()); }

    // Plays up to the given number of turns, each followed by the computer's reply, and stops
    // early once the match has ended. The member pointer selects how the player acts, normally or
    // by wasting the turn.
    void Play(int turns, void (support::MissionPlayer::*playTurn)(match::Match&) = &support::MissionPlayer::PlayTurn) {
        for (; turns > 0 && !IsOver(); --turns) {
            (player_.*playTurn)(*match);
            match.LetComputerPlay();
        }
    }

    HeadlessMatch match;

private:
    int mission_;
    support::MissionPlayer player_;
};

/// Destroying the enemy also wins, but would not show that the objectives can be met.
bool WinsByObjectives(Attempt& attempt) {
    attempt.Play(MostTurns);
    const auto objectives = missions::ObjectivesOpenTo(attempt.match.Model(), rules::Player::P1);
    return attempt.IsWon() && std::ranges::all_of(objectives, [](const missions::Objective& objective) {
               // Objectives that are not required may still be open at the end.
               return objective.completed || !objective.settings.ObjectiveRequired;
           });
}

class ShippedMission : public testing::TestWithParam<int> {};

TEST_P(ShippedMission, IsWonByItsObjectivesAndEndsTheSameAfterARestore) {
    std::uint64_t seed = 0;
    std::optional<Attempt> unbroken;
    do {
        // Checked before the seed is raised, so seeds 1 to 40 are tried and the first one that
        // wins is used below.
        ASSERT_LT(seed, MostAttempts) << "no attempt has won";
        unbroken.emplace(GetParam(), ++seed, Attempt::Autosave::Off);
    } while (!WinsByObjectives(*unbroken));

    Attempt interrupted(GetParam(), seed, Attempt::Autosave::On);
    for (int restart = 0; restart < 2; ++restart) {
        // Splits the run by the length of the unbroken one. If that took 12 rounds, this plays 4
        // turns, restarts, plays 4 more, restarts and then finishes. The player object outlives
        // the restarts, so just the match has to come back from storage.
        interrupted.Play(unbroken->match.Model().Round() / 3);
        ASSERT_TRUE(interrupted.match.RestartAndRestore());
    }
    EXPECT_TRUE(WinsByObjectives(interrupted));
    // Equal hashes mean that restoring lost nothing that influences the rest of the match.
    EXPECT_EQ(interrupted.Hash(), unbroken->Hash());
    EXPECT_EQ(interrupted.match.State().status.Text(), unbroken->match.State().status.Text());
    // A finished match leaves nothing to restore.
    EXPECT_FALSE(interrupted.match.RestartAndRestore());
}

TEST_P(ShippedMission, IsLostByAPlayerWhoIgnoresIt) {
    Attempt attempt(GetParam(), 1, Attempt::Autosave::Off);
    attempt.Play(MostTurns, &support::MissionPlayer::WasteTurn);
    // Rules out that the mission merely ran into the turn limit: it must really have been lost.
    EXPECT_TRUE(attempt.IsOver());
    EXPECT_FALSE(attempt.IsWon());
}

TEST_P(ShippedMission, RefersOnlyToWhatItHas) {
    HeadlessMatch match;
    missions::MissionDefinition mission = match.library.TryResolveStoryMission(1, GetParam()).value();
    mission.Map.ApplyTo(match.Model());
    std::set<std::string> names{""};
    for (const missions::Objective& objective : missions::ObjectivesOpenTo(match.Model(), rules::Player::P1))
        names.insert(objective.code);

    for (const auto& wave : mission.SpawnWaves) {
        EXPECT_TRUE(names.contains(wave.ObjectiveId) && match.Model().IsInside({wave.SpawnRow, wave.SpawnColumn}))
            << wave.Id;
        // Added after the wave's own check, so that the messages below can refer to any wave.
        names.insert(wave.Id);
    }
    for (const auto& message : mission.Messages) {
        EXPECT_TRUE(names.contains(message.ObjectiveId) && names.contains(message.WaveId)) << message.TextEnglish;
        EXPECT_FALSE(core::IsBlank(message.TextGerman) || core::IsBlank(message.TextEnglish));
    }
    for (const auto& rescue : mission.Rescues) {
        EXPECT_TRUE(names.contains(rescue.ObjectiveId));
        for (const int code : rescue.LockedCoordinates) {
            // A code holds the row times the factor plus the column, so the division gives the row
            // and the remainder the column.
            const rules::GridPos cell{code / missions::CellCodeRowFactor, code % missions::CellCodeRowFactor};
            EXPECT_TRUE(match.Model().HoldsUnitOf(cell, rules::Player::P1)) << code;
        }
    }
    for (const missions::CustomMapCell& cell : mission.Map.Cells) {
        const bool isDrawnByTheBoard = cell.TerrainTile.empty() || cell.TerrainTile == "cyberstreet";
        // Any other tile needs a PNG of the same name in the Terrain folder.
        EXPECT_TRUE(isDrawnByTheBoard || match.resources.Find("Terrain/" + cell.TerrainTile, {".png"}))
            << cell.TerrainTile;
    }
}

// Range leaves out its end, so this covers missions 1 to 6, and the mission number becomes part of
// the test name.
INSTANTIATE_TEST_SUITE_P(ChapterOne, ShippedMission, testing::Range(1, 7), testing::PrintToStringParamName());

TEST(FirstMission, TheHintForATrappedUnitNamesTheRescuePointByTheCodeOnTheBoard) {
    HeadlessMatch match;
    match->starter.StartChapterOneMission();
    match->cells.OnCell(missions::ChapterOneMap::TrappedUnits[1]);
    // Read from the board rather than written out here, so the hint and the board must agree even
    // if the points are renumbered.
    const std::string code = ObjectiveCode(match.Model().GetSpecialSettings(missions::ChapterOneMap::RescuePoint));
    EXPECT_TRUE(core::Contains(match.State().status.Text(), "Reach " + code)) << match.State().status.Text();
}

} // namespace
} // namespace zentara::campaign
