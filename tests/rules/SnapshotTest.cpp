/*
 * Checks that a match survives being captured, written as JSON, read back and restored, and that
 * its hash depends on content alone. Read turns text into a snapshot without touching a model, so
 * a test can either restore the result, which repairs or refuses it, or hash it directly.
 * EditState serves the tests that need a full capture and restore of a board they built by hand.
 */
#include "RulesFixture.h"
#include "core/Json.h"
#include "rules/MatchStateHasher.h"
#include "rules/MoveSearch.h"
#include "rules/OfficerTimings.h"

namespace zentara::rules {
namespace {

using Snapshots = RulesTest;

ZentarisModelSnapshot Read(std::string_view json) {
    return core::FromJson<ZentarisModelSnapshot>(json);
}

TEST_F(Snapshots, AnImpossibleSizeIsRefusedAndAllElseRepaired) {
    const UnitPtr unit = Put(P1, UnitType::Mech, {0, 0});
    EXPECT_FALSE(model.RestoreState(Read(R"({"Rows":25,"Columns":1})")));
    EXPECT_FALSE(model.RestoreState(Read(R"({"Rows":1})")));
    // A refused restore leaves the former board in place, down to the same unit object.
    EXPECT_EQ(model.Board(0, 0), unit);

    ASSERT_TRUE(model.RestoreState(Read(R"({"Rows":2,"Columns":4,"NextUnitId":3,"UnitAbilityActorId":5,"Cells":[
        {"Unit":{"UnitId":7,"Type":5,"Hp":2,"TaliaDroneReadyRound":-4,"TacticalAttackBuffExpiries":[-4],
                 "Officer":{},"Cargo":[{"Hp":0},{"Hp":1},{"Hp":2}]}},
        null, {"Row":2,"Unit":{"Hp":1}}, {"Column":1,"Terrain":99,"SpecialUses":-1,"Unit":{}}],
        "OfficerDeployments":[null,{},{"OfficerId":"lyra-sen"}]})")));
    // An officer without an id is dropped and a negative ready round becomes 0, yet a negative
    // expiry is kept as it came.
    const UnitState& aircraft = *model.Board(0, 0);
    EXPECT_TRUE(!aircraft.Officer && aircraft.TaliaDroneReadyRound == 0);
    EXPECT_EQ(aircraft.TacticalAttackBuffExpiries, std::vector{-4});
    // Of three units in the hold, the one with 0 hit points is dropped and only the first living
    // one stays.
    ASSERT_EQ(aircraft.CargoCount(), 1);
    // Unit 7 keeps its id, so its cargo, which came without one, gets 8 and the next free id is 9,
    // whatever the 3 in the text says.
    EXPECT_TRUE(aircraft.Cargo()->Hp == 1 && aircraft.Cargo()->UnitId == 8 && model.NextUnitId() == 9);
    // A unit without hit points vanishes, but the unknown terrain 99 stays. The cell in row 2 lies
    // beyond the last row, 1, and is ignored.
    EXPECT_TRUE(!model.Board(0, 1) && model.Terrain(0, 1) == TerrainType{99} && model.SpecialUses(0, 1) == 0);
    // Missing counters start at 1, and the actor id 5 is cleared because no unit bears it.
    EXPECT_TRUE(model.Round() == 1 && model.NextActionSequence() == 1 && model.UnitAbilityActorId() == 0);
    EXPECT_TRUE(model.OfficerDeployments.empty());
}

TEST_F(Snapshots, InfiniteHitPointsAndBottomlessCargoAreUnreadable) {
    // 1e39 is a valid JSON number but exceeds the largest float, about 3.4e38, and would turn into
    // infinity.
    EXPECT_THROW(Read(R"({"Cells":[{"Unit":{"Hp":1e39}}]})"), core::JsonError);
    std::string unit = "{}";
    // Each pass puts the former unit into the hold of a new one, until the innermost lies a
    // hundred deep.
    for (int depth = 0; depth < 100; ++depth) {
        unit = R"({"Cargo":[)" + unit + "]}";
    }
    EXPECT_THROW(Read(R"({"Cells":[{"Unit":)" + unit + "}]}"), core::JsonError);
}

// Three units share one officer id, so a deployment must be tied to its unit by more than the
// officer's name.
TEST_F(Snapshots, AnOfficerPlacedTwiceStaysTwoUnits) {
    PutOfficer(OfficerCatalog::JarekTal, {0, 0})->Officer->EntryRound = 2;
    PutOfficer(OfficerCatalog::JarekTal, {0, 1});
    PutOfficer(OfficerCatalog::JarekTal, {0, 2});
    InitializeOfficerTimings(model);
    // Even an edit that changes nothing sends the state through capture and restore, where
    // deployments have to find their units again.
    EditState([](auto&) {});
    PlayUntilRound(2);
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(model.OfficerDeployments.at(static_cast<size_t>(column)).Unit, model.Board(0, column));
        EXPECT_EQ(model.TryFindUnitById(column + 1), (GridPos{0, column}));
    }
}

TEST_F(Snapshots, NoOfficerEntersOutsideTheBoardOrASecondTime) {
    PutOfficer(OfficerCatalog::JarekTal, {0, 0})->Officer->EntryRound = 2;
    PutOfficer(OfficerCatalog::LyraSen, {0, 1});
    InitializeOfficerTimings(model);
    EditState([](ZentarisModelSnapshot& state) {
        // Column 1000 lies off the board, so this officer must not arrive. The position is kept as
        // it is, not moved to the nearest cell.
        state.OfficerDeployments[0]->EntryColumn = 1000;
        state.OfficerDeployments[1]->EntryRow = 5;
        // This officer already stands on the board, and clearing the flag must not bring in a
        // second one.
        state.OfficerDeployments[1]->Deployed = false;
    });
    PlayUntilRound(3);
    EXPECT_FALSE(model.TryConsumeTimedOfficerArrival());
    EXPECT_EQ(model.OfficerDeployments[0].EntryPosition, (GridPos{0, 1000}));
}

// Signed overflow is undefined in C++, so sums and distances taken from these values have to stop
// at the limit.
TEST_F(Snapshots, CountersAtTheirLimitsDoNotWrap) {
    OfficerUnitSettings& giant = *PutOfficer(OfficerCatalog::KaelDraven, {0, 0})->Officer;
    giant.Attack = giant.Move = INT_MAX;
    model.Terrain(0, 0) = TerrainType::Hill;
    model.Boosts(0, 0) = BoostType::Speed;
    Put(P1, UnitType::Scout, {11, 11})->UnitId = INT_MAX;
    model.SetAiObjective(GridPos{INT_MIN, INT_MAX});
    EditState([](ZentarisModelSnapshot& state) {
        state.Turn = P2;
        state.Round = INT_MAX;
        state.NextActionSequence = INT64_MAX;
    });
    // With unlimited movement the best move spans the whole board, to the scout in the far corner.
    EXPECT_EQ(TryFindBestMove(model, P2, random)->To, (GridPos{11, 11}));
    EXPECT_TRUE(Do(MatchActionType::StrategicAttack, {{0, 0}}, {{11, 11}}).DefenderDefeated);
    FinishTurn();
    // The trip through JSON matters for INT64_MAX, which a double cannot hold exactly: it would
    // come back as another number.
    const ZentarisModelSnapshot state = Read(core::ToJson(model.CaptureState()));
    EXPECT_TRUE(state.Round == INT_MAX && state.NextUnitId == INT_MAX && state.NextActionSequence == INT64_MAX);
}

// Peers of different builds must agree on this value, which a separate implementation confirmed.
TEST_F(Snapshots, TheHashIsFixedAndIgnoresTheOrderOfRecords) {
    ZentarisModelSnapshot state = Read(R"({"Rows":1,"Columns":2,"Round":3,"Result":"zerstört – 😀","Cells":[
        {"Column":1,"Special":5,"SpecialSettings":{"GateChannel":-2},"TerrainTile":"snow1"},
        {"Unit":{"UnitId":4,"Type":5,"Hp":0.0001,"TacticalMoveDebuffExpiries":[2,7],"Cargo":[{"UnitId":2,"Hp":4.5}]}}],
        "OfficerDeployments":[{"OfficerId":"b","Unit":{"UnitId":3,"Hp":0.1,"Officer":{"OfficerId":"b"}}},
                              {"OfficerId":"a","EntryRow":1}]})");
    const std::string hash = MatchStateHasher::Compute(state);
    EXPECT_EQ(hash, "DDFB955CFC2EA8B1");
    std::swap(state.Cells[0], state.Cells[1]);
    std::swap(state.OfficerDeployments[0], state.OfficerDeployments[1]);
    // After the swap this is the cell with the unit, which has no special tile.
    state.Cells[0]->SpecialSettings.emplace();
    EXPECT_EQ(MatchStateHasher::Compute(state), hash) << "settings on a plain cell do not count";
}

TEST_F(Snapshots, TheHashTellsAbsenceFromDefaults) {
    const auto hash = [](std::string_view json) { return MatchStateHasher::Compute(Read(json)); };
    EXPECT_NE(hash("{}"), hash(R"({"Result":""})"));
    // On a special tile, unlike on a plain cell, it does count whether settings are there.
    EXPECT_NE(hash(R"({"Cells":[{"Special":8}]})"), hash(R"({"Cells":[{"Special":8,"SpecialSettings":{}}]})"));
}

TEST_F(Snapshots, ActionsAndResultsTravelAsJsonWithoutTheirUnits) {
    Put(P1, UnitType::Scout, {0, 0});
    const MatchAction sent = Action(MatchActionType::MoveUnit, {{0, 0}}, {{1, 2}});
    // The executor gets the decoded action, so whatever it checks must have survived the JSON.
    const MatchActionResult result = executor.Execute(core::FromJson<MatchAction>(core::ToJson(sent)));
    const auto received = core::FromJson<MatchActionResult>(core::ToJson(result));
    EXPECT_TRUE(received.Success && result.ActingUnit && !received.ActingUnit);
    EXPECT_EQ(received.FinalPosition(), (GridPos{1, 2}));
    // The result carries the hash of the state after the move, which a receiver can compare with
    // its own.
    EXPECT_EQ(received.StateHash, MatchStateHasher::Compute(model));
}

} // namespace
} // namespace zentara::rules
