/*
 * Plays arena duels through the whole game, with keys, mouse, fingers and frames, and checks what
 * the screen shows and what the board keeps afterwards. Most tests stage a clash on the board,
 * start the duel, set fighters to the state they need and let frames run until the screen changes.
 * The tests about late pictures put a real worker behind the canvas and hold it back, so the arena
 * is current while the board is still shown. Input helpers also run frames, so the order of
 * presses and checks matters.
 */
#include "arena/ArenaLayout.h"
#include "game/GameParts.h"
#include "platform/FrameComparison.h"
#include "rules/OfficerCatalog.h"
#include "support/game/DuelStaging.h"
#include "support/game/GameDriver.h"
#include "support/screen/PictureHold.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace zentara::arena {
namespace {

using namespace rules;
using enum UnitType;
using platform::Key;
using support::Clash;
using support::Officer;
using ui::ScreenMode;

class ArenaScreenTest : public testing::Test, public support::GameDriver {
protected:
    // Checked as each test is torn down, so an exception the game caught and counted still fails
    // the test that caused it.
    ~ArenaScreenTest() override { EXPECT_EQ(ExceptionCount(), 0); }

    Arena& GetArena() { return Game().Parts().arena; }
    match::MatchState& State() { return GetMatch().state; }
    ZentarisModel& Model() { return State().model; }
    // Refers into the current duel, so a reference taken from it belongs to that duel alone.
    BySide<Fighter>& Fighters() { return GetArena().Current().duel.State().fighters; }

    bool AwaitBoard() {
        return AdvanceUntil([&] { return CurrentScreen() == ScreenMode::Board; });
    }

    /// As in the window: pictures are made on the worker, and those of the board are all there. The arena is on
    /// ground that has a picture of its own, which nothing has asked for yet.
    platform::PictureWorker& ShowCompleteBoard(support::Contender attacker = {Tank}) {
        GetPlatform().StartPictureWorker();
        support::StageClash(GetMatch(), {attacker, {Scout}, Player::P1, false, "forest"});
        // A picture once made may bring the next to be asked for, such as its scaling.
        for (int round = 0; round < 10 && (round == 0 || GetPlatform().GetCanvas().WaitsForPictures()); ++round) {
            // The first round runs unconditionally, because pictures are asked for by drawing and
            // nothing has been drawn yet. The limit of ten rounds keeps a picture that never
            // arrives from hanging the test.
            GetPlatform().GetPictureWorker()->WaitUntilIdle();
            Screenshot();
        }
        return *GetPlatform().GetPictureWorker();
    }

    /// Starts a duel whose arena shows only once the screen has waited its longest for the pictures, and answers the
    /// game time of its first frame on the screen, where the player sees the countdown start.
    double ShowArenaLate(support::Contender attacker) {
        // The hold is taken only once the board is complete, so just the arena's pictures are
        // late.
        support::PictureHold hold(ShowCompleteBoard(attacker));
        GetArena().StartArena(Clash::From, Clash::To, 0);
        const double startedAt = GetClock().GameTime();
        while (Game().Parts().shownScreen.Shown() != ScreenMode::Arena)
            Frame();
        // Proves that the screen changed because the wait ran out and not because the pictures
        // came after all.
        EXPECT_GE(GetClock().GameTime() - startedAt, game::ShownScreen::LongestWaitSeconds);
        return GetClock().GameTime();
    }

    // The value before any frame of the countdown has run; tests compare with it to see whether
    // the duel has started to move.
    static constexpr float CountdownAtStart = ArenaCountdownActionDelay + ArenaCountdownFightDuration;
    static constexpr std::string_view ArenaText = "AMMO 8";
    static constexpr std::string_view BoardText = "ROUND 01 / 20";
};

TEST_F(ArenaScreenTest, AnAttackIsCountedDownFoughtAndWrittenToTheBoard) {
    support::StageClash(GetMatch(), {{Tank}, {Scout}});
    const UnitPtr tank = Model().Board[Clash::From];
    for (const GridPos cell : {Clash::From, Clash::To})
        Click(Game().Parts().boardScreen.GetBoardLayout().CellRect(cell));
    ASSERT_EQ(CurrentScreen(), ScreenMode::Arena);

    // Space stays down through the countdown. The ammunition must still read 8 at each count, so a
    // held trigger fires nothing before the fight.
    KeyDown(Key::Space);
    // Neither pausing nor retreating may work yet: the counts below would stop or the arena would
    // close.
    Press(Key::Escape);
    Click(RetreatButtonRect);
    for (const char* count : {"3", "2", "1"}) {
        EXPECT_EQ(FindText(count).text, count);
        EXPECT_TRUE(Shows("AMMO 8"));
        Advance(1);
    }
    EXPECT_TRUE(Shows("FIGHT!"));
    // Gives the second player's unit its single shot, which accounts for the damage to the tank
    // and the one shot in the statistics.
    Press(Key::Enter);

    ASSERT_TRUE(AwaitBoard());
    // Compares pointers: the very same unit moves to the conquered cell, so its other state goes
    // with it.
    EXPECT_EQ(Model().Board[Clash::To], tank);
    EXPECT_FALSE(Model().Board[Clash::From]);
    // Only one shot was fired at the tank, costing it between 0.7 and 1.1.
    EXPECT_NEAR(tank->Hp, static_cast<float>(UnitRules::For(Tank).Hp) - 0.9f, 0.2f);
    EXPECT_EQ(Model().Turn(), Player::P2);
    EXPECT_EQ(State().statistics.p2.losses, 1);
    EXPECT_EQ(State().statistics.p2.shots, 1);
    EXPECT_GT(State().statistics.p1.hits, 1);
}

TEST_F(ArenaScreenTest, TheBoardStaysUntilTheArenaHasItsGroundCoverAndFighters) {
    platform::PictureWorker& worker = ShowCompleteBoard();
    support::PictureHold hold(worker);
    for (const GridPos cell : {Clash::From, Clash::To})
        Click(Game().Parts().boardScreen.GetBoardLayout().CellRect(cell));
    // The game is already in the arena here, while the picture shown below is still the board.
    ASSERT_EQ(CurrentScreen(), ScreenMode::Arena);
    for (int frame = 0; frame < 3; ++frame) {
        Screenshot();
        EXPECT_FALSE(Shows(ArenaText)) << "an arena without its ground";
        EXPECT_TRUE(Shows(BoardText)) << AllText();
    }
    // A key press runs a frame too, and even that must not move the countdown while the player
    // cannot see it.
    KeyDown(Key::D);
    EXPECT_EQ(GetArena().Current().countdownRemaining, CountdownAtStart) << "nothing runs unseen";

    hold.Release();
    // Real time, not game time, since the worker makes its pictures on its own thread. Ten seconds
    // only bound a failure.
    const auto start = std::chrono::steady_clock::now();
    while (!Shows(ArenaText) && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        Screenshot();
    ASSERT_TRUE(Shows(ArenaText));
    // Kept before the worker finishes what is left, so a picture that pops in late shows up as a
    // difference between the two frames.
    const platform::Bitmap first = GetPlatform().PaintedPixels();
    worker.WaitUntilIdle();
    Screenshot();
    const platform::FrameDifference difference = CompareFrames(first, GetPlatform().PaintedPixels(), {});
    EXPECT_EQ(difference.unmatched, 0) << "the first frame of the arena lacks what the later one shows";
    Frame();
    EXPECT_LT(GetArena().Current().countdownRemaining, CountdownAtStart);
}

TEST_F(ArenaScreenTest, WhileTheAttackIsChosenTheArenasGroundIsMadeAhead) {
    platform::PictureWorker& worker = ShowCompleteBoard();
    const board::BoardLayout layout = Game().Parts().boardScreen.GetBoardLayout();
    Click(layout.CellRect(Clash::From));
    // Only the attacker is chosen so far. Each round finishes what the last drawing asked for and
    // draws again, so pictures that depend on others get their turn before the target is clicked.
    for (int round = 0; round < 3; ++round) {
        worker.WaitUntilIdle();
        Screenshot();
    }
    Click(layout.CellRect(Clash::To));
    ASSERT_EQ(CurrentScreen(), ScreenMode::Arena);
    // What is left is to scale what has its pixels, all asked for at once; the ground and the cover would need
    // another round, to be made first.
    worker.WaitUntilIdle();
    Screenshot();
    EXPECT_TRUE(Shows(ArenaText)) << AllText();
}

TEST_F(ArenaScreenTest, AnArenaWhosePicturesAreLateShowsWithoutThemAfterAWhile) {
    platform::PictureWorker& worker = ShowCompleteBoard();
    support::PictureHold hold(worker);
    GetArena().StartArena(Clash::From, Clash::To, 0);
    // Two halves only reach the longest wait, and the board still stands then; the third half
    // further down goes past it.
    for (int frame = 0; frame < 2; ++frame) {
        Frame(game::ShownScreen::LongestWaitSeconds / 2);
        Screenshot();
        EXPECT_TRUE(Shows(BoardText));
    }
    EXPECT_EQ(GetArena().Current().countdownRemaining, CountdownAtStart);
    Frame(game::ShownScreen::LongestWaitSeconds / 2);
    Screenshot();
    EXPECT_TRUE(Shows(ArenaText)) << AllText();
    EXPECT_FALSE(Shows(BoardText));
}

// One officer whose special falls due at a set time: where a fighter keeps that time, and how many
// seconds after the start of the fight it should be.
struct LateSpecial {
    std::string_view officerId;
    double (*dueAt)(const Fighter&);
    double intoTheFight;

    // GoogleTest finds this by argument-dependent lookup and names the officer in its messages
    // instead of printing the raw bytes.
    friend void PrintTo(const LateSpecial& special, std::ostream* out) { *out << special.officerId; }
};

const LateSpecial LateSpecials[] = {
    {OfficerCatalog::KaelDraven, [](const Fighter& kael) { return kael.specialShotReadyAt; }, 6},
    {OfficerCatalog::ElaraVoss, [](const Fighter& elara) { return elara.fireLine.readyAt; }, 3},
    {OfficerCatalog::LyraSen, [](const Fighter& lyra) { return lyra.lyraGate.nextGateAt; }, 6},
    {OfficerCatalog::TaliaRourke, [](const Fighter& talia) { return talia.taliaDrones.deployAt; }, 6},
    {OfficerCatalog::MarcusRhen, [](const Fighter& marcus) { return marcus.marcusReserve.supplyAt; }, 6}};

class ArenaShownLate : public ArenaScreenTest, public testing::WithParamInterface<LateSpecial> {};

TEST_P(ArenaShownLate, ArmsTheSpecialAsLongIntoTheFightAsTheCountdownWaited) {
    const LateSpecial& special = GetParam();
    const double countdownShownAt = ShowArenaLate(Officer(special.officerId));
    // One frame shows that the countdown runs from now on, so the due time is final when it is
    // compared.
    Frame();
    ASSERT_LT(GetArena().Current().countdownRemaining, CountdownAtStart);
    // The time spent waiting for pictures must be added in full. For an entry with 6, the special
    // is due 6 s after the countdown the player saw has let the fight begin, not 6 s after the
    // duel was created.
    EXPECT_NEAR(special.dueAt(Fighters().attacker), countdownShownAt + ArenaCountdownActionDelay + special.intoTheFight,
                1e-9);
}

INSTANTIATE_TEST_SUITE_P(Officers, ArenaShownLate, testing::ValuesIn(LateSpecials),
                         [](const testing::TestParamInfo<LateSpecial>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the hyphens of the ids must go.
                             std::string name(info.param.officerId);
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(ArenaScreenTest, AShotJustBeforeTheFirstRamOfADuelShownLateStaysOrdinary) {
    // The first ram is due 6 s into the fight. A shot at 5.9 s is therefore still ordinary, and
    // one at 7.5 s is a ram shot.
    const double fightAt = ShowArenaLate(Officer(OfficerCatalog::KaelDraven)) + ArenaCountdownActionDelay;
    for (const auto& [intoTheFight, kind] : {std::pair{5.9, ShotKind::KaelShot}, {7.5, ShotKind::KaelRamShot}}) {
        // Advances by the difference to the clock, because the key presses of the round before
        // have used up frames of their own.
        Advance(fightAt + intoTheFight - GetClock().GameTime());
        KeyDown(Key::Space);
        KeyUp(Key::Space);
        const std::vector<Bullet>& bullets = GetArena().Current().duel.State().bullets;
        ASSERT_FALSE(bullets.empty()) << intoTheFight;
        EXPECT_EQ(bullets.back().kind, kind) << intoTheFight << " s into the fight";
    }
}

TEST_F(ArenaScreenTest, AnEndedDuelCanStillBeDrawnAsItEndedWhileTheBoardsPicturesAreMade) {
    StartFight(*this, {{Mech}, {Mech}});
    // An unusual value that can be found on the screen as text, and that only this duel could
    // show.
    Fighters().defender.hp = 1.5f;
    Click(RetreatButtonRect);
    ASSERT_EQ(CurrentScreen(), ScreenMode::Board);
    EXPECT_FALSE(GetArena().IsRunning());
    EXPECT_FALSE(Shows("HP 1.5"));
    // Drawn directly, as the game itself now shows the board. The ended duel must still be there
    // with its last values.
    Game().Parts().arenaScreen.Draw(Game().Parts().gui);
    EXPECT_TRUE(Shows("HP 1.5")) << AllText();
}

TEST_F(ArenaScreenTest, EachPlayersKeysSteerTheirOwnUnitAndFingersNeither) {
    // Here the second player attacks, so the arrow keys and the right shift belong to the attacker
    // and S to the defender.
    StartFight(*this, {{Mech}, {Mech}, Player::P2});
    KeyDown(Key::Up);
    KeyDown(Key::S);
    Press(Key::RightShift);
    TouchDown(TouchFireZone.Centre());
    // Both fighters start at a height of 215, and y grows downwards.
    EXPECT_LT(Fighters().attacker.position.y, 215);
    EXPECT_GT(Fighters().defender.position.y, 215);
    EXPECT_GT(Fighters().attacker.dash.cooldown, 0);
    EXPECT_EQ(Fighters().defender.dash.cooldown, 0);
    EXPECT_EQ(State().statistics.p1.shots + State().statistics.p2.shots, 0);
}

TEST_F(ArenaScreenTest, APlayerWhoIsAloneMayUseEitherSetOfKeys) {
    StartFight(*this, {{Mech}, {Mech}, Player::P1, true});
    const Fighter& own = Fighters().attacker;
    KeyDown(Key::Down);
    const float stride = own.position.y - 215;
    EXPECT_GT(stride, 0);
    // Down is still held, so this frame has both keys. The second stride must be as long as the
    // first, giving 215 + 2 strides and not 3.
    KeyDown(Key::S);
    EXPECT_NEAR(own.position.y, 215 + 2 * stride, 0.01f) << "both sets together are no faster";

    // Enter and the right shift steer the second player's unit when two people play; here they
    // fire and dash for the first player.
    Press(Key::Enter);
    Press(Key::RightShift);
    EXPECT_EQ(own.shots, 11);
    EXPECT_GT(own.dash.cooldown, 0);
}

TEST_F(ArenaScreenTest, FingersSteerTheDefenderAgainstTheComputerWhoCannotRetreat) {
    BecomeTouchDevice();
    StartFight(*this, {{Mech}, {Mech}, Player::P2, true});
    // The computer attacks as the second player, which leaves the defender to the person at the
    // screen.
    const Fighter& own = Fighters().defender;
    EXPECT_FALSE(Shows("WASD"));

    TouchDown({500, 600});
    // A second finger, dragged a long way while the first rests, must not move the unit from its
    // starting place.
    TouchDown({300, 600}, 1);
    TouchMove({300, 700}, 1);
    EXPECT_EQ(own.position, (Vec2{730, 215})) << "only the first finger steers";
    // This finger began as the steering one and keeps that role, so it moves the unit and leaves
    // all 12 shots.
    TouchMove(TouchFireZone.Centre());
    EXPECT_GT(own.position.x, 730);
    EXPECT_EQ(own.shots, 12) << "a finger that slides into the fire zone keeps steering";
    TouchUp(TouchFireZone.Centre());
    const Vec2 stopped = own.position;
    // A new finger put down in the same place does fire, without steering.
    TouchDown(TouchFireZone.Centre(), 2);
    EXPECT_EQ(own.position, stopped);
    EXPECT_EQ(own.shots, 11);
    TouchDown(TouchDashZone.Centre(), 3);
    EXPECT_GT(own.dash.cooldown, 0);

    // Neither the button nor the key may end the duel here.
    Tap(RetreatButtonRect);
    Press(Key::R);
    EXPECT_EQ(CurrentScreen(), ScreenMode::Arena);
}

TEST_F(ArenaScreenTest, PauseStopsTheFightButNotTheRetreat) {
    StartFight(*this, {{Mech}, {Mech}});
    Press(Key::Escape);
    KeyDown(Key::D);
    // D is held all the while, so the fighter would leave its starting x of 90 if the pause let
    // time through.
    Advance(0.2);
    EXPECT_TRUE(Shows("PAUSED"));
    EXPECT_EQ(Fighters().attacker.position.x, 90);
    Click(PauseButtonRect);
    EXPECT_GT(Fighters().attacker.position.x, 90);

    // Paused again on purpose: the retreat has to work from within the pause.
    Click(PauseButtonRect);
    Fighters().defender.hp = 1.5f;
    Click(RetreatButtonRect);
    ASSERT_EQ(CurrentScreen(), ScreenMode::Board);
    EXPECT_TRUE(Model().HoldsUnitOf(Clash::From, Player::P1));
    // The damage done before the retreat is written back to the board, and the turn still passes.
    EXPECT_EQ(Model().Board[Clash::To]->Hp, 1.5f);
    EXPECT_EQ(Model().Turn(), Player::P2);
}

TEST_F(ArenaScreenTest, APressThatEndsThePauseIsAllThatItsFrameDoes) {
    StartFight(*this, {{Mech}, {Mech}});
    KeyDown(Key::D);
    Click(PauseButtonRect);
    const float pausedAt = Fighters().attacker.position.x;
    // Only the press, without the release, so exactly the frame that ends the pause is looked at.
    // D is still held and may move the fighter from the next frame on.
    MouseDown(PauseButtonRect.Centre());
    EXPECT_FALSE(GetArena().Current().paused);
    EXPECT_EQ(Fighters().attacker.position.x, pausedAt);
    Frame();
    EXPECT_GT(Fighters().attacker.position.x, pausedAt);
}

TEST_F(ArenaScreenTest, AFingerPutDownBeforeTheFightOrInThePauseDoesNotSteer) {
    BecomeTouchDevice();
    support::StageClash(GetMatch(), {{Mech}, {Mech}, Player::P1, true});
    GetArena().StartArena(Clash::From, Clash::To, 0);
    const Fighter& own = Fighters().attacker;
    const Vec2 stick = TouchJoystickZone.Centre();
    // The stick pushed fully to the right.
    const Vec2 right = stick + Vec2{ArenaTouchController::JoystickRadius, 0};

    TouchDown(stick);
    // Runs through the whole countdown with the finger resting, so the fight is on when it moves.
    Advance(ArenaCountdownActionDelay + ArenaCountdownFightDuration);
    TouchMove(right);
    EXPECT_EQ(own.position.x, 90) << "put down in the countdown";
    TouchUp(right);

    Tap(PauseButtonRect);
    TouchDown(stick, 1);
    Tap(PauseButtonRect);
    TouchMove(right, 1);
    EXPECT_EQ(own.position.x, 90) << "put down in the pause";
    TouchUp(right, 1);

    // The same gesture with a finger put down during the fight does steer, which shows that the
    // two checks before it did not pass for lack of a working stick.
    TouchDown(stick, 2);
    TouchMove(right, 2);
    EXPECT_GT(own.position.x, 90);
}

TEST_F(ArenaScreenTest, ALongFrameDoesNotLetAFastBulletThrough) {
    // Highest speed and frames of a third of a second make the bullet travel far per frame. Moved
    // in one go it could jump over the target, so the hit shows that the way is covered in smaller
    // steps.
    State().options.arenaSpeed = 3;
    StartFight(*this, {{Aircraft}, {Mech}});
    Press(Key::Space);
    for (int frame = 0; frame < 4; ++frame)
        Frame(0.33);
    EXPECT_EQ(State().statistics.p1.hits, 1);
}

TEST_F(ArenaScreenTest, OutOfAmmunitionLeavesBothWhereTheyStood) {
    StartFight(*this, {{Mech}, {Mech}});
    // With no shots on either side and no bullet in flight, the next frame ends the duel.
    Fighters().attacker.shots = Fighters().defender.shots = 0;
    Fighters().attacker.hp = 0.01f;
    Frame();
    ASSERT_EQ(CurrentScreen(), ScreenMode::Board);
    // The 0.01 left in the arena comes back as 0.1.
    EXPECT_EQ(Model().Board[Clash::From]->Hp, 0.1f);
    EXPECT_TRUE(State().status.Text().starts_with("Arena ended – out of ammunition."));
}

TEST_F(ArenaScreenTest, WhenBothFallAnOfficerWithdrawsAndOnlyTheOtherIsLost) {
    DuelState& duel = StartFight(*this, {Officer(OfficerCatalog::JarekTal), {Mech}});
    const UnitPtr jarek = Model().Board[Clash::From];
    Fighters().attacker.hp = Fighters().defender.hp = 1;
    // Both stand on one spot with the bombardment due at once, so a single strike fells them
    // together.
    Fighters().defender.position = Fighters().attacker.position;
    duel.hazard.remaining = 0;
    ASSERT_TRUE(AwaitBoard());
    // Neither unit stays on the board, yet only the second player's counts as a loss; the officer
    // is marked as retreated instead.
    EXPECT_FALSE(Model().Board[Clash::From] || Model().Board[Clash::To]);
    EXPECT_TRUE(jarek->OfficerRetreated);
    EXPECT_EQ(State().status.Text(), jarek->Officer->RetreatStatusEnglish);
    EXPECT_EQ(State().statistics.p1.losses, 0);
    EXPECT_EQ(State().statistics.p2.losses, 1);
}

TEST_F(ArenaScreenTest, BringsTheBoardsEffectsAndLetsAHiddenTaliaSlipAway) {
    support::StageClash(GetMatch(), {Officer(OfficerCatalog::TaliaRourke), {Mech}});
    const UnitPtr talia = Model().Board[Clash::From];
    talia->TaliaHiddenUntilRound = 9;
    talia->TaliaHiddenAttackAvailable = talia->JarekBreachingOrder = true;
    Model().Board[Clash::To]->NyxFrozenUntilRound = 9;
    GetArena().StartArena(Clash::From, Clash::To, 0);
    // The order is used up by starting the duel, even before a shot is fired.
    EXPECT_FALSE(talia->JarekBreachingOrder);
    // Compared with the unit's plain configuration, to show that attacking from hiding raises the
    // damage.
    EXPECT_GT(Fighters().attacker.config.damage, ArenaConfig(*talia).damage);
    // A frozen defender enters the duel without ammunition.
    EXPECT_EQ(Fighters().defender.shots, 0);

    Advance(3.1);
    Press(Key::R);
    EXPECT_FALSE(talia->TaliaHiddenAttackAvailable);
    EXPECT_EQ(State().interaction.target.kind, match::TargetKind::TaliaRetreat);
    // The turn does not pass yet, because the first player still has to choose where the unit
    // slips away to.
    EXPECT_EQ(Model().Turn(), Player::P1);
}

TEST_F(ArenaScreenTest, ADuelThatTakesTheLastObjectiveWinsTheMatch) {
    support::StageClash(GetMatch(), {{Tank}, {Scout}});
    Model().Specials[Clash::To] = SpecialTileType::VictoryGoal;
    GetArena().StartArena(Clash::From, Clash::To, 0);
    KeyDown(Key::Space);
    Advance(3.1);
    // Set only after the countdown, with the trigger already held, so the next hit decides the
    // duel.
    Fighters().defender.hp = 0.01f;
    // Waits for whatever follows the arena; waiting for the board would miss the victory screen.
    ASSERT_TRUE(AdvanceUntil([&] { return CurrentScreen() != ScreenMode::Arena; }));
    EXPECT_EQ(CurrentScreen(), ScreenMode::Victory);
    // The model keeps its result in German, while the screen shows it in English.
    EXPECT_EQ(Model().Result(), "Spieler 1 gewinnt – alle Missionsziele erfüllt!");
    EXPECT_TRUE(Shows("Player 1 wins!")) << AllText();
}

TEST_F(ArenaScreenTest, ARestartResumesTheMatchBeforeTheDuel) {
    StartFight(*this, {{Tank}, {Mech}, Player::P1, true});
    // Damage that exists only in the running duel. After the restart the tank must have its full
    // health and its turn again.
    Fighters().attacker.hp = 1;
    Quit();
    Restart();
    ASSERT_TRUE(AwaitBoard());
    EXPECT_EQ(Model().Board[Clash::From]->Hp, static_cast<float>(UnitRules::For(Tank).Hp));
    EXPECT_EQ(Model().Turn(), Player::P1);
}

TEST_F(ArenaScreenTest, AGameEndedWithoutQuittingStillKeepsItsMatch) {
    support::StageClash(GetMatch(), {{Tank}, {Mech}, Player::P1, true});
    ASSERT_EQ(CurrentScreen(), ScreenMode::Board);
    // Stands for every change since the last save: only the end of the game can keep it now.
    Game().Parts().files.Finish();
    // With the saved matches deleted, a match found after the restart can only have been written
    // while the game ended.
    std::filesystem::remove_all(DataFolder() / "active-matches");
    Restart();
    ASSERT_TRUE(AwaitBoard());
    EXPECT_EQ(Model().Turn(), Player::P1);
}

} // namespace
} // namespace zentara::arena
