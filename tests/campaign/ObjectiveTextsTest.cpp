/*
 * Checks the objective list shown to the player, which has one line for each group of objectives
 * with a total and the progress of its members. The first tests place objectives and progress
 * directly on a model. The later ones let the scripted mission, the generic mission and the
 * shipped missions produce that state, so the text is also compared with what the runtimes really
 * store. The wording depends on the current language, so each test sets it first.
 */
#include "campaign/ObjectiveTexts.h"

#include "core/Localization.h"
#include "match/MatchState.h"
#include "missions/ChapterOneMap.h"
#include "missions/MissionBoard.h"
#include "support/match/HeadlessMatch.h"

#include <gtest/gtest.h>

namespace zentara::campaign {
namespace {

using Logic = rules::MissionObjectiveLogic;
using Type = rules::MissionObjectiveType;
using rules::Player;

TEST(ObjectiveTexts, GroupsThePlayersObjectivesWithTheirProgress) {
    Localization::SetCurrent(GameLanguage::English);
    rules::ZentarisModel model;
    EXPECT_EQ(BuildFieldMissionObjectiveText(model, std::nullopt), "");

    // Progress is addressed by cell, so the objective has to be placed before its progress can be
    // set.
    const auto add = [&](const missions::ObjectiveRecipe& recipe, int progress, bool completed) {
        missions::SetMissionObjective(model, recipe);
        missions::SetObjectiveProgress(model, Player::P1, recipe.cell, progress, completed);
    };
    add({{0, 0}, Type::Goal, 1, Logic::Evacuate, 4, true}, 1, false);
    add({{0, 1}, Type::Goal, 2, Logic::Evacuate, 4, true}, 3, false);
    // Completed with a progress of 0: the capture line counts finished points, so this one gives
    // 1/2 and a tick.
    add({{1, 0}, Type::Priority, 1, Logic::Capture, 1, true}, 0, true);
    add({{1, 1}, Type::Priority, 2, Logic::Capture, 1, true}, 0, false);
    // Completion outranks the stored progress: the value is 1 of 3, but the text shows 3/3.
    add({{2, 0}, Type::Hold, 1, Logic::Hold, 3, true}, 1, true);
    add({{3, 0}, Type::Support, 1, Logic::Reach, 1, true}, 0, false);
    // Open to Player 2 only, so it must appear neither in the list nor in the lookup by cell.
    model.GetSpecialSettings({3, 0}).Access = rules::SpecialFactionAccess::Player2;

    // The lines follow a fixed order of groups, not the order of placement, which was evacuation
    // first. Evacuation adds up its gates: 1 + 3 = 4 of 4 + 4 = 8.
    EXPECT_EQ(BuildFieldMissionObjectiveText(model, std::nullopt), "HOLD  1/1  [H1 3/3]\n"
                                                                   "CAPTURE  1/2  [P1 ✓ · P2 –]\n"
                                                                   "EVACUATION  4/8  [G1 1/4 · G2 3/4]");
    EXPECT_EQ(TryGetStoryGoal(model, {}, {1, 1})->name, "CAPTURE");
    // Player 2's objective, a cell without an objective and a cell outside the board all give no
    // goal.
    for (const rules::GridPos cell : {rules::GridPos{3, 0}, {4, 4}, {-1, 0}})
        EXPECT_FALSE(TryGetStoryGoal(model, {}, cell));
}

TEST(ObjectiveTexts, GatesSharingACountAddItToTheirGroupOnce) {
    Localization::SetCurrent(GameLanguage::English);
    struct Gate {
        int turns;
        int progress;
    };
    struct Case {
        std::vector<Gate> gates;
        std::vector<missions::SharedEvacuationCount> sharedCounts;
        std::string_view line;
    };
    // Gates that share a count show the same numbers, but the total takes them once. In the third
    // case G1 and G2 give 2/4 together and G3 adds 1/2, which makes 3/6. The last case shows that
    // the order inside a group does not matter and that a group naming an absent gate changes
    // nothing.
    const Case cases[] = {
        {{{4, 1}, {4, 3}}, {}, "EVACUATION  4/8  [G1 1/4 · G2 3/4]"},
        {{{4, 1}, {4, 1}}, {{"G1", "G2"}}, "EVACUATION  1/4  [G1 1/4 · G2 1/4]"},
        {{{4, 2}, {4, 2}, {2, 1}}, {{"G1", "G2"}}, "EVACUATION  3/6  [G1 2/4 · G2 2/4 · G3 1/2]"},
        {{{3, 2}, {3, 2}, {2, 1}}, {{"G9"}, {"G2", "G1"}}, "EVACUATION  3/5  [G1 2/3 · G2 2/3 · G3 1/2]"},
    };
    for (const Case& test : cases) {
        rules::ZentarisModel model;
        // Starts at 1 because the index is both the column and the number in the gate's code, as
        // in G1.
        for (int index = 1; const Gate& gate : test.gates) {
            const missions::ObjectiveRecipe recipe{{0, index}, Type::Goal, index, Logic::Evacuate, gate.turns, true};
            missions::SetMissionObjective(model, recipe);
            missions::SetObjectiveProgress(model, Player::P1, recipe.cell, gate.progress, false);
            ++index;
        }
        EXPECT_EQ(BuildFieldMissionObjectiveText(model, std::nullopt, test.sharedCounts), test.line);
    }
}

TEST(ObjectiveTexts, BothMissionRuntimesShowTheCountTheirGatesShareOnce) {
    Localization::SetCurrent(GameLanguage::English);
    namespace Map = missions::ChapterOneMap;
    match::MatchState scripted;
    scripted.chapterOneMission.Start(scripted.model);
    Map::ConfigureChapterOneObjectives(scripted.model);
    // Runs after the objectives are configured, so that the mission takes over what is now on the
    // board.
    scripted.chapterOneMission.SynchronizeConfiguredState(scripted.model);
    scripted.model.Board[Map::FreightYard] = scripted.model.CreateUnit(Player::P1, rules::UnitType::Scout);
    // A single scout leaves through the freight yard, yet both gates rise to 1/4 because they
    // share one count.
    scripted.chapterOneMission.ResolveAfterAction(scripted.model);
    EXPECT_EQ(scripted.chapterOneMission.Status(), "Unit evacuated (1/4).");
    // Looks for this one line, so other objectives of the chapter do not affect the result.
    EXPECT_NE(BuildFieldMissionObjectiveText(scripted).find("EVACUATION  1/4  [G1 1/4 · G2 1/4]"), std::string::npos)
        << BuildFieldMissionObjectiveText(scripted);

    match::MatchState generic;
    generic.model.NewCustomMap(4, 4);
    for (const int index : {1, 2, 3}) {
        missions::SetMissionObjective(generic.model, {{0, index}, Type::Goal, index, Logic::Evacuate, 2, true});
        generic.model.Board[{0, index}] = generic.model.CreateUnit(Player::P1, rules::UnitType::Scout);
    }
    generic.activeStoryMission = missions::MissionDefinition{.Id = "gates"};
    // G1 and G2 share a count of 2, and G3 has its own. A scout stands on each gate, but one
    // resolve raises the shared count by one, so the total is 1 + 1 = 2 of 2 + 2 = 4.
    generic.activeStoryMission->EvacuationGroups = {{.ObjectiveIds = {"G1", "G2"}, .RequiredCount = 2},
                                                    {.ObjectiveIds = {"G3"}, .RequiredCount = 2}};
    generic.genericMission.Start(*generic.activeStoryMission, generic.model);
    generic.genericMission.ResolveBeforeObjectiveCheck(generic.model, Player::P1);
    EXPECT_EQ(BuildFieldMissionObjectiveText(generic), "EVACUATION  2/4  [G1 1/2 · G2 1/2 · G3 1/2]");
}

TEST(ObjectiveTexts, NamesThePlacesOfTheSecondAndThirdMission) {
    Localization::SetCurrent(GameLanguage::English);
    support::HeadlessMatch match;
    // Starts the given mission in the same match, replacing the one before. Passing the active
    // mission along supplies the place names and the PROTECT line.
    const auto listOf = [&](int mission) {
        match->starter.StartStoryMission(match.library.TryResolveStoryMission(1, mission).value());
        return BuildFieldMissionObjectiveText(match.Model(), match.State().activeStoryMission);
    };
    EXPECT_EQ(listOf(2), "HOLD  0/1  [H1 CENTRAL APPROACH 0/3]\n"
                         "CAPTURE  0/2  [P1 CONTROL FACILITY 1 – · P2 CONTROL FACILITY 2 –]\n"
                         "EASTERN SECTOR  0/3  [G1 ALLIANCE UNITS 0/3]\n"
                         "PROTECT  ELARA VOSS");
    EXPECT_EQ(listOf(3), "HOLD  0/1  [H1 CONTROL ZONE 0/4]\n"
                         "REACH  0/1  [G1 KAPPA-9 –]\n"
                         "SECURE / ACTIVATE  0/3  [P1 NORTH POWER DISTRIBUTOR – · P2 STATION PERIMETER – · "
                         "P3 SOUTH POWER DISTRIBUTOR –]\n"
                         "PROTECT  ELARA VOSS");
    // Relies on mission 3 still being active from the listOf call just above.
    EXPECT_EQ(TryGetStoryGoal(match.Model(), *match.State().activeStoryMission, {8, 10})->name,
              "SOUTH POWER DISTRIBUTOR");
}

} // namespace
} // namespace zentara::campaign
