/*
 * Plays online matches between Ann, who hosts, and Bob, her guest, and checks that both games hold
 * the same state, that a result is counted once, and that a broken link is either mended or ends
 * the match. The usual path is to start a match, stage a small board on Ann's model, let one side
 * act, run the shared world on and compare Bob's copy with Ann's. Staging comes after the start,
 * since it changes the model of the running match.
 */
#include "OnlineFixture.h"
#include "online/Departure.h"
#include "online/OnlineTexts.h"
#include "rules/MoveSearch.h"
#include "rules/OfficerCatalog.h"
#include "support/backend/RankingFixtures.h"

namespace zentara::e2e {
namespace {

using namespace rules;
using platform::Key;

// The step for stretches in which fighters are steered. Waits without input take coarser steps
// such as 0.25 s.
constexpr double DuelFrame = 1.0 / 20;
constexpr double DuelCountdown = 5;

class OnlineMatch : public OnlineFixture {
protected:
    // Asks Ann's model, as hers is the host's and leads; Bob's copy may lag behind until the world
    // has run on.
    OnlineGame& SideToMove() { return ann.Model().Turn() == Player::P1 ? ann : bob; }
    const arena::DuelState& DuelOf(OnlineGame& game) { return game.Game().Parts().arena.Current().duel.State(); }

    // The attacker must be the side to move, so the board is staged with the turn on that side.
    // Moving a mech onto the other's cell starts the duel, and the wait after it uses up the
    // countdown, in 20 steps of 0.25 s. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void BeginDuel(OnlineGame& attacker) {
        StageSkirmish(&attacker == &ann ? Player::P1 : Player::P2);
        &attacker == &ann ? world.Move(ann, AnnsMech, BobsMech) : world.Move(bob, BobsMech, AnnsMech);
        ASSERT_TRUE(BothAreOn(ScreenMode::Arena));
        world.Pass(DuelCountdown, 0.25);
    }

    // Has an effect only for the side that began the duel; from the defender the key changes
    // nothing.
    void Retreat(OnlineGame& attacker) {
        attacker.Press(Key::R);
        world.Settle();
    }

    /// Both hold fire and make for the other's line.
    void FightDuel() {
        ann.KeyDown(Key::Space);
        bob.KeyDown(Key::Enter);
        // Up to 180 s in steps of a twentieth are at most 3600 frames. The wait watches Ann alone,
        // so the world is settled afterwards to let Bob's game follow.
        ASSERT_TRUE(world.PassUntil([&] { return !ann.IsOn(ScreenMode::Arena); }, 180, DuelFrame));
        ann.KeyUp(Key::Space);
        bob.KeyUp(Key::Enter);
        world.Settle();
    }

    /// Both sides play the computer's best move. Gives the duels that each began.
    std::map<OnlineGame*, int> PlayToTheEnd() {
        // The fixed seed makes the computer's choices the same in each run. The loop ends at the
        // victory screen, at the first failure, or after 400 turns if the match finds no end.
        std::map<OnlineGame*, int> duels;
        core::SeededRandom random(1);
        for (int turn = 0; turn < 400 && ann.IsOn(ScreenMode::Board) && !HasFailure(); ++turn) {
            // Taken before the move, because the turn may have passed by the time the duel is
            // counted or the wait below asks who moves next.
            OnlineGame& mover = SideToMove();
            if (const auto move = TryFindBestMove(ann.Model(), ann.Model().Turn(), random))
                world.Move(mover, move->From, move->To);
            if (ann.IsOn(ScreenMode::Arena)) {
                EXPECT_TRUE(bob.IsOn(ScreenMode::Arena));
                ++duels[&mover];
                FightDuel();
            }
            // A turn lasts 20 s. If no move was found, or the move left a choice open, these 21 s
            // let the clock pass the turn; otherwise the wait ends as soon as the side changes or
            // the game is over.
            world.PassUntil([&] { return &SideToMove() != &mover || ann.Model().GameOver(); }, 21, 3);
            // Comparing after each turn stops the loop at the turn in which the two states parted,
            // since a failure ends it.
            EXPECT_EQ(bob.Hash(), ann.Hash());
        }
        return duels;
    }

    // Gives both the same known start, so that a win shows as more than 1000 and a loss as less.
    // Without it a player has no points at all until a ranked match has placed them.
    void PlaceBoth(int64_t points = 1000) {
        support::SetPoints(world.server, ann.PlayerId(), points);
        support::SetPoints(world.server, bob.PlayerId(), points);
    }

    void AgreeOnAPause() {
        world.Click(bob, "REQUEST PAUSE");
        world.Click(ann, "ACCEPT");
    }

    // Cuts one side's link but expects the banner in both games. The call takes 1.5 s more than
    // the given time, for the return: CutFor(bob, 30) moves the world on by 31.5 s. A test that
    // has to lose a message cuts the link itself beforehand and then calls this.
    void CutFor(OnlineGame& game, double seconds) {
        game.Transport().CutLink();
        world.Pass(seconds);
        EXPECT_TRUE(Shows(ann, "CONNECTION LOST"));
        EXPECT_TRUE(Shows(bob, "CONNECTION LOST"));
        game.Transport().RestoreLink();
        world.Pass(1.5);
        EXPECT_FALSE(ann.Shows("CONNECTION LOST") || bob.Shows("CONNECTION LOST"));
    }
};

TEST_F(OnlineMatch, AWholeQuickMatchChangesThePointsExactlyOnce) {
    PlaceBoth();
    ann.Jobs().hostSetup.ChooseArenaCombat(false);
    world.StartQuickMatch(ann, bob);
    // Kept from the start of the match, because the result is sent a second time below, when the
    // match is long over.
    const online::MatchIdentity match = ann.Jobs().session.Identity();
    std::optional<int64_t> announced;
    bob.Online().hooks.ownRankingChanged = [&](const auto& row) { announced = row->RankingPoints; };
    PlayToTheEnd();
    ASSERT_TRUE(BothAreOn(ScreenMode::Victory));
    world.Pass(4);

    const bool annWon = ann.GetMatch().ending.LocalPlayerWonMatch();
    const auto points = std::pair(Points(ann), Points(bob));
    EXPECT_EQ(points.first > 1000, annWon);
    EXPECT_EQ(points.second > 1000, !annWon);
    EXPECT_EQ(announced, points.second);
    EXPECT_EQ(bob.GetMatch().ending.Record().wins, annWon ? 0 : 1);
    EXPECT_EQ(bob.GetMatch().ending.Record().losses, annWon ? 1 : 0);

    const int submissions = ann.Calls("SubmitMatchResult");
    ann.GetMatch().ending.ShowVictory();
    // Bob sends the finished result once more, past his game and straight to the backend. The
    // server answers that it is processed, yet the points must stay as they were read above.
    const auto again = bob.Game().GetServices().matchResultBackend.SubmitForServerValidationAsync(
        {match.matchId, match.player1Id, match.player2Id, annWon ? match.player1Id : match.player2Id,
         annWon ? match.player2Id : match.player1Id, world.server.Now().ToIso()});
    world.Click(ann, "MAIN MENU");
    EXPECT_TRUE(again.Result().Processed);
    EXPECT_EQ(ann.Calls("SubmitMatchResult"), submissions);
    EXPECT_EQ(std::pair(Points(ann), Points(bob)), points);
    // Ann's way back to the menu must not take Bob off his own victory screen.
    EXPECT_TRUE(bob.IsOn(ScreenMode::Victory));
    EXPECT_TRUE(ann.Online().IsIdle() && bob.Online().IsIdle());
}

TEST_F(OnlineMatch, AWholePrivateMatchWithDuelsOfBothSidesIsNotRanked) {
    world.StartPrivateMatch(ann, bob);
    world.Stage(ann, [&] {
        // Each side gets a tank beside an enemy scout: Ann's at (3,3) next to (4,3), Bob's at
        // (2,1) next to (1,1). That gives both a good attack, so both begin at least one duel.
        ann.Place(AnnsMech, Player::P1, UnitType::Tank)->JarekBreachingOrder = true;
        ann.Place(BobsMech, Player::P2, UnitType::Scout);
        ann.Place({1, 1}, Player::P1, UnitType::Scout);
        ann.Place({2, 1}, Player::P2, UnitType::Tank);
    });
    auto duels = PlayToTheEnd();
    EXPECT_TRUE(BothAreOn(ScreenMode::Victory));
    EXPECT_GT(duels[&ann], 0);
    EXPECT_GT(duels[&bob], 0);
    world.Pass(4);
    // Neither was given points beforehand, so a row for either of them could come only from this
    // match.
    EXPECT_FALSE(Points(ann) || Points(bob));
}

TEST_F(OnlineMatch, TheGuestSteersItsFighterOnTheHostAndItsRetreatPassesTheTurn) {
    world.StartPrivateMatch(ann, bob);
    BeginDuel(bob);
    // The position is read from Ann's game although Bob steers, which shows that his key reached
    // the host. Moving up lowers y.
    const Vec2 start = DuelOf(ann).fighters.attacker.position;
    bob.KeyDown(Key::Up);
    world.Pass(0.5, DuelFrame);
    bob.KeyUp(Key::Up);
    // With the countdown this is over 30 s in the arena, more than the 20 s of a turn. If the
    // clock ran on during duels, the turn would be lost before the retreat.
    world.Pass(25, 0.25);
    const Vec2 end = DuelOf(ann).fighters.attacker.position;
    EXPECT_LT(end.y, start.y - 10);
    // Bob's copy of the fighter may differ a little from the host's, so it is compared within 1
    // and not exactly.
    EXPECT_NEAR(DuelOf(bob).fighters.attacker.position.y, end.y, 1);

    Retreat(ann);
    EXPECT_TRUE(BothAreOn(ScreenMode::Arena)) << "only the attacker may retreat, and the turn clock stands still";
    Retreat(bob);
    EXPECT_TRUE(BothAreOn(ScreenMode::Board));
    EXPECT_EQ(bob.Model().Turn(), Player::P1);
    EXPECT_EQ(SecondsLeft(bob), 20);
}

TEST_F(OnlineMatch, EachSideChoosesOnlyItsOwnAircraftDrop) {
    world.StartPrivateMatch(ann, bob);
    world.Stage(ann, [&] {
        // One loaded aircraft for each side, far apart, so that each in turn has to choose where
        // its soldier lands.
        for (const auto& [cell, side] : {std::pair{GridPos{1, 1}, Player::P1}, {{6, 5}, Player::P2}})
            ann.Place(cell, side, UnitType::Aircraft)->TryLoadCargo(ann.Model().CreateUnit(side, UnitType::Soldier));
    });
    world.Move(ann, {1, 1}, {2, 1});
    EXPECT_EQ(bob.State().interaction.target.kind, match::TargetKind::None);
    // Ann leaves her choice open until the 20 s are over. The timeout has to drop the choice along
    // with the turn, or it would still be open while Bob plays.
    world.Pass(20.5);
    EXPECT_EQ(ann.State().status.Text(), "Player 1 ran out of time.");
    EXPECT_EQ(ann.State().interaction.target.kind, match::TargetKind::None);

    world.Move(bob, {6, 5}, {5, 5});
    // A pause that is asked for and declined in the middle of Bob's choice must not close it: his
    // click on (4,5) afterwards still lands the soldier, also in Ann's model.
    world.Click(ann, "REQUEST PAUSE");
    world.Click(bob, "DECLINE");
    bob.ClickCell({4, 5});
    world.Settle();
    EXPECT_TRUE(ann.Model().HoldsUnitOf({4, 5}, Player::P2));
    EXPECT_EQ(bob.Model().Turn(), Player::P1);
}

TEST_F(OnlineMatch, TheGuestsTaliaChoosesHerRetreatAfterADuelAlsoIfTheNewsWasLost) {
    world.StartPrivateMatch(ann, bob);
    // The first round tells Bob of the duel's end over a working link, the second while his link
    // is cut. Both must leave him with the same choice.
    for (const bool isLost : {false, true}) {
        world.Stage(ann, [&] {
            ann.Place(AnnsMech, Player::P1, UnitType::Mech);
            const UnitPtr talia = ann.Place(BobsMech, Player::P2, UnitType::Soldier);
            talia->ApplyOfficer(OfficerCatalog::Create(OfficerCatalog::TaliaRourke));
            talia->TaliaHiddenUntilRound = 9;
            talia->TaliaHiddenAttackAvailable = true;
            ann.Model().PassTurn();
        });
        world.Move(bob, BobsMech, AnnsMech);
        world.Pass(DuelCountdown, 0.25);
        if (isLost) {
            bob.Transport().CutLink();
            // Bob's link is down, so his retreat is handed to Ann's arena directly. The duel ends
            // at the host while Bob's game still shows it, and he learns of the end and of his
            // open choice only on his return.
            ann.Game().Parts().arena.ReceiveOnlineArenaInput(Player::P2, {.Retreat = true});
            CutFor(bob, 2);
        } else {
            Retreat(bob);
            world.Pass(1);
        }
        ASSERT_EQ(bob.State().interaction.target.kind, match::TargetKind::TaliaRetreat) << isLost;
        bob.ClickCell({5, 4});
        world.Settle();
        EXPECT_TRUE(ann.Model().HoldsUnitOf({5, 4}, Player::P2));
        EXPECT_EQ(bob.Model().Turn(), Player::P1);
    }
}

TEST_F(OnlineMatch, TheHostsObjectiveVictoryReachesTheGuest) {
    world.StartPrivateMatch(ann, bob);
    world.Stage(ann, [&] {
        ann.Place(AnnsMech, Player::P1, UnitType::Mech);
        // The goal lies on the free cell beside Ann's mech, so a single move wins without a fight.
        ann.Model().Specials[BobsMech] = SpecialTileType::VictoryGoal;
    });
    world.Move(ann, AnnsMech, BobsMech);
    EXPECT_TRUE(BothAreOn(ScreenMode::Victory));
}

TEST_F(OnlineMatch, AfterASkippedFrozenTurnTheGuestHasItsFullTime) {
    world.StartPrivateMatch(ann, bob);
    world.Stage(ann, [&] {
        // The frozen mech is the only unit placed for Ann, so after Bob's move her turn is skipped
        // and Bob moves again in round 2.
        ann.Place(AnnsMech, Player::P1, UnitType::Mech)->NyxFrozenUntilRound = 3;
        ann.Place(BobsMech, Player::P2, UnitType::Mech);
        ann.Model().PassTurn();
    });
    world.Pass(10);
    EXPECT_TRUE(Shows(bob, "10"));
    world.Move(bob, BobsMech, {5, 3});
    EXPECT_EQ(bob.State().status.Text(), "Your turn.");
    EXPECT_EQ(bob.Model().Round(), 2);
    // Bob had used 10 s before his move. The skipped turn must restart the clock, or he would
    // begin round 2 with about 10 s instead of 20.
    EXPECT_EQ(SecondsLeft(bob), 20);
}

TEST_F(OnlineMatch, ThePauseCanBeDeclinedThenAgreedOnceAndSurvivesACut) {
    world.StartPrivateMatch(ann, bob);
    StageSkirmish();
    world.Click(ann, "REQUEST PAUSE");
    EXPECT_TRUE(Shows(ann, "PAUSE REQUESTED"));
    world.Click(bob, "DECLINE");
    world.Pass(12);
    AgreeOnAPause();
    EXPECT_TRUE(Shows(bob, "Resuming in 60 seconds"));
    // A move during the pause is ignored: after the pause the mech still stands at (3,3).
    world.Move(ann, AnnsMech, {2, 3});
    CutFor(ann, 10);
    // The cut takes 10 + 1.5 s, and 47 more make 58.5 of the pause's 60 s. The 2 s further down
    // end it at 60.5, so the cut has neither stopped nor lengthened the pause.
    world.Pass(47);
    EXPECT_TRUE(Shows(ann, "AGREED PAUSE") && Shows(bob, "AGREED PAUSE"));

    world.Pass(2);
    EXPECT_TRUE(ann.Model().UnitAt(AnnsMech));
    EXPECT_EQ(bob.Model().Turn(), Player::P1);
    // Some 12 s of the turn were gone before the pause. It resumes with the full 20 s, and it is
    // still Ann's.
    EXPECT_EQ(SecondsLeft(bob), 20);
    EXPECT_FALSE(ann.Shows("PAUSE") || bob.Shows("PAUSE"));
}

TEST_F(OnlineMatch, APauseOfferThatCrossesADuelsStartWaitsForItsEnd) {
    world.StartPrivateMatch(ann, bob);
    StageSkirmish();
    // The clicks go to Ann's game alone and the world is not run on, so Bob asks for his pause
    // before news of the duel can reach him.
    ann.ClickCell(AnnsMech);
    ann.ClickCell(BobsMech);
    bob.Jobs().turnClock.RequestPause();
    world.Pass(DuelCountdown, 0.25);
    EXPECT_TRUE(BothAreOn(ScreenMode::Arena));
    Retreat(ann);
    EXPECT_TRUE(Shows(ann, "PAUSE FOR 60 SECONDS?"));
    EXPECT_TRUE(Shows(bob, "PAUSE REQUESTED"));
}

TEST_F(OnlineMatch, PlayGoesOnAfterACutOnTheBoardAndAServerRestart) {
    world.StartQuickMatch(ann, bob);
    StageSkirmish();
    bob.Transport().CutLink();
    // Played straight after the cut, before Ann's game has noticed it. Bob misses the move and
    // must get it with the state he receives on his return.
    ann.GetMatch().cells.OnCell(AnnsMech);
    ann.GetMatch().cells.OnCell({2, 3});
    CutFor(bob, 30);
    EXPECT_EQ(ann.State().status.Text(), "Opponent reconnected.");
    EXPECT_EQ(bob.Hash(), ann.Hash());
    // The cut lasted longer than a whole turn of 20 s, yet Bob's turn is still there with nearly
    // all its time.
    EXPECT_GE(SecondsLeft(bob), 19);

    world.server.Restart();
    world.Pass(3);
    world.Move(bob, BobsMech, {5, 3});
    EXPECT_TRUE(ann.Model().UnitAt({5, 3}));
    // The forfeit comes after the restart, so it is counted only if the server still knows the
    // match.
    ann.GetMatch().starter.AbandonMatchToMenu(true);
    world.Pass(3);
    EXPECT_GT(Points(bob), Points(ann));
}

// What online play writes on the board's status line is kept in both languages and turns with a switch.
TEST_F(OnlineMatch, TheBoardsStatusLineTurnsWithTheLanguage) {
    struct Case {
        std::function<void()> cause;
        std::string german, english;
    };
    // The causes run in this order in one and the same match. The forfeit ends it and so must stay
    // last.
    const Case cases[] = {
        {[&] { world.Pass(20.5); }, "Zeit von Spieler 1 abgelaufen.", "Player 1 ran out of time."},
        {[&] { CutFor(bob, 30); }, "Gegenseite wieder verbunden.", "Opponent reconnected."},
        {[&] {
             world.Click(bob, "MAIN MENU");
             bob.GetMatch().starter.AbandonMatchToMenu(true);
             world.Pass(3);
         },
         "Die Gegenseite hat aufgegeben. Der Sieg und die Punkte wurden gewertet.",
         "The opponent forfeited. The win and points were awarded."},
    };
    PlaceBoth();
    world.StartQuickMatch(ann, bob);
    for (const Case& shown : cases) {
        shown.cause();
        Localization::SetCurrent(GameLanguage::German);
        EXPECT_EQ(ann.State().status.Text(), shown.german);
        // The language is shared by both games and outlives the loop pass. English has to be back
        // before the next cause, because CutFor looks for the English banner.
        Localization::SetCurrent(GameLanguage::English);
        EXPECT_EQ(ann.State().status.Text(), shown.english);
    }
}

TEST_F(OnlineMatch, AnUnrankedMatchDoesNotAnnounceTheReturn) {
    world.StartPrivateMatch(ann, bob);
    CutFor(bob, 5);
    // The same return in a quick match does put this line on the board.
    EXPECT_NE(ann.State().status.Text(), "Opponent reconnected.");
}

TEST_F(OnlineMatch, ADuelStandsStillDuringACutEvenIfItsStartWasLost) {
    world.StartPrivateMatch(ann, bob);
    StageSkirmish();
    bob.Transport().CutLink();
    // Bob's link is already down when Ann attacks, so he first hears of the duel when he is back.
    ann.GetMatch().cells.OnCell(AnnsMech);
    ann.GetMatch().cells.OnCell(BobsMech);
    CutFor(bob, 2);
    ASSERT_TRUE(BothAreOn(ScreenMode::Arena));

    world.Pass(DuelCountdown, 0.25);
    CutFor(ann, 20);
    ASSERT_TRUE(BothAreOn(ScreenMode::Arena));
    // After the cut the world has run for only 1.5 s, less than the 5 s of countdown. A duel begun
    // anew would still be counting down here.
    EXPECT_TRUE(bob.Game().Parts().arena.Current().HasFightBegun()) << "the guest's duel began anew";
    Retreat(ann);
    EXPECT_TRUE(BothAreOn(ScreenMode::Board));
    EXPECT_EQ(bob.Hash(), ann.Hash());
}

TEST_F(OnlineMatch, WhoStaysThroughTheGraceWinsThePoints) {
    PlaceBoth();
    world.StartQuickMatch(ann, bob);
    ann.Transport().CutLink();
    world.Pass(59);
    EXPECT_TRUE(Shows(bob, "victory in 1 seconds"));
    EXPECT_TRUE(Shows(ann, "Your connection to the server is interrupted.\nReconnecting · "));
    EXPECT_FALSE(ann.Shows("victory")) << "the game that is away was promised the win";
    EXPECT_EQ(ann.State().status.Text(), "Connection interrupted. Waiting 60 seconds for reconnection …");
    // Pressed one second before the grace ends. The question whether to forfeit must not stay open
    // over the victory that follows.
    bob.Press(Key::Escape);
    world.Pass(4);
    EXPECT_TRUE(bob.IsOn(ScreenMode::Victory));
    EXPECT_FALSE(bob.Shows("Forfeit match?"));
    EXPECT_EQ(bob.State().status.Text(), "The opponent did not return. The win and points were awarded.");
    EXPECT_EQ(ann.State().status, online::OwnConnectionLostMessage());
    // Ann's own game has run through the same 60 s, but the side that is cut off must not claim a
    // win.
    EXPECT_EQ(ann.Calls("SubmitDisconnectWin"), 0);
    EXPECT_GT(Points(bob), 1000);
    EXPECT_LT(Points(ann), 1000);
    EXPECT_GE(bob.Calls("ReportMatchPresence"), 6);
}

TEST_F(OnlineMatch, ASeatThatTheServerShedsWaitsLongerEachTimeAndStillComesBackInTime) {
    world.StartPrivateMatch(ann, bob);
    const int dials = bob.Transport().dials;
    bob.Transport().ShedLink();
    world.Pass(0.5);
    EXPECT_TRUE(Shows(bob, "The server is busy and closed the connection."));
    EXPECT_EQ(bob.State().status.Text(), online::ServerBusyMessage().Text());
    EXPECT_TRUE(Shows(ann, "The opponent lost connection."));

    // About 1, 2, 4, 8 and 16 s apart: five dials where one a second would have made fifty.
    world.Pass(49.5);
    // Waits of 1, 2, 4, 8 and 16 s add up to 31 s; the next, of 32 s, would end at about 63 s,
    // after these 50. Five dials are expected, and one more or less is let pass because the waits
    // are not exact.
    EXPECT_LE(bob.Transport().dials - dials, 6);
    EXPECT_GE(bob.Transport().dials - dials, 4);
    EXPECT_TRUE(Shows(bob, "The server is busy and closed the connection."));

    // The next wait would end after the grace: from 5 s before its end the seat is dialled every second.
    world.Pass(7);
    bob.Transport().RestoreLink();
    // 0.5, 49.5, 7 and 1.5 s make 58.5, so the seat is back just within the 60 s of grace.
    world.Pass(1.5);
    EXPECT_FALSE(ann.Shows("CONNECTION LOST") || bob.Shows("CONNECTION LOST"));
    EXPECT_TRUE(BothAreOn(ScreenMode::Board));
    EXPECT_EQ(bob.Hash(), ann.Hash());

    // A drop without the server's word is dialled again at once, as before.
    bob.Transport().CutLink();
    world.Pass(2);
    bob.Transport().RestoreLink();
    world.Pass(1.5);
    EXPECT_FALSE(ann.Shows("CONNECTION LOST") || bob.Shows("CONNECTION LOST"));
}

/// A private match (false) or a quick match (true) in which the relay sheds a seat.
class ShedSeat : public OnlineMatch, public testing::WithParamInterface<bool> {
protected:
    // Points are set for private matches too; there they are not read again.
    void SetUp() override {
        PlaceBoth();
        GetParam() ? world.StartQuickMatch(ann, bob) : world.StartPrivateMatch(ann, bob);
    }

    void ShedBob() {
        bob.Transport().ShedLink();
        world.Pass(0.5);
    }

    std::string AnnsWin() const {
        return GetParam() ? "The opponent did not return. The win and points were awarded."
                          : "The opponent did not return. You win by disconnect.";
    }

    /// Bob is back in the menu with the message, in both languages, and has claimed nothing.
    void ExpectBobEndedWith(const core::TextPair& message) {
        EXPECT_TRUE(bob.IsOn(ScreenMode::Menu));
        EXPECT_TRUE(bob.Online().IsIdle());
        EXPECT_EQ(bob.State().status, message);
        EXPECT_TRUE(Shows(bob, message.english));
        EXPECT_EQ(bob.Calls("SubmitDisconnectWin") + bob.Calls("SubmitMatchResult"), 0);
        EXPECT_FALSE(bob.Shows("Trying again") || bob.Shows("WIN") || bob.Shows("gewinnt"));
    }

    // Waits up to one second longer than the grace. Points are checked for the quick match only,
    // as a private one leaves them alone.
    void ExpectAnnWins() {
        ASSERT_TRUE(world.PassUntil([&] { return ann.IsOn(ScreenMode::Victory); },
                                    online::Departure::TechnicalDisconnectGracePeriodSeconds + 1));
        EXPECT_EQ(ann.State().status.Text(), AnnsWin());
        if (GetParam()) {
            EXPECT_GT(Points(ann), 1000);
        }
    }
};

// Away from the relay, Bob cannot tell which of the two left, and the relay took Ann's word that she stayed.
TEST_P(ShedSeat, ASeatStillAwayWhenTheGraceEndsClaimsNoWinAndTheOtherWins) {
    ShedBob();
    // Counted from half a second after the loss, so Bob's grace is surely over at the end of this
    // wait.
    world.Pass(online::Departure::TechnicalDisconnectGracePeriodSeconds);
    ExpectBobEndedWith(online::OwnConnectionLostMessage());
    EXPECT_EQ(bob.State().status.german,
              "Deine Verbindung zum Server ist abgebrochen. Die Online-Partie wurde beendet.");
    ExpectAnnWins();
    if (GetParam()) {
        EXPECT_LT(Points(bob), 1000);
    }
}

// Once the relay has given the seat up, no dial can bring it back: Bob hears so at once, and Ann wins after the grace.
TEST_P(ShedSeat, ASeatThatTheRelayGaveUpIsToldAsLostAndDialledNoMore) {
    ShedBob();
    // Without its token the server no longer accepts the seat. The link is then restored, so that
    // Bob's next dial gets through and is refused instead of failing on the way.
    world.server.Store().Execute("DELETE FROM session_tokens WHERE player_id = ?", bob.PlayerId());
    bob.Transport().RestoreLink();
    ASSERT_TRUE(world.PassUntil([&] { return !bob.IsOn(ScreenMode::Board); }, 5));
    ExpectBobEndedWith(online::SeatLostMessage());
    const int dials = bob.Transport().dials;
    ExpectAnnWins();
    // Ann's win takes up to the rest of the grace, time enough for further dials if Bob's game
    // still tried.
    EXPECT_EQ(bob.Transport().dials, dials);
}

INSTANTIATE_TEST_SUITE_P(OnlineMatch, ShedSeat, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& kind) { return kind.param ? "Quick" : "Private"; });

// Whichever side's seat comes back, the board no longer says that the server is busy. (In a quick match the return is
// announced in its place.)
TEST_F(OnlineMatch, TheBusyLineGoesWithTheReturn) {
    world.StartPrivateMatch(ann, bob);
    const std::pair<OnlineGame*, std::string> turnLines[] = {{&ann, "Player 1 turn."}, {&bob, "Waiting for opponent."}};
    for (const auto& [shed, turnLine] : turnLines) {
        shed->Transport().ShedLink();
        world.Pass(3);
        EXPECT_EQ(shed->State().status, online::ServerBusyMessage());
        shed->Transport().RestoreLink();
        ASSERT_TRUE(world.PassUntil([seat = shed] { return !seat->Jobs().state.session.serverBusy; }, 10));
        world.Pass(0.5);
        EXPECT_FALSE(ann.Shows("CONNECTION LOST") || bob.Shows("CONNECTION LOST"));
        EXPECT_EQ(shed->State().status.Text(), turnLine);
        EXPECT_FALSE(shed->Shows("The server is busy")) << turnLine;
    }
}

TEST_F(OnlineMatch, ASilentLinkEndsAPrivateMatchUnrankedWithTheBanner) {
    ann.Jobs().hostSetup.ChooseArenaCombat(false);
    world.StartPrivateMatch(ann, bob);
    bob.Transport().SilenceLink();
    // A silent link brings no word of a loss, so the limit allows for noticing the silence on top
    // of the 60 s of grace.
    ASSERT_TRUE(world.PassUntil([&] { return ann.IsOn(ScreenMode::Victory); }, 80));
    EXPECT_EQ(ann.State().status.Text(), "The opponent did not return. You win by disconnect.");
    EXPECT_TRUE(Shows(ann, "WIN"));
    EXPECT_EQ(ann.Calls("SubmitDisconnectWin") + ann.Calls("SubmitMatchResult"), 0);
    world.Pass(3.5);
    EXPECT_TRUE(ann.IsOn(ScreenMode::Menu) && ann.Online().IsIdle());
}

TEST_F(OnlineMatch, AForfeitCountsOnceAndNoLateStateBringsTheLeaverBack) {
    PlaceBoth();
    world.StartQuickMatch(ann, bob);
    // The first forfeit is answered with a refusal, so the game has to send it again: two calls,
    // yet one loss.
    bob.Transport().AnswerNext("SubmitForfeit", {200, R"({"Status":"REJECTED"})"});
    world.Click(bob, "MAIN MENU");
    EXPECT_TRUE(Shows(bob, "Forfeit match?"));
    // Ann's state is sent just before Bob leaves and may arrive after it. It must not put him back
    // on the board.
    ann.Jobs().sync.PublishState();
    bob.GetMatch().starter.AbandonMatchToMenu(true);
    world.Pass(3);

    EXPECT_TRUE(bob.IsOn(ScreenMode::Menu) && bob.Online().IsIdle());
    EXPECT_EQ(bob.Calls("SubmitForfeit"), 2);
    EXPECT_TRUE(ann.IsOn(ScreenMode::Victory));
    EXPECT_EQ(ann.State().status.Text(), "The opponent forfeited. The win and points were awarded.");

    const auto afterForfeit = Points(ann);
    // Both go back to 1000, then one ordinary ranked win is played for Ann. Ending at the same
    // number as after the forfeit proves that it was worth exactly one win.
    PlaceBoth();
    support::PlayRanked(world.server, ann.PlayerId(), bob.PlayerId());
    EXPECT_EQ(Points(ann), afterForfeit) << "the forfeit and the claim together are worth one win";
}

TEST_F(OnlineMatch, AResultIsResentWhilePendingAndOnceAfterEachError) {
    world.StartQuickMatch(ann, bob);
    bob.Transport().offline = true;
    ann.Transport().RefuseNext("SubmitMatchResult", {protocol::FailureReason::ScriptError, "Busy."});
    ann.Model().EndMission("Spieler 1 gewinnt");
    ann.Jobs().sync.PublishState();
    ann.GetMatch().ending.ShowVictory();
    world.Pass(30);
    // One refused call, then seven in 30 s while the server waits for the other side's word.
    EXPECT_EQ(ann.Calls("SubmitMatchResult"), 1 + 7);
    // Bob is offline, so both calls fail: the first and the single repeat after an error.
    EXPECT_EQ(bob.Calls("SubmitMatchResult"), 2);
    EXPECT_FALSE(Points(ann));

    bob.Transport().offline = false;
    // Bob now names player 1 the winner, as Ann did. Only with both reports are the points given.
    bob.Online().ReportOnlineMatchResult(1);
    world.Settle();
    EXPECT_GT(Points(ann), Points(bob));
}

} // namespace
} // namespace zentara::e2e
