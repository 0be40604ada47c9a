/*
 * Tests the map creator's editing rules on a document, its board and the brush that paints it.
 * Painting, objectives, resizing and loading all change the same board, and the checks read it
 * back directly or through CaptureMap. Further tests cover stepping of numbers, officer rounds,
 * the zoom of the grid and the short story preview. Many cases use values that an imported map
 * could contain but the editor would not produce.
 */
#include "core/Json.h"
#include "core/Localization.h"
#include "core/Random.h"
#include "creator/CreatorDocument.h"
#include "creator/GridViewport.h"
#include "creator/MapBrush.h"
#include "creator/Objectives.h"
#include "creator/OfficerEdits.h"
#include "creator/Stepping.h"
#include "creator/Texts.h"
#include "missions/ChapterOneMap.h"
#include "rules/Victory.h"

#include <climits>
#include <gtest/gtest.h>

namespace zentara::creator {
namespace {

using namespace rules;
using missions::MissionDefinition;
namespace ChapterOneMap = missions::ChapterOneMap;

class DocumentTest : public testing::Test {
protected:
    // The language is shared by the process, and the expected texts are the English ones.
    DocumentTest() { Localization::SetCurrent(GameLanguage::English); }

    void PaintSpecial(SpecialTileType special, GridPos cell) {
        brush.ChooseSpecial(special);
        brush.Paint(board, cell);
    }
    SpecialTileSettings& Settings(GridPos cell) { return board.GetSpecialSettings(cell); }

    core::IdSource ids;
    // Takes the id source in its constructor, so that has to be declared first. The board below is
    // a reference into this document, not a copy.
    CreatorDocument document{ids};
    ZentarisModel& board = document.board;
    MapBrush brush;
};

TEST_F(DocumentTest, WaterAndUnitsDisplaceEachOther) {
    brush.ChooseOfficer(true, 5);
    brush.Paint(board, {1, 1});
    const UnitPtr mara = board.Board(1, 1);
    EXPECT_TRUE(mara->IsOfficer("mara-vex"));
    EXPECT_EQ(std::tuple(mara->Owner, mara->Type, mara->UnitId), std::tuple(Player::P2, UnitType::Soldier, 0));

    // Water removes the officer standing on the cell.
    brush.ChooseTerrain(TerrainType::Water, "water1");
    brush.Paint(board, {1, 1});
    EXPECT_FALSE(board.Board(1, 1));
    EXPECT_TRUE(TryRotateTile(board, {1, 1}));

    brush.ChooseUnit(UnitType::Tank);
    brush.Paint(board, {1, 1});
    // The brush no longer paints an officer, but still paints for the side chosen with it.
    EXPECT_FALSE(board.Board(1, 1)->IsOfficer());
    EXPECT_EQ(board.Board(1, 1)->Owner, Player::P2);
    // Placing a unit clears the water along with its rotation, so nothing is left to turn.
    EXPECT_EQ(board.Terrain(1, 1), TerrainType::None);
    EXPECT_EQ(board.TerrainTileRotations(1, 1), 0);
    EXPECT_FALSE(TryRotateTile(board, {1, 1}));
}

TEST_F(DocumentTest, ASpecialGetsFreshSettingsOnlyWhenItChanges) {
    brush.owner = Player::P2;
    brush.unit = UnitType::Scout;
    PaintSpecial(SpecialTileType::Factory, {0, 0});
    // A factory takes its side and its unit from the brush. The crate below ignores the brush's
    // side and gets a usage limit of 1 instead.
    EXPECT_EQ(Settings({0, 0}),
              (SpecialTileSettings{.Access = SpecialFactionAccess::Player2, .FactoryUnit = UnitType::Scout}));
    PaintSpecial(SpecialTileType::SupplyCrate, {0, 1});
    EXPECT_EQ(Settings({0, 1}), (SpecialTileSettings{.FactoryUnit = UnitType::Scout, .UsageLimit = 1}));

    PaintSpecial(SpecialTileType::VictoryGoal, {2, 2});
    Settings({2, 2}).ObjectiveIndex = 4;
    // Painting the same special again keeps the number 4 set by hand, so the goal on the other
    // cell gets 5.
    PaintSpecial(SpecialTileType::VictoryGoal, {2, 2});
    PaintSpecial(SpecialTileType::VictoryGoal, {0, 0});
    EXPECT_EQ(ObjectiveCode(Settings({2, 2})), "G4");
    EXPECT_EQ(ObjectiveCode(Settings({0, 0})), "G5");
    EXPECT_EQ(Settings({0, 0}).ObjectiveLogic, MissionObjectiveLogic::Reach);

    for (const GridPos cell : board.Cells())
        EraseMapCreatorCell(board, cell);
    EXPECT_TRUE(document.CaptureMap().Cells.empty());
    EXPECT_TRUE(CreatorObjectivePositions(board).empty());
}

TEST_F(DocumentTest, AnObjectiveOnAnotherSpecialLeavesThatSpecial) {
    brush.owner = Player::P2;
    PaintSpecial(SpecialTileType::Factory, {3, 3});
    AddObjective(board, {3, 3});
    AddObjective(board, {1, 1});
    // The cells are listed by their place on the board, not in the order they were added.
    EXPECT_EQ(CreatorObjectivePositions(board), (std::vector<GridPos>{{1, 1}, {3, 3}}));

    ShiftMissionObjectiveType(board, {3, 3}, 1);
    Settings({3, 3}).ObjectiveIndex = 3;
    ShiftMissionObjectiveType(board, {1, 1}, 1);
    // The cell already has an objective, so its type stays. Its number is 4, one after the 3 given
    // to the other objective of that type.
    AddObjective(board, {1, 1});
    EXPECT_EQ(ObjectiveCode(Settings({1, 1})), "H4");
    EXPECT_EQ(Settings({1, 1}).ObjectiveLogic, MissionObjectiveLogic::Hold);

    DeleteObjective(board, {3, 3});
    DeleteObjective(board, {1, 1});
    EXPECT_TRUE(CreatorObjectivePositions(board).empty());
    EXPECT_EQ(board.Specials(1, 1), SpecialTileType::None);
    EXPECT_EQ(board.Specials(3, 3), SpecialTileType::Factory);
    // The factory remains, but the Player2 access it was painted with does not come back.
    EXPECT_EQ(Settings({3, 3}).Access, SpecialFactionAccess::Player1);
}

TEST_F(DocumentTest, ImportedValuesNeverOverflow) {
    EXPECT_EQ(Stepped(INT_MAX, 1, {}), INT_MAX);
    EXPECT_EQ(Stepped(INT_MAX, 1, {0, 30}), 30);
    // A value outside the range may walk back step by step, so 500 becomes 499. A step that leads
    // further away lands on the nearest limit, 30 or 0.
    EXPECT_EQ(Stepped(500, -1, {0, 30}), 499);
    EXPECT_EQ(Stepped(INT_MIN, -1, {0, 30}), 0);
    EXPECT_EQ(ShiftObjectiveLogicForType(MissionObjectiveType::Support, MissionObjectiveLogic{77}, -1),
              MissionObjectiveLogic::Defend);

    AddObjective(board, {0, 0});
    Settings({0, 0}).ObjectiveIndex = INT_MAX;
    // The next number would be INT_MAX + 1, so the highest one is given again.
    EXPECT_EQ(NextCreatorObjectiveIndex(board, MissionObjectiveType::Goal, {1, 1}), INT_MAX);
}

// Rounds run from 1 to 99, a retreat of 0 means none, and any other retreat must be later than the
// entry. Raising the entry from {1, 2} pushes the retreat along to {2, 3}, while {98, 99} stays
// because the retreat has no room. Lowering the retreat of {98, 99} would meet the entry, so it
// turns off. Values outside the range are brought inside as part of the step.
TEST(OfficerEditsTest, TheRetreatStaysAfterTheEntry) {
    const struct {
        void (*step)(OfficerUnitSettings&, int);
        int direction;
        std::pair<int, int> before, after;
    } cases[] = {
        {StepEntryRound, 1, {1, 2}, {2, 3}},          {StepEntryRound, 1, {98, 99}, {98, 99}},
        {StepEntryRound, 1, {98, 0}, {99, 0}},        {StepEntryRound, 1, {-5, 0}, {2, 0}},
        {StepEntryRound, -1, {1, 5}, {1, 5}},         {StepEntryRound, 1, {INT_MAX, 3}, {98, 99}},
        {StepRetreatRound, -1, {98, 99}, {98, 0}},    {StepRetreatRound, -1, {2, 5}, {2, 4}},
        {StepRetreatRound, 1, {4, 0}, {4, 5}},        {StepRetreatRound, 1, {99, 0}, {99, 0}},
        {StepRetreatRound, 1, {1, INT_MAX}, {1, 99}},
    };
    for (const auto& [step, direction, before, after] : cases) {
        OfficerUnitSettings officer{.EntryRound = before.first, .RetreatRound = before.second};
        step(officer, direction);
        EXPECT_EQ(std::pair(officer.EntryRound, officer.RetreatRound), after);
    }
}

TEST_F(DocumentTest, ResizingDropsWhatFallsOutsideAndStaysInRange) {
    PaintSpecial(SpecialTileType::Hospital, {3, 6});
    PaintSpecial(SpecialTileType::Hospital, {4, 0});
    document.ResizeCreatorMap(3, 25);
    // The 3 rows are raised to 4 and the 25 columns lowered to 24.
    EXPECT_EQ(std::pair(board.Rows(), board.Columns()), std::pair(4, 24));
    document.ResizeCreatorMap(8, 7);
    // Row 4 was cut off by the smaller size, and growing the map again does not bring its hospital
    // back.
    ASSERT_EQ(document.CaptureMap().Cells.size(), 1u);
    EXPECT_EQ(board.Specials(3, 6), SpecialTileType::Hospital);
}

TEST_F(DocumentTest, AnyMissionBeforeChapterOneSavesAsTheStandardMap) {
    document.Load({.Id = "other", .Chapter = -2, .Name = "  "});
    // A chapter set after loading makes no difference here: the id is still replaced on saving,
    // while the mission to play keeps its own.
    document.mission.Chapter = 3;
    const MissionDefinition saved = document.MissionToSave();
    EXPECT_EQ(saved.Id, MissionDefinition::StandardMapId);
    EXPECT_EQ(saved.DisplayName(), "Untitled Mission");
    EXPECT_EQ(document.MissionToPlay().Id, "other");
}

TEST_F(DocumentTest, ABareFirstMissionGetsItsPlacesAsFarAsTheyFit) {
    document.ResizeCreatorMap(9, 12);
    // This cell is one of the mission's own places. What the map already has there must survive
    // loading.
    PaintSpecial(SpecialTileType::Hospital, ChapterOneMap::NorthWall);
    document.Load({.Id = std::string(MissionDefinition::ChapterOneMissionOneId), .Map = document.CaptureMap()});

    EXPECT_EQ(CreatorObjectivePositions(board).size(), 5u);
    EXPECT_EQ(board.Specials[ChapterOneMap::NorthWall], SpecialTileType::Hospital);
    EXPECT_EQ(ObjectiveCode(Settings(ChapterOneMap::EnergyPlant)), "H2");
    EXPECT_EQ(board.Specials[ChapterOneMap::LandingOne], SpecialTileType::LandingZone);
    EXPECT_EQ(Settings(ChapterOneMap::LandingOne).Access, SpecialFactionAccess::Player2);
    // Loading adds the places to the board, so the mission's stored map has to be brought up to
    // date as well.
    EXPECT_EQ(core::ToJson(document.mission.Map), core::ToJson(document.CaptureMap())) << "the stored map has them too";
}

TEST_F(DocumentTest, TheZoomEndsAtAboutThreeCellsAndGapsHitNothing) {
    GridViewport viewport(board);
    // The limit follows the longer side: 4 cells give 4 / 3 and 8 give 8 / 3, which leaves about
    // three in view. For 24 cells it is 616 / 75, about 8.2 and slightly above 24 / 3.
    for (const auto& [rows, columns, maximum] :
         {std::tuple(3, 3, 1.0f), {4, 4, 4 / 3.0f}, {8, 7, 8 / 3.0f}, {24, 24, 616 / 75.0f}}) {
        board.NewCustomMap(rows, columns);
        viewport.ResetMapCreatorView();
        // Forty steps are more than any of these sizes needs, so the zoom must stop at its limit.
        for (int step = 0; step < 40; ++step)
            viewport.StepZoom(1);
        EXPECT_FLOAT_EQ(viewport.Zoom(), maximum);

        const GridPos middle{rows / 2, columns / 2};
        const Rect cell = viewport.GetMapCreatorLayout().CellRect(middle);
        EXPECT_EQ(viewport.TryGetMapCreatorCell(cell.Centre()), middle);
        // One unit left of the cell lies in the gap between two cells.
        EXPECT_FALSE(viewport.TryGetMapCreatorCell({cell.x - 1, cell.Centre().y}));
    }
    EXPECT_FALSE(viewport.TryGetMapCreatorCell({900, 400})) << "the grid reaches under the panel";
}

TEST_F(DocumentTest, APreviewIsOneShortLineWithoutTags) {
    EXPECT_EQ(StoryPreview("<b>One</b>\nTwo"), "One Two");
    // A bracket that never closes hides the rest of the text.
    EXPECT_EQ(StoryPreview("a < b"), "a");
    EXPECT_EQ(StoryPreview("<i> </i>"), "No text yet");
    EXPECT_EQ(StoryPreview(std::string(150, 'x')), std::string(150, 'x'));
    // 146 letters and three emojis of two units each make 152, over the 150 that pass whole. The
    // cut leaves no half emoji before the ellipsis.
    EXPECT_EQ(StoryPreview(std::string(146, 'x') + "😀😀😀"), std::string(146, 'x') + "…");
}

} // namespace
} // namespace zentara::creator
