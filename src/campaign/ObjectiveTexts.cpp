/*
 * Turns the objectives open to player P1 into the text of the mission panel and into the name of a
 * single board cell. Objectives are grouped by their logic through GroupOf, and an objective's
 * position in its group picks its name. GroupLine and TryGetStoryGoal both take that position from
 * the same list, which keeps the panel and the board in agreement. Two missions of the first
 * chapter have names of their own; the others use the group names.
 */
#include "campaign/ObjectiveTexts.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "match/MatchState.h"
#include "missions/MissionBoard.h"
#include "missions/MissionDefinition.h"
#include "rules/Victory.h"

#include <map>

namespace zentara::campaign {
namespace {

using missions::Objective;
using Logic = rules::MissionObjectiveLogic;

/// The missions of the first chapter whose objectives have names of their own.
enum class Naming { Generic, FalseFront, DeadRelay };

// The order of the lines in the text. An objective whose logic is not listed here would get no
// line.
constexpr Logic GroupOrder[] = {Logic::Hold,     Logic::Reach,  Logic::Capture,
                                Logic::Evacuate, Logic::Defend, Logic::InstantVictory};

// Indexed by the place of a capture objective in its group, so the order must follow that of the
// objectives on the board.
constexpr Bilingual RelayFacilities[] = {
    {"ENERGIEVERTEILER NORD", "NORTH POWER DISTRIBUTOR"},
    {"STATIONSUMFELD", "STATION PERIMETER"},
    {"ENERGIEVERTEILER SÜD", "SOUTH POWER DISTRIBUTOR"},
};

Naming NamingOf(const missions::MissionDefinition& mission) {
    if (mission.Chapter == 1 && mission.Mission == 2)
        return Naming::FalseFront;
    return mission.Chapter == 1 && mission.Mission == 3 ? Naming::DeadRelay : Naming::Generic;
}

/// `place` counts the objectives of the same logic before this one. Empty when it has no name.
std::string MissionObjectiveDetailName(Naming naming, Logic logic, std::size_t place) {
    if (naming == Naming::FalseFront) {
        switch (logic) {
        case Logic::Hold: return T("ZENTRALE ZUFAHRT", "CENTRAL APPROACH");
        // Places count from 0, the shown numbers from 1: the second facility has place 1 and reads
        // "CONTROL FACILITY 2".
        case Logic::Capture: return T("KONTROLLANLAGE {0}", "CONTROL FACILITY {0}", place + 1);
        case Logic::Evacuate: return T("ALLIANZ-EINHEITEN", "ALLIANCE UNITS");
        default: return {};
        }
    }
    if (naming == Naming::DeadRelay) {
        switch (logic) {
        case Logic::Reach: return "KAPPA-9";
        case Logic::Hold: return T("KONTROLLZONE", "CONTROL ZONE");
        // A fourth capture objective has no entry and stays unnamed, which leaves its bare code in
        // the list.
        case Logic::Capture: return place < std::size(RelayFacilities) ? RelayFacilities[place].Text() : "";
        default: return {};
        }
    }
    return {};
}

// Only capture and evacuation change their wording with the mission. Instant victory has no case
// and takes the general "MISSION GOAL".
std::string MissionObjectiveGroupName(Naming naming, Logic logic) {
    switch (logic) {
    case Logic::Reach: return T("ERREICHEN", "REACH");
    case Logic::Hold: return T("HALTEN", "HOLD");
    case Logic::Capture:
        return naming == Naming::DeadRelay ? T("SICHERN / AKTIVIEREN", "SECURE / ACTIVATE") : T("EINNEHMEN", "CAPTURE");
    case Logic::Evacuate:
        return naming == Naming::FalseFront ? T("OSTSEKTOR", "EASTERN SECTOR") : T("EVAKUIERUNG", "EVACUATION");
    case Logic::Defend: return T("VERTEIDIGEN", "DEFEND");
    default: return T("MISSIONSZIEL", "MISSION GOAL");
    }
}

// Filtering keeps the order that ObjectivesOpenTo gives. Names depend on that order, so sorting
// here would rename objectives.
std::vector<Objective> GroupOf(const rules::ZentarisModel& model, Logic logic) {
    std::vector<Objective> group = missions::ObjectivesOpenTo(model, rules::Player::P1);
    std::erase_if(group, [logic](const Objective& objective) { return objective.settings.ObjectiveLogic != logic; });
    return group;
}

/// Which count an evacuation gate adds to: that of the first shared count listing it, else one of its own.
std::size_t CountOf(const Objective& gate, std::size_t place,
                    const std::vector<missions::SharedEvacuationCount>& sharedCounts) {
    for (std::size_t shared = 0; shared < sharedCounts.size(); ++shared) {
        if (std::ranges::find(sharedCounts[shared], gate.code) != sharedCounts[shared].end())
            return shared;
    }
    // Starting after the shared indices keeps the keys apart: with two shared counts, an unlisted
    // gate at place 0 gets key 2 and one at place 3 gets key 5.
    return sharedCounts.size() + place;
}

// For evacuation, progress and turns hold units out and units needed; a group's total for other
// kinds holds completed objectives out of how many there are.
struct Tally {
    int64_t progress = 0;
    int64_t turns = 0;
};

// Builds the group's name, its total and its items. Two generic hold objectives, A at 2 of 3 turns
// and B completed with 2, give "HOLD  1/2  [A 2/3 · B 2/2]".
std::string GroupLine(Naming naming, Logic logic, const std::vector<Objective>& group,
                      const std::vector<missions::SharedEvacuationCount>& sharedCounts) {
    const bool countsUnits = logic == Logic::Evacuate;
    const bool showsProgress = countsUnits || logic == Logic::Hold || logic == Logic::Defend;
    std::vector<std::string> items;
    std::map<std::size_t, Tally> unitCounts;
    int64_t done = 0;
    for (const Objective& objective : group) {
        // At least 1, so an objective without a turn count reads 0/1 or 1/1 and never has a zero
        // target.
        const int turns = std::max(1, objective.settings.ObjectiveTurns);
        // A completed objective shows its full target whatever its counter says, and an open one
        // is capped: progress 5 of 3 reads 3/3.
        const int progress = objective.completed ? turns : std::min(objective.progress, turns);
        done += static_cast<int>(objective.completed);
        if (countsUnits) {
            // Gates sharing a count all show it, so it is taken once: the largest of what they show.
            Tally& count = unitCounts[CountOf(objective, items.size(), sharedCounts)];
            count = {std::max<int64_t>(count.progress, progress), std::max<int64_t>(count.turns, turns)};
        }

        // Each pass adds exactly one item, at its end, so until then items.size() is the place of
        // this objective in the group.
        const std::string name = MissionObjectiveDetailName(naming, logic, items.size());
        const std::string label = name.empty() ? objective.code : objective.code + " " + name;
        items.push_back(showsProgress ? fmt::format("{0} {1}/{2}", label, progress, turns)
                                      : label + (objective.completed ? " ✓" : " –"));
    }
    // Completed objectives out of all in the group; evacuation throws this away and adds up unit
    // counts instead.
    Tally total{done, static_cast<int64_t>(group.size())};
    if (countsUnits) {
        total = {};
        // Two gates that share a count of 2/5 and a third with its own 1/1 give 3/6, not 5/11.
        for (const auto& [key, count] : unitCounts)
            total = {total.progress + count.progress, total.turns + count.turns};
    }
    return fmt::format("{}  {}/{}  [{}]", MissionObjectiveGroupName(naming, logic), total.progress, total.turns,
                       core::Join(items, " · "));
}

} // namespace

std::string BuildFieldMissionObjectiveText(const rules::ZentarisModel& model,
                                           const std::optional<missions::MissionDefinition>& mission,
                                           const std::vector<missions::SharedEvacuationCount>& sharedCounts) {
    const Naming naming = mission ? NamingOf(*mission) : Naming::Generic;
    std::vector<std::string> lines;
    for (const Logic logic : GroupOrder) {
        // A kind without objectives leaves no line, so an empty board gives an empty text, on
        // which MissionPanel falls back to the author's words.
        if (const std::vector<Objective> group = GroupOf(model, logic); !group.empty())
            lines.push_back(GroupLine(naming, logic, group, sharedCounts));
    }
    // This line stands for no objective on the board. It is added only below others, or the text
    // would no longer be empty when there are none.
    if (naming != Naming::Generic && !lines.empty())
        lines.push_back(T("SCHUTZ  ELARA VOSS", "PROTECT  ELARA VOSS"));
    return core::Join(lines, "\n");
}

std::string BuildFieldMissionObjectiveText(const match::MatchState& state) {
    // The shared counts come from whichever runtime drives the match; the scripted mission works
    // them out from the current model.
    const auto sharedCounts = state.chapterOneMission.Active()
                                  ? state.chapterOneMission.SharedEvacuationCounts(state.model)
                                  : state.genericMission.SharedEvacuationCounts();
    return BuildFieldMissionObjectiveText(state.model, state.activeStoryMission, sharedCounts);
}

std::optional<board::StoryGoal> TryGetStoryGoal(const rules::ZentarisModel& model,
                                                const missions::MissionDefinition& mission, rules::GridPos cell) {
    if (!IsMissionObjectiveFor(model, cell, rules::Player::P1))
        return std::nullopt;
    const rules::SpecialTileSettings& settings = model.GetSpecialSettings(cell);
    const Logic logic = settings.ObjectiveLogic;
    const std::vector<Objective> group = GroupOf(model, logic);
    // The cell's index among objectives of its own logic, matching the place GroupLine counts.
    const auto place = static_cast<std::size_t>(std::ranges::find(group, cell, &Objective::cell) - group.begin());
    const std::string name = MissionObjectiveDetailName(NamingOf(mission), logic, place);
    // In mission 2 of chapter 1 the second capture cell is "CONTROL FACILITY 2"; in a mission
    // without names it is simply "CAPTURE".
    return board::StoryGoal{ObjectiveCode(settings),
                            name.empty() ? MissionObjectiveGroupName(NamingOf(mission), logic) : name};
}

} // namespace zentara::campaign
