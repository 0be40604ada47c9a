/*
 * Plays the board screen through simulated clicks, drags, keys and touches, then checks the model,
 * the layout and the texts drawn. The BoardDriver base supplies a whole game, and the fixture
 * gives each test an empty board. Tests read the view through the first visible cell and the
 * number of visible rows and columns, and selection through the interaction state. Where the
 * screen relies on a story or an online match, a small stub is plugged into the board hooks. Many
 * steps build on the selection, zoom or turn left by the step before, so their order counts.
 */
#include "board/BoardScreen.h"
#include "board/BoardHooks.h"
#include "board/CellMarks.h"
#include "game/GameParts.h"
#include "rules/OfficerCatalog.h"
#include "support/game/BoardDriver.h"

#include <gtest/gtest.h>

namespace zentara::board {
namespace {

using namespace rules;
using match::TargetKind;
using platform::Key;
using support::BoardDriver;

class BoardScreenTest : public testing::Test, public BoardDriver {
protected:
    BoardScreenTest() { StartEmptyBoard(); }

    // The top-left visible cell, as row and column. Tests measure panning by it.
    GridPos FirstCell() { return {Layout().firstRow, Layout().firstColumn}; }
    BoardHooks& Hooks() { return Game().Parts().boardHooks; }
};

TEST_F(BoardScreenTest, AUnitDraggedOntoACellMovesThere) {
    const UnitPtr tank = Place({2, 2}, Player::P1, UnitType::Tank);
    Drag(CellCentre({2, 2}), CellCentre({3, 2}));
    EXPECT_EQ(Model().Board(3, 2), tank);
    EXPECT_EQ(Model().Turn(), Player::P2);
}

TEST_F(BoardScreenTest, TheReleaseOfAPressThatEndedTheTurnDoesNothing) {
    Place({2, 2}, Player::P1, UnitType::Soldier);
    Place({3, 2}, Player::P2, UnitType::Mech);
    ClickCell({2, 2});
    // The press attacks the mech and so ends the turn. The release over an empty cell must not
    // then count as a tap that inspects it.
    Drag(CellCentre({3, 2}), CellCentre({5, 5}));
    EXPECT_EQ(Model().Turn(), Player::P2);
    EXPECT_FALSE(State().TryGetBoardDetail());
}

TEST_F(BoardScreenTest, ADraggedEmptyCellPansAndATappedOneIsInspected) {
    StartEmptyBoard(24, 24);
    // Dragging from (5, 5) to (2, 3) moves the map three rows up and two columns left, which makes
    // (3, 2) the first cell. The extra five pixels carry the drag slightly past that point.
    Swipe(CellCentre({5, 5}), CellCentre({2, 3}) - Vec2{5, 5});
    EXPECT_EQ(FirstCell(), (GridPos{3, 2}));
    EXPECT_FALSE(State().TryGetBoardDetail());

    TapCell({5, 5});
    EXPECT_EQ(State().interaction.inspectedCell, (GridPos{5, 5}));
    EXPECT_TRUE(Shows("EMPTY TILE · NO TEAM BONUS"));
}

TEST_F(BoardScreenTest, KeysAndWheelPanAndZoomAndANewMatchResetsTheView) {
    StartEmptyBoard(24, 24);
    Press(Key::D);
    Press(Key::Down);
    Wheel({300, 300}, -2);
    // Down gives one row and the two wheel notches two more, so row 3; D gives column 1.
    EXPECT_EQ(FirstCell(), (GridPos{3, 1}));
    Press(Key::PageUp);
    // Zooming in shows fewer rows, from the initial 8 to 7. The new match below has to undo this
    // as well as the panning.
    EXPECT_EQ(Layout().visibleRows, 7);

    StartEmptyBoard(24, 24);
    EXPECT_EQ(FirstCell(), (GridPos{0, 0}));
    EXPECT_EQ(Layout().visibleRows, 8);
}

TEST_F(BoardScreenTest, APinchZoomsNoFasterThanItsCooldownAndNeverTaps) {
    StartEmptyBoard(24, 24);
    // The wide pinch in four steps would allow several zoom levels, but the cooldown lets one
    // through.
    Pinch(CellCentre({3, 3}), 100, 400, 4);
    EXPECT_EQ(Layout().visibleRows, 7);
    // Time has to pass before the next pinch, which would otherwise be swallowed by the same
    // cooldown.
    Advance(0.2);
    Pinch(CellCentre({3, 3}), 300, 230);
    EXPECT_EQ(Layout().visibleRows, 8);
    EXPECT_FALSE(State().TryGetBoardDetail());
}

TEST_F(BoardScreenTest, InTheFirstMissionAUnitIsChosenOnlyByAPressThatDoesNotPan) {
    GetMatch().starter.StartChapterOneMission();
    EXPECT_EQ(FirstCell(), (GridPos{3, 0}));
    // The mission's own map decides where the units stand, so the test searches for a visible one
    // that is not trapped. Without such a unit, value() throws and the test fails.
    const GridPos unit = Layout()
                             .VisibleCells()
                             .First([&](GridPos cell) { return Model().Board[cell] && !State().IsTrapped(cell); })
                             .value();
    // A short drag is taken as panning here, even though it starts on a unit; on an ordinary board
    // such a drag would pick the unit up.
    Drag(CellCentre(unit), CellCentre(unit) + Vec2{25, 0});
    EXPECT_FALSE(State().TryGetBoardDetail());
    ClickCell(unit);
    EXPECT_EQ(State().TryGetBoardDetail(), unit);
}

TEST_F(BoardScreenTest, TheTabIsTappedOrDraggedAndAHiddenPanelTakesNoPresses) {
    StartEmptyBoard(24, 24);
    // Drags the tab sideways by a distance and then gives the slide a second to finish, so the
    // state checked next is a settled one. The tab's place is read anew each time, because it
    // moves with the panel.
    const auto dragTab = [&](float distance) {
        const Vec2 tab = Screen().Slide().TabRect().Centre();
        Drag(tab, tab + Vec2{distance, 0});
        Frame(1);
    };
    // 200 is too short to put the panel away, so it slides back open; 300 hides it.
    dragTab(200);
    EXPECT_TRUE(Screen().Slide().IsFullyOpen());
    dragTab(300);
    EXPECT_EQ(Layout().visibleColumns, 15);

    // The panel is hidden, so a click where its button used to be must reach the board cell
    // beneath and inspect it.
    Click(BoardNewGameRect);
    EXPECT_TRUE(State().interaction.inspectedCell);
    // A few pixels the other way are enough to bring the panel back.
    dragTab(-11);
    EXPECT_TRUE(Screen().Slide().IsFullyOpen());
}

TEST_F(BoardScreenTest, AHiddenPanelGivesMoreColumnsAndTheViewThatTheyPushedBackStaysThere) {
    StartEmptyBoard(24, 24);
    for (int step = 0; step < 20; ++step)
        Press(Key::Right);
    // Twenty presses exceed the map: with 24 columns and 7 visible, the first column stops at 24 -
    // 7 = 17.
    EXPECT_EQ(FirstCell(), (GridPos{0, 17}));

    TogglePanel();
    Frame(1);
    EXPECT_EQ(Layout().visibleColumns, 15);
    EXPECT_EQ(Layout().gap, 3); // the wide board's own count of columns sets the gap, not the zoom level's 7
    EXPECT_FLOAT_EQ(Layout().cellSize, 77.875f);
    EXPECT_NEAR(Distance(Layout().gridOrigin, {31.4375f, 38}), 0, 0.001);
    // With 15 columns visible, the last possible first column is 24 - 15 = 9, so the view is
    // pushed back from 17. Opening the panel again must not restore the 17.
    EXPECT_EQ(FirstCell(), (GridPos{0, 9}));
    TogglePanel();
    Frame(1);
    EXPECT_EQ(Layout().visibleColumns, 7);
    EXPECT_EQ(FirstCell(), (GridPos{0, 9}));
}

TEST_F(BoardScreenTest, ThePanelsButtonsOpenTheirDialogs) {
    const game::ScreenRouter& router = Game().Parts().router;
    ClickPanel(BoardSoundRect);
    EXPECT_TRUE(router.IsOpen(game::PopupId::Sound));
    // The popup has to be closed before the next panel button can be pressed.
    Press(Key::Escape);

    ClickPanel(BoardNewGameRect);
    ClickText("YES");
    EXPECT_FALSE(Model().Board(7, 0)) << "the stored map, which has no HQs, starts again";

    ClickPanel(BoardMainMenuRect);
    ClickText("YES");
    EXPECT_EQ(CurrentScreen(), ui::ScreenMode::Menu);
}

TEST_F(BoardScreenTest, EveryAbilityButtonActsOrMarksItsTargets) {
    namespace Officers = OfficerCatalog;
    struct Case {
        std::string_view officer;
        UnitType type;
        std::string_view button;
        // Empty when the button acts at once; otherwise the cell that must be marked and then
        // clicked to carry the ability out.
        std::optional<GridPos> target;
    };
    // The friend and the foe stand right next to the actor, and the free cell is one step away
    // diagonally, so the targeted abilities find something within reach.
    constexpr GridPos Actor{3, 3};
    constexpr GridPos Friend{3, 2};
    constexpr GridPos Foe{4, 3};
    constexpr GridPos Free{2, 4};
    const Case cases[] = {
        {{}, UnitType::Mech, "MELEE", Foe},
        {{}, UnitType::Mech, "SHIELD", Foe},
        {{}, UnitType::Tank, "SUPPORT FIRE"},
        {{}, UnitType::Scout, "MARK TARGET", Foe},
        {{}, UnitType::Artillery, "SUPPRESSION", Foe},
        {{}, UnitType::Soldier, "FORTIFY"},
        {Officers::MarcusRhen, {}, "AIR STRIKE READY", Foe},
        {Officers::JarekTal, {}, "BREACHING ORDER", Friend},
        {Officers::ElaraVoss, {}, "DEPLOY UNITS"},
        {Officers::LyraSen, {}, "PLACE GATE", Free},
        {Officers::TaliaRourke, {}, "HIDE"},
        {Officers::TaliaRourke, {}, "DRONE STRIKE"},
        {Officers::CassianVeyr, {}, "CONVERT UNIT", Foe},
        {Officers::KaelDraven, {}, "BLITZKRIEG", Free},
        {Officers::VarekThorne, {}, "CALL ARTILLERY"},
        {Officers::NyxVar, {}, "FREEZE UNITS"},
        {Officers::NyxVar, {}, "SUMMON 4 GHOSTS"},
        {Officers::MaraVex, {}, "TAKE OVER ASSET", Foe},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.button);
        StartEmptyBoard();
        const UnitPtr actor =
            test.officer.empty() ? Place(Actor, Player::P1, test.type) : PlaceOfficer(Actor, test.officer);
        // Officers may belong to either player, so the friend and the foe are placed relative to
        // the actor's owner.
        Place(Friend, actor->Owner, UnitType::Soldier);
        Place(Foe, Opponent(actor->Owner), UnitType::Tank);
        // Passes turns until the actor's owner is to move in round 4 or later. The round alone
        // would not do, as the other player might be on turn.
        while (Model().Round() < 4 || Model().Turn() != actor->Owner)
            Model().PassTurn();
        // Read after the turns are passed, so that an increase can only come from the clicks
        // below.
        const auto sequence = Model().NextActionSequence();

        ClickCell(Actor);
        ClickText(test.button);
        if (test.target) {
            const CellMarks marks = FindCellMarks(State(), Model().Cells());
            // The target must be marked exactly once, since a duplicate mark would also be wrong.
            EXPECT_EQ(std::count(marks.targets.begin(), marks.targets.end(), *test.target), 1);
            // Cells marked as legal accompany the targets for an air strike and for no other kind
            // of target.
            EXPECT_EQ(marks.legal.empty(), State().interaction.target.kind != TargetKind::AirStrike);
            ClickCell(*test.target);
        }
        EXPECT_GT(Model().NextActionSequence(), sequence) << State().status.Text();
    }
}

TEST_F(BoardScreenTest, AnEnemyOfficersButtonsShowOnlyBetweenTwoPlayersAndDoNothing) {
    PlaceOfficer({5, 5}, OfficerCatalog::KaelDraven);
    ClickCell({5, 5});
    EXPECT_EQ(FindText("BLITZKRIEG").text, "BLITZKRIEG");
    // The foe's button is visible, yet a click on it must not start choosing a target.
    ClickText("BLITZKRIEG");
    EXPECT_EQ(State().interaction.target.kind, TargetKind::None);

    // Against the computer the same card drops the buttons. The cell is clicked again because the
    // option changes what its card shows.
    State().options.versusComputer = true;
    ClickCell({5, 5});
    EXPECT_FALSE(Shows("BLITZKRIEG"));
    EXPECT_TRUE(Shows("Withdraws from the mission when defeated."));
}

TEST_F(BoardScreenTest, AGhostIsRevealedOnlyToItsOnlineOwner) {
    const UnitPtr ghost = Place({4, 4}, Player::P2, UnitType::Tank);
    ghost->IsNyxGhost = true;
    // With its real value at 0, the full figure shown below must come from the tank's base values.
    ghost->Hp = 0;
    Model().Terrain(4, 4) = TerrainType::Road;
    ClickCell({4, 4});
    const UnitStats tank = UnitRules::For(UnitType::Tank);
    EXPECT_FALSE(Shows("GHOST"));
    EXPECT_TRUE(Shows(fmt::format("{0} / {0}", tank.Hp)));
    // The extra step comes from the road under the ghost, so the disguise gets the same terrain
    // bonus as a real tank.
    EXPECT_EQ(ShownStatsAt(State(), {4, 4}).move, tank.Move + 1);

    // The local player becomes the ghost's owner while the cell stays selected, so one more frame
    // is enough to change the card.
    State().online = {.onlineMatch = true, .onlineLocalPlayer = Player::P2};
    Frame();
    EXPECT_TRUE(Shows("NYX VAR GHOST"));
    EXPECT_EQ(ShownStatsAt(State(), {4, 4}).attack, 0);
}

TEST_F(BoardScreenTest, AStateLineAndTheCargoCountLeaveEachOtherInSight) {
    // The two sizes give different cell sizes, and the labels have to keep apart at both.
    for (const int size : {7, 15}) {
        StartEmptyBoard(size, size);
        const UnitPtr transport = Place({2, 2}, Player::P2, UnitType::Aircraft);
        ASSERT_TRUE(transport->TryLoadCargo(Model().CreateUnit(Player::P2, UnitType::Soldier)));
        transport->DroneDefenceDebuffUntilRound = 3;
        Frame();
        const Rect line = FindText("DEF −1 · 2R").extent;
        const Rect count = FindText("1").extent;
        // A negative inset grows the count's rectangle by 2 pixels on each side, so the check
        // demands a small gap and not just the absence of overlap.
        EXPECT_FALSE(line.Overlaps(count.Inset(-2))) << size;
    }
}

/// The pixels of a text drawn on the cell (2, 2) of a board with a stronghold and a defence boost there.
std::vector<platform::Pixel> BadgeOnStronghold(BoardDriver& driver, std::string_view text,
                                               std::optional<UnitType> unit) {
    // The board starts afresh on each call, so a figure from an earlier call cannot show through.
    driver.StartEmptyBoard();
    driver.Model().Terrain(2, 2) = TerrainType::Stronghold;
    driver.Model().Boosts(2, 2) = BoostType::Defence;
    if (unit)
        driver.Place({2, 2}, Player::P1, *unit);
    driver.Frame();
    const Rect letters = driver.FindText(text).extent;
    const platform::Image shot = driver.Screenshot();
    std::vector<platform::Pixel> pixels;
    // The bounds are cut to whole pixels, and the right and bottom edges are left out.
    for (int y = static_cast<int>(letters.y); y < static_cast<int>(letters.Bottom()); ++y)
        for (int x = static_cast<int>(letters.x); x < static_cast<int>(letters.Right()); ++x)
            pixels.push_back(shot.At(x, y));
    return pixels;
}

int LargestDifference(const std::vector<platform::Pixel>& some, const std::vector<platform::Pixel>& others) {
    // 255 is the largest possible channel difference, so a text that changed its size fails any
    // tolerance.
    if (some.size() != others.size())
        return 255;
    int largest = 0;
    for (size_t i = 0; i < some.size(); ++i)
        largest = std::max({largest, std::abs(some[i].r - others[i].r), std::abs(some[i].g - others[i].g),
                            std::abs(some[i].b - others[i].b)});
    return largest;
}

/// The boost badge looks the same whatever figure stands on it, but for the unit's glow through its fill; the cell's
/// code gets a plate over any figure.
TEST_F(BoardScreenTest, AUnitLeavesItsCellsBadgesInSight) {
    // The two references differ on purpose: the boost badge is compared with an empty cell, but
    // the code gets its plate only over a figure and so needs a soldier.
    const std::vector<platform::Pixel> boost = BadgeOnStronghold(*this, "D", std::nullopt);
    const std::vector<platform::Pixel> code = BadgeOnStronghold(*this, "ST", UnitType::Soldier);
    // Two empty lists would have a difference of 0 and let the comparisons below pass without
    // looking at a pixel.
    ASSERT_FALSE(boost.empty());
    ASSERT_FALSE(code.empty());
    for (const UnitType type : {UnitType::Tank, UnitType::Artillery, UnitType::Mech, UnitType::Aircraft}) {
        EXPECT_LE(LargestDifference(BadgeOnStronghold(*this, "D", type), boost), 16) << static_cast<int>(type);
        EXPECT_LE(LargestDifference(BadgeOnStronghold(*this, "ST", type), code), 16) << static_cast<int>(type);
    }
}

TEST_F(BoardScreenTest, ALongStatusTakesTheWheelFromTheMap) {
    StartEmptyBoard(24, 24);
    State().status = "first\n2\n3\n4\n5\n6";
    Frame();
    const platform::DrawnText before = FindText("first");
    // The pointer is over the status text, so the notch must scroll its lines up. The map, already
    // at its first row, would otherwise move down to row 1.
    Wheel(before.extent.Centre(), -1);
    EXPECT_LT(FindText("first").box.y, before.box.y);
    EXPECT_EQ(FirstCell(), (GridPos{0, 0}));
}

TEST_F(BoardScreenTest, ANewDropIsHiddenUntilItHasArrived) {
    TacticalDropView drops(Model(), Game().Parts().assets);
    for (const GridPos cell : {GridPos{2, 2}, GridPos{5, 1}}) {
        Model().TacticalDrops[cell] = TacticalDropType::Ammo;
        Model().TacticalDropSpawnRounds[cell] = Model().Round();
    }
    drops.PrepareTacticalDropAnimation(10);
    drops.PrepareTacticalDropAnimation(12);
    // The drop at (2, 2) arrives between 12.2 and 12.3, while the one at (5, 1) is no longer
    // counted as arriving at 12. The two must therefore be timed separately, though both appeared
    // in the same round.
    EXPECT_TRUE(drops.IsTacticalDropArriving({2, 2}, 12.2));
    EXPECT_FALSE(drops.IsTacticalDropArriving({2, 2}, 12.3));
    EXPECT_FALSE(drops.IsTacticalDropArriving({5, 1}, 12));
}

TEST_F(BoardScreenTest, ASteadyFrameMakesNoBitmaps) {
    StartCrowdedBoard();
    ClickCell(CrowdedScout);
    // The first drawing may still have to make bitmaps for this view. The second, a little later
    // with nothing changed, has to get by with what exists.
    Screenshot();
    Frame(0.3);
    Screenshot();
    EXPECT_EQ(GetPlatform().GetCanvas().BitmapsMade(), 0u);
}

// Stands in for the story side of the board. It knows a single goal cell, draws that goal's card
// as the mission panel, and records which officer's profile was asked for.
class Story final : public StoryBoard {
public:
    void DrawMissionPanel(ui::Gui& gui, const InfoCards& cards, StatusBox&) override { cards.DrawInfoCard(gui, Goal); }
    std::optional<StoryGoal> TryGetActiveStoryGoal(GridPos cell) const override {
        return cell == Goal ? std::optional(StoryGoal{"H7", "Ridge"}) : std::nullopt;
    }
    void OpenOfficerProfile(bool enemy, int index) override { profile = OfficerCatalog::Id(enemy, index); }
    void DrawVictoryEnemyPortrait(ui::Gui&, Rect, int) override {}

    static constexpr GridPos Goal{4, 4};
    std::string profile;
};

TEST_F(BoardScreenTest, InAMissionTheCardsMoveUpNameGoalsAndNewGameIsGone) {
    Story story;
    // The hook takes the stub's address, so the stub has to live as long as frames are drawn with
    // it.
    Hooks().story = &story;
    State().activeStoryMission.emplace();
    Model().GetSpecialSettings(Story::Goal).ObjectiveTurns = 3;
    Model().ObjectiveProgressP1[Story::Goal] = 2;
    // Clicks the place of the button on an ordinary board; in a mission no confirmation may open.
    ClickPanel(BoardNewGameRect);
    EXPECT_FALSE(Game().Parts().router.IsAnyPopupOpen());
    // Two turns of the three required give "2/3", and the goal's name "Ridge" appears in capitals.
    EXPECT_TRUE(Shows("H7 · RIDGE") && Shows("PROGRESS 2/3")) << AllText();

    PlaceOfficer({2, 2}, OfficerCatalog::LyraSen);
    ClickCell({2, 2});
    ClickPanel(MissionCard.PictureFrame());
    EXPECT_EQ(story.profile, OfficerCatalog::LyraSen);
    // The same card also has to put its ability button where the mission layout says. A hit is
    // seen by the gate's targeting mode, before anything is placed.
    ClickPanel(MissionCard.AbilityRow());
    EXPECT_EQ(State().interaction.target.kind, TargetKind::LyraGate);
}

// Stands in for an online match, with the two answers that gate input as flags: whether the board
// is paused and whether the local player may act. Both start as false, which is the opponent's
// turn.
class Opposite final : public OnlineBoard {
public:
    void DrawOnlineTurnClock(ui::Gui&, Rect) override {}
    bool HandleOnlineClockPress(Vec2) override { return false; }
    bool BlocksBoardInput() const override { return paused; }
    bool CanLocalAct(Player) const override { return mayAct; }

    bool paused = false;
    bool mayAct = false;
};

TEST_F(BoardScreenTest, OnlineTheOpponentsTurnLeavesOnlyTheViewAndAPauseNothing) {
    Opposite online;
    Hooks().online = &online;
    State().online.onlineMatch = true;
    ClickCell({3, 3});
    Press(Key::PageUp);
    EXPECT_FALSE(State().TryGetBoardDetail());
    // On the opponent's turn zooming still works, so the rows go from 8 to 7 although the click
    // selected nothing.
    EXPECT_EQ(Layout().visibleRows, 7);

    // The right to act is granted along with the pause, so that the pause alone must account for
    // the ignored input. The rows staying at 7 show that zooming is blocked too.
    online.mayAct = online.paused = true;
    ClickCell({3, 3});
    Press(Key::PageUp);
    EXPECT_FALSE(State().TryGetBoardDetail());
    EXPECT_EQ(Layout().visibleRows, 7);

    // With the pause lifted, the same click works, which proves that the earlier ones were held
    // back and not misplaced.
    online.paused = false;
    ClickCell({3, 3});
    EXPECT_TRUE(State().TryGetBoardDetail());
}

} // namespace
} // namespace zentara::board
