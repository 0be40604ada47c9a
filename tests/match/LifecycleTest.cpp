/*
 * Follows a match from its start through computer turns, saving, restoring and leaving to its
 * result, alone or over an online link. RecordingLink takes the place of an online session: it
 * answers with a preset result and keeps what the match publishes and reports. Saves and removals
 * go through a queue of file work, so a test that looks at the save file itself first lets that
 * queue finish. Restarting the headless match and restoring it shows what survives on disk rather
 * than in memory.
 */
#include "MatchFixture.h"
#include "core/Localization.h"
#include "missions/ChapterOneTexts.h"
#include "rules/MatchStateHasher.h"
#include "support/core/BlockedFolder.h"

namespace zentara::match {
namespace {

using rules::MatchActionResult;
namespace Officers = rules::OfficerCatalog;

/// Records what the match asks of an online session.
struct RecordingLink final : OnlineLink {
    bool IsHost() const override { return isHost; }
    // Host and guest exclude each other here, so flipping isHost changes the role completely.
    bool IsClientOnly() const override { return !isHost; }
    bool HasMatchStarted() const override { return true; }
    // The action is not carried out; a test chooses the answer through submitResult.
    MatchActionResult SubmitAction(const rules::MatchAction&) override { return submitResult; }
    // Keeps a copy, so later changes to the result do not alter what was recorded.
    void PublishAuthoritativeResult(MatchActionResult& result) override { published.push_back(result); }
    void LeaveOnlineSession() override {}
    void ReportOnlineMatchResult(int winner) override { reportedWinner = winner; }
    void ReportFallbackMatchResult(bool) override {}

    bool isHost = true;
    MatchActionResult submitResult = MatchActionResult::WaitingForHost();
    std::vector<MatchActionResult> published;
    // Stays empty until a result is reported, which tells no report apart from a reported 0.
    std::optional<int> reportedWinner;
};

class OnlineMatchTest : public MatchTest {
protected:
    // The base class has already started the match and placed the pieces, so none of that setup
    // passes through the link.
    OnlineMatchTest() {
        game->links.online = &link;
        State().online.onlineMatch = true;
    }

    RecordingLink link;
};

TEST(WholeMatch, AgainstTheComputerItEndsAtEveryDifficulty) {
    // Six seeds mix the settings: the remainder by 3 picks the difficulty, odd seeds use a random
    // map, and seeds from 3 on set every officer bit. Seed 4, for example, plays difficulty 1 on
    // the fixed map with the full officer mask.
    for (int seed = 0; seed < 6; ++seed) {
        support::HeadlessMatch game(seed);
        game.playerId.clear();
        const OfficerSelection officers = OfficerSelection::FromMask(seed < 3 ? 0 : -1);
        game.State().options = {.arenaOn = false,
                                .aiDifficulty = ToDifficulty(seed % 3),
                                .randomMap = seed % 2 == 1,
                                .randomMapSize = 7,
                                .diduriziOfficerSelection = officers};
        game->starter.StartMatch();
        // The limit turns a match that never ends into a failure instead of a hang.
        for (int turn = 0; turn < 2000 && game.screen == Screen::Board; ++turn) {
            ASSERT_EQ(game.Model().Turn(), Player::P1) << "seed " << seed;
            // A move with a loaded aircraft can leave the drop open. Finishing the turn gives up
            // the drop, as the move search does not answer it.
            if (game.State().interaction.target.kind == TargetKind::AircraftDrop)
                game->turns.FinishTurn();
            else if (const auto move = rules::TryFindBestMove(game.Model(), Player::P1, game.random))
                game.Play(move->From, move->To);
            game.LetComputerPlay();
        }
        EXPECT_EQ(game.screen, Screen::Victory) << "seed " << seed;
    }
}

TEST(Options, StoredValuesAreBroughtIntoRange) {
    support::HeadlessMatch game;
    // The size is kept odd and between 7 and 15: 8 goes up to 9, 16 comes down to 15, and 4 and -3
    // both become 7.
    for (const auto& [stored, expected] : {std::pair{8, 9}, {4, 7}, {16, 15}, {-3, 7}}) {
        game.preferences.SetInt("Zentaris.RandomSize", stored);
        EXPECT_EQ(MatchOptions::Load(game.preferences).randomMapSize, expected);
    }
    // Bits 0, 5, 6 and 7 are set, yet just two officers come back; the other set bits add nothing
    // to the list.
    game.preferences.SetInt("Zentaris.AllianceOfficers", 0b11100001);
    EXPECT_EQ(MatchOptions::Load(game.preferences).allianceOfficerSelection.OfficerIds(false),
              (std::vector<std::string>{"darius-kane", "talia-rourke"}));
}

TEST_F(MatchTest, TheComputerWaitsItsPauseAndIgnoresTapsMeanwhile) {
    State().options.versusComputer = true;
    game.Play({11, 2}, {10, 2});
    Tap({0, 9});
    // The time given lies a hundredth of a second before the pause is over, so the computer must
    // not move yet.
    game->computer.ActIfDue(TurnFlow::ComputerPauseSeconds - 0.01);
    // Had the tap on the computer's tank been accepted, its unit details would stand here instead.
    EXPECT_EQ(State().status.Text(), "Computer turn.");
    game.LetComputerPlay();
    EXPECT_EQ(Model().Turn(), Player::P1);
}

TEST_F(MatchTest, TheComputersTaliaRetreatsToTheLowestRow) {
    State().options.versusComputer = true;
    // The catalog puts Talia on player 1's side, so the owner is given explicitly.
    const UnitPtr talia = PutOfficer(Officers::TaliaRourke, {4, 4}, Player::P2);
    Model().PassTurn();
    // False means that no choice is left open. The computer retreats at once, here from row 4 to
    // row 7 in the same column.
    EXPECT_FALSE(game->turns.BeginTaliaRetreat(talia));
    EXPECT_EQ(Model().Board(7, 4), talia);
}

TEST_F(MatchTest, ASavedMatchComesBackAsItWas) {
    State().options.versusComputer = true;
    // Values out of range are planted on purpose: the speed of 7 comes back as 3 and the loss
    // count of -1 as 0, while the 3 hits are kept.
    State().options.arenaSpeed = 7;
    State().statistics.p2 = {4, 3, -1};
    game.Play({11, 2}, {10, 2});
    const std::string hash = rules::MatchStateHasher::Compute(Model());

    ASSERT_TRUE(game.RestartAndRestore());
    EXPECT_EQ(rules::MatchStateHasher::Compute(Model()), hash);
    EXPECT_EQ(State().options.arenaSpeed, 3);
    EXPECT_EQ(State().statistics.p2.hits, 3);
    EXPECT_EQ(State().statistics.p2.losses, 0);
    // The match was saved on the computer's turn, so restoring has to schedule its move again or
    // the match would stand still.
    EXPECT_TRUE(State().aiMoveAt);

    // A regular match replaces the custom map of the fixture, and the restored state must not
    // still claim one.
    game->starter.StartMatch();
    ASSERT_TRUE(game.RestartAndRestore());
    EXPECT_FALSE(State().activeCustomMap) << "or PLAY AGAIN would start an empty map";
    game->starter.AbandonMatchToMenu(true);
    EXPECT_FALSE(game.RestartAndRestore());
}

TEST_F(MatchTest, AMatchLeftStaysLeftWhateverTheDiskDidAndANewMatchIsSavedAsEver) {
    State().options.versusComputer = true;
    const auto file = missions::ActiveMatchStorage(game.folder.Path()).SavePath(game.playerId);
    const auto note = game.folder.Path() / "left-matches.json";
    // An outcome's callback may hand over more, such as the note of a failed removal, and the writer tries the owed
    // removal again before that; all of it is done before the disk changes again, or it races the disk.
    const auto settle = [&] {
        while (game.files.HasWork())
            game.files.Finish();
    };
    // Leaves a match whose file cannot be removed. The first settle puts the save on disk before
    // the folder is blocked, and the block ends with the lambda, so the removal is still owed when
    // the caller goes on. A failed ASSERT in here leaves only the lambda, not the test.
    const auto leaveWhileBlocked = [&] {
        game->starter.Restart();
        settle();
        support::BlockedFolder matches(file.parent_path());
        game->starter.AbandonMatchToMenu(true);
        settle();
        ASSERT_TRUE(core::FileExists(note)) << "the failed removal is noted while the folder is still blocked";
    };

    // The removal overtakes a save still on its way.
    game->autosave.SaveActiveMatch();
    game->starter.AbandonMatchToMenu(true);
    game.files.Finish();
    EXPECT_FALSE(core::FileExists(file));

    leaveWhileBlocked();
    ASSERT_TRUE(core::FileExists(file));
    // The refused restore also hands over the owed removal again, which is why the file is gone
    // once the queue has finished.
    EXPECT_FALSE(game->starter.TryRestoreActiveMatch()) << "not in the same run";
    game.files.Finish();
    EXPECT_FALSE(core::FileExists(file));

    leaveWhileBlocked();
    game->starter.StartMatch();
    game.Play({11, 2}, {10, 2});
    // The hash is taken before the restart, so that the restored match can be told from the one
    // that was left.
    const std::string hash = rules::MatchStateHasher::Compute(Model());
    game->autosave.SaveActiveMatch();
    settle();
    EXPECT_FALSE(core::FileExists(note)) << "the new match on the disk ends the note";
    ASSERT_TRUE(game.RestartAndRestore()) << "the new match takes the place of the removal still owed";
    EXPECT_EQ(rules::MatchStateHasher::Compute(Model()), hash);
}

TEST_F(MatchTest, ATwoPlayerSaveIsDeletedAtLogin) {
    const auto file = missions::ActiveMatchStorage(game.folder.Path()).SavePath(game.playerId);
    // The fixture's match is saved through the queue, so the file is certain to be there only
    // after this.
    game.files.Finish();
    ASSERT_TRUE(core::FileExists(file));
    EXPECT_FALSE(game.RestartAndRestore());
    game.files.Finish();
    EXPECT_FALSE(core::FileExists(file));
}

TEST_F(MatchTest, ANewMatchEndsAnyTargetModeButMaintenanceChangesNothing) {
    State().interaction.target.kind = TargetKind::AirStrike;
    game.underMaintenance = true;
    // The refusal has to come before any state is touched; a target mode already cleared would
    // show that the start had begun.
    EXPECT_FALSE(game->starter.StartStoryMission({}));
    EXPECT_FALSE(State().IsMission());
    EXPECT_EQ(State().interaction.target.kind, TargetKind::AirStrike);

    game.underMaintenance = false;
    game->starter.Restart();
    // A restart plays the same custom map again, hence the 12 rows, but drops the open target
    // mode.
    EXPECT_EQ(Model().Rows(), 12);
    EXPECT_EQ(State().interaction.target.kind, TargetKind::None);
}

TEST_F(MatchTest, TheWinnerIsReadFromTheResult) {
    // The winner is derived from the German result text, and 0 stands for no winner. A text
    // without a translation is shown unchanged.
    const struct {
        const char* result;
        int winner;
        const char* english;
    } cases[] = {
        {"Spieler 2 gewinnt – HQ von Spieler 1 zerstört!", 2, "Player 2 wins!"},
        {"Spieler 1 gewinnt – keine legalen Züge mehr.", 1, "Player 1 wins!"},
        {"Unentschieden – beide HQ wurden zerstört.", 0, "Draw – both HQs were destroyed."},
        {"Spieler 1 verliert – Missionsziel", 2, "Spieler 1 verliert – Missionsziel"},
        {"Spieler 2 verliert – Missionsziel", 0, "Spieler 2 verliert – Missionsziel"},
    };
    for (const auto& [result, winner, english] : cases) {
        Model().EndMission(result);
        game->ending.ShowVictory();
        EXPECT_EQ(game->ending.GetWinningPlayerNumber(), winner) << result;
        EXPECT_EQ(State().status.Text(), english);
    }
    // All five results run through one match with player 1 as the local side. The winners are 2,
    // 1, 0, 2 and 0, which makes one win and two losses; a 0 counts as neither.
    EXPECT_EQ(game->ending.Record().wins, 1);
    EXPECT_EQ(game->ending.Record().losses, 2);
}

TEST(FirstMission, APlayerWithOnlyTrappedUnitsPassesUntilTheCountdownEndsItWithTheDefeatText) {
    support::HeadlessMatch game;
    game.playerId.clear();
    game->starter.StartChapterOneMission();
    // Clears the free units of both sides, so that only trapped ones remain and nobody can move.
    for (const GridPos cell : game.Model().Cells()) {
        if (!game.State().IsTrapped(cell))
            game.Model().Board[cell] = nullptr;
    }
    // One finished turn has to be enough: from here on the stranded side passes by itself until
    // the countdown runs out.
    game->turns.FinishTurn();
    game.LetComputerPlay();
    EXPECT_EQ(game.screen, Screen::Victory);
    EXPECT_FALSE(game.State().chapterOneMission.State().Success);
    EXPECT_EQ(game->ending.ResultWithCommunication(), missions::ChapterOneTexts::WithdrawalDefeat.english);
}

TEST(FirstMission, AnAbilityOfTheLastFreeUnitEndsTheTurn) {
    support::HeadlessMatch game;
    game->starter.StartChapterOneMission();
    rules::ZentarisModel& model = game.Model();
    // Only player 1's free units go; the enemy stays, so that there is a side to take over the
    // turn.
    for (const GridPos cell : model.Cells()) {
        if (model.HoldsUnitOf(cell, Player::P1) && !game.State().IsTrapped(cell))
            model.Board[cell] = nullptr;
    }
    model.Board(5, 1) = model.CreateUnit(Player::P1, UnitType::Soldier);
    game->cells.OnCell({5, 1});
    // An ability normally keeps the turn for another unit. Here the others are trapped and the
    // soldier has acted, so the turn has to end by itself.
    ASSERT_TRUE(game->abilities.Press(ButtonSpot::LeftHalf));
    EXPECT_EQ(model.Turn(), Player::P2);
}

TEST_F(OnlineMatchTest, TheHostEndsTheGuestsTurnButMakesNoneOfItsMoves) {
    Model().PassTurn();
    // It is the guest's turn, so the host's attempt to move the guest's tank must neither happen
    // nor be published.
    game.Play({0, 9}, {1, 9});
    EXPECT_TRUE(link.published.empty());
    game->turns.FinishTurn();
    EXPECT_EQ(Model().Turn(), Player::P1);
    EXPECT_EQ(link.published.size(), 1u);
}

TEST_F(OnlineMatchTest, TheHostPublishesAnObjectiveVictory) {
    // The goal lies one step in front of the tank, so a single move both plays and wins.
    Model().Specials(10, 2) = rules::SpecialTileType::VictoryGoal;
    game.Play({11, 2}, {10, 2});
    EXPECT_EQ(link.published.size(), 2u) << "the move, and the end of the match";
    EXPECT_EQ(link.reportedWinner, 1);
}

TEST_F(OnlineMatchTest, TheGuestChoosesTheRetreatOfItsOwnTalia) {
    const UnitPtr talia = PutOfficer(Officers::TaliaRourke, {4, 4}, Player::P2);
    // True means a choice is pending. It belongs to the guest, so the host opens no target mode of
    // its own and passes the request on in the published result.
    EXPECT_TRUE(game->turns.BeginTaliaRetreat(talia));
    EXPECT_EQ(State().interaction.target.kind, TargetKind::None);
    EXPECT_TRUE(link.published.at(0).RequiresTaliaRetreat);
}

TEST_F(OnlineMatchTest, AGuestsFailedAttackLeavesItsTurnOpenAndItsWinCountsAsOne) {
    link.isHost = false;
    link.submitResult = MatchActionResult::Rejected("The online connection was interrupted.");
    // The local side decides how a result counts: with player 2 here, the victory of player 2
    // below is a win.
    State().online.onlineLocalPlayer = Player::P2;
    Model().PassTurn();
    Put(Player::P1, UnitType::Scout, {1, 9});
    game.Play({0, 9}, {1, 9});
    // The rejected attack leaves the unit selected, so the player can try again.
    EXPECT_TRUE(State().interaction.selected);

    Model().EndMission("Spieler 2 gewinnt – Gegenseite hat aufgegeben!");
    game->ending.RecordLocalResult();
    EXPECT_EQ(game->ending.Record().wins, 1);
}

} // namespace
} // namespace zentara::match
